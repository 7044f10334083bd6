/*
 * Reads and writes Qt Linguist translation files and merges freshly extracted texts into a
 * document already read. readTsFile() descends through nested functions for context, message,
 * translation and text, which use up their element to its end tag so that the caller's loop goes
 * on with the next sibling. writeTsFile() turns the same TsDocument back into XML. Between the
 * two, updateTsDocument() matches messages by context, source and comment, carries translations
 * over, and marks or drops the texts that were not found.
 */
#include "TsFile.h"

#include "AtomicFile.h"
#include "XmlInput.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Velmora::Tarn::KvTool {

// Values of the translation element's type attribute. A finished translation has no such
// attribute, so its type is the empty string and needs no constant.
const QString TsMessage::Unfinished = QStringLiteral("unfinished");
const QString TsMessage::Vanished = QStringLiteral("vanished");
const QString TsMessage::Obsolete = QStringLiteral("obsolete");

bool TsMessage::hasTranslation() const
{
    if (!numerus)
        return !translation.isEmpty();
    // One filled form is enough: the forms "" and "%n files" count as translated, while no forms
    // at all or only empty ones do not.
    for (const QString& form : numerusForms) {
        if (!form.isEmpty())
            return true;
    }
    return false;
}

namespace {

bool isNamed(const QXmlStreamReader& reader, const char* name)
{
    return reader.name() == QLatin1String(name);
}

QString attribute(const QXmlStreamReader& reader, const char* name)
{
    return reader.attributes().value(QLatin1String(name)).toString();
}

// The text of the element the reader stands on, up to its end tag. Older
// files spell a control character as <byte value="x1b"/>.
QString readText(QXmlStreamReader& reader)
{
    QString text;
    // Invalid comes with an XML error; the text read so far is returned, and the error stays in
    // the reader for readTsFile() to report.
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isCharacters()) {
            text += reader.text().toString();
        } else if (reader.isStartElement()) {
            if (isNamed(reader, "byte")) {
                const QString value = attribute(reader, "value");
                bool ok = false;
                // "x1b" is read as hexadecimal 1b, which is 27, and a plain "27" as decimal,
                // giving the same character.
                const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
                // A QChar holds a single UTF-16 unit, so a larger code is dropped, as is a value
                // that is no number.
                if (ok && code <= 0xffff)
                    text += QChar(char16_t(code));
            }
            // Moves to the child's own end tag, so that the next end tag the loop meets is that of
            // the element being read.
            reader.skipCurrentElement();
        } else if (reader.isEndElement()) {
            break;
        }
    }
    return text;
}

void readTranslation(QXmlStreamReader& reader, TsMessage& message)
{
    // Attributes belong to the start tag, so the type has to be taken before readNext() moves on.
    message.type = attribute(reader, "type");
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isCharacters()) {
            message.translation += reader.text().toString();
        } else if (reader.isStartElement()) {
            if (isNamed(reader, "numerusform") || isNamed(reader, "lengthvariant"))
                message.numerusForms.append(readText(reader));
            else
                reader.skipCurrentElement();
        } else if (reader.isEndElement()) {
            break;
        }
    }
    // Only white space between the forms.
    if (message.numerus)
        message.translation.clear();
}

// Locations are not read: a text found again gets the places of this run,
// and one gone has none.
TsMessage readMessage(QXmlStreamReader& reader)
{
    TsMessage message;
    // Taken from the start tag before the children, because readTranslation() relies on it to tell
    // forms from plain text.
    message.numerus = attribute(reader, "numerus") == QLatin1String("yes");
    // Ends at the message's end tag or on an error. A branch that did not use up its child element
    // would make the loop descend into it.
    while (reader.readNextStartElement()) {
        if (isNamed(reader, "source"))
            message.source = readText(reader);
        else if (isNamed(reader, "comment"))
            message.comment = readText(reader);
        else if (isNamed(reader, "oldsource"))
            message.oldSource = readText(reader);
        else if (isNamed(reader, "extracomment"))
            message.extraComment = readText(reader);
        else if (isNamed(reader, "translatorcomment"))
            message.translatorComment = readText(reader);
        else if (isNamed(reader, "translation"))
            readTranslation(reader, message);
        else
            reader.skipCurrentElement();
    }
    return message;
}

TsContext readContext(QXmlStreamReader& reader)
{
    TsContext context;
    while (reader.readNextStartElement()) {
        if (isNamed(reader, "name"))
            context.name = readText(reader);
        else if (isNamed(reader, "message"))
            context.messages.append(readMessage(reader));
        else
            reader.skipCurrentElement();
    }
    return context;
}

void writeMessage(QXmlStreamWriter& writer, const TsMessage& message)
{
    writer.writeStartElement(QStringLiteral("message"));
    if (message.numerus)
        writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    for (const TsLocation& location : message.locations) {
        // An empty element still accepts attributes until the next thing is written, so both of
        // these land on this location.
        writer.writeEmptyElement(QStringLiteral("location"));
        writer.writeAttribute(QStringLiteral("filename"), location.file);
        writer.writeAttribute(QStringLiteral("line"), QString::number(location.line));
    }
    writer.writeTextElement(QStringLiteral("source"), message.source);
    // Pointers to the fields, in the order of output; those that are empty are left out, whereas
    // source is written even when empty.
    const QPair<const char*, const QString*> optional[] = {{"oldsource", &message.oldSource},
        {"comment", &message.comment}, {"extracomment", &message.extraComment},
        {"translatorcomment", &message.translatorComment}};
    for (const auto& element : optional) {
        if (!element.second->isEmpty())
            writer.writeTextElement(QLatin1String(element.first), *element.second);
    }
    // Written even without a translation, since this element also bears the message's state.
    writer.writeStartElement(QStringLiteral("translation"));
    if (!message.type.isEmpty())
        writer.writeAttribute(QStringLiteral("type"), message.type);
    if (message.numerus) {
        for (const QString& form : message.numerusForms)
            writer.writeTextElement(QStringLiteral("numerusform"), form);
    } else {
        writer.writeCharacters(message.translation);
    }
    writer.writeEndElement();
    writer.writeEndElement();
}

// A text found again takes up the state it had before it was gone.
QString stateOnReturn(const QString& type)
{
    // Undoes the marking in updateTsDocument(): a finished text (empty type) went to vanished and
    // comes back as empty, an unfinished one went to obsolete and comes back as unfinished. A type
    // that is neither passes through.
    if (type == TsMessage::Vanished)
        return QString();
    if (type == TsMessage::Obsolete)
        return TsMessage::Unfinished;
    return type;
}

QString keyOf(const QString& context, const TsMessage& message)
{
    // The null characters keep the parts apart: without them, source "ab" with comment "c" would
    // give the same key as source "a" with comment "bc".
    return context + QChar(0) + message.source + QChar(0) + message.comment;
}

} // namespace

// Returns false with error filled if the file cannot be opened, has another root element or is not
// well-formed; on success error is empty.
bool readTsFile(const QString& path, TsDocument& document, QString& error)
{
    // Read as the library reads its own files, bounded.
    Kv::XmlInput input(path);
    error = input.openError();
    if (!error.isEmpty())
        return false;
    bool isTs = false;
    input.read([&](QXmlStreamReader& reader) {
        isTs = reader.readNextStartElement() && isNamed(reader, "TS");
        if (!isTs)
            return;
        // Reset only once the root proves to be TS: a file of another kind leaves the caller's
        // document as it was, while an XML error further on leaves it partly filled.
        document = TsDocument();
        const QString version = attribute(reader, "version");
        // Without the attribute, the version that a new TsDocument starts with stays.
        if (!version.isEmpty())
            document.version = version;
        document.language = attribute(reader, "language");
        document.sourceLanguage = attribute(reader, "sourcelanguage");
        while (reader.readNextStartElement()) {
            if (isNamed(reader, "context"))
                document.contexts.append(readContext(reader));
            else
                reader.skipCurrentElement();
        }
    });
    const QXmlStreamReader& reader = input.reader();
    // Either the XML broke before a root element was reached, and the reader has the reason, or
    // the root has another name.
    if (!isTs) {
        error = reader.hasError() ? reader.errorString() : QStringLiteral("not a Qt Linguist file: no TS element");
        return false;
    }
    // The reading loops simply stop at an error, so without this test a file cut off halfway would
    // pass as a shorter document.
    if (reader.hasError()) {
        error = QStringLiteral("line %1, column %2: %3")
                    .arg(reader.lineNumber())
                    .arg(reader.columnNumber())
                    .arg(reader.errorString());
        return false;
    }
    return true;
}

bool writeTsFile(const QString& path, const TsDocument& document, QString& error)
{
    Kv::AtomicFile file(path);
    if (!file.open()) {
        error = file.errorString();
        return false;
    }
    QXmlStreamWriter writer(file.device());
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    // The document type has to stand between the XML declaration and the root element.
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), document.version);
    if (!document.language.isEmpty())
        writer.writeAttribute(QStringLiteral("language"), document.language);
    if (!document.sourceLanguage.isEmpty())
        writer.writeAttribute(QStringLiteral("sourcelanguage"), document.sourceLanguage);
    for (const TsContext& context : document.contexts) {
        writer.writeStartElement(QStringLiteral("context"));
        writer.writeTextElement(QStringLiteral("name"), context.name);
        for (const TsMessage& message : context.messages)
            writeMessage(writer, message);
        writer.writeEndElement();
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    // commit() is told whether the writer met an error, as the write calls above report none
    // themselves.
    if (!file.commit(!writer.hasError())) {
        error = file.errorString();
        return false;
    }
    return true;
}

// Rebuilds the contexts from found and the old document, and returns the counts. With keepGone,
// texts that are gone but have a translation stay in the document.
TsUpdate updateTsDocument(TsDocument& document, const QList<TsContext>& found, bool keepGone)
{
    // Holds pointers into document.contexts, so that list must stay unchanged until the new one is
    // complete.
    QHash<QString, const TsMessage*> before;
    for (const TsContext& context : document.contexts) {
        for (const TsMessage& message : context.messages) {
            const QString key = keyOf(context.name, message);
            // Of several old messages with the same key, the first one supplies the translation.
            if (!before.contains(key))
                before.insert(key, &message);
        }
    }

    TsUpdate update;
    // Sorted by name, which gives the written file a stable order of contexts whatever the order
    // of found.
    QMap<QString, TsContext> contexts;
    QSet<QString> foundKeys;
    for (const TsContext& context : found) {
        TsContext& updated = contexts[context.name];
        updated.name = context.name;
        ++update.contexts;
        for (const TsMessage& text : context.messages) {
            const QString key = keyOf(context.name, text);
            foundKeys.insert(key);
            ++update.found;
            if (const TsMessage* known = before.value(key)) {
                // Everything but the places and the state comes from the old message, so the
                // translation and the translator's comment survive.
                TsMessage message = *known;
                message.locations = text.locations;
                message.type = stateOnReturn(known->type);
                updated.messages.append(message);
            } else {
                TsMessage message = text;
                message.type = TsMessage::Unfinished;
                updated.messages.append(message);
                ++update.added;
            }
        }
    }
    for (const TsContext& context : qAsConst(document.contexts)) {
        for (const TsMessage& message : context.messages) {
            if (foundKeys.contains(keyOf(context.name, message)))
                continue;
            // Counts the texts that went missing in this run, whether they are then kept or
            // dropped; those marked gone earlier are not counted again.
            if (!message.isGone())
                ++update.vanished;
            if (!keepGone || !message.hasTranslation())
                continue;
            TsMessage gone = message;
            gone.locations.clear();
            // The two marks remember whether the translation was finished, for stateOnReturn() to
            // restore. A message already gone keeps its mark.
            if (!message.isGone())
                gone.type = message.type.isEmpty() ? TsMessage::Vanished : TsMessage::Obsolete;
            // Creates the context if none of its texts were found; otherwise the gone texts follow
            // the found ones. A context with nothing left to keep is not created and so
            // disappears.
            TsContext& updated = contexts[context.name];
            updated.name = context.name;
            updated.messages.append(gone);
        }
    }
    // Only now may the old messages go, as the lookups above pointed into them.
    document.contexts = contexts.values();
    return update;
}

} // namespace Velmora::Tarn::KvTool
