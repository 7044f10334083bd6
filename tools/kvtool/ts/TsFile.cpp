/*
 * Reads a .ts file into a TsDocument, brings that document up to date with the texts found in a
 * run, and writes it back. Reading goes down the XML with one function for each level; each leaves
 * the reader at the end tag of its element, so the caller's loop goes on with the next sibling. An
 * update matches old and new messages by a key of context, source and comment, lets similar new
 * texts take over lost translations, and builds a new list of contexts. Meanwhile it points into
 * the document's old messages, so these must stay unchanged until the new list replaces them.
 */
#include "ts/TsFile.h"

#include "ts/TsSimilarity.h"

#include "file/AtomicFile.h"
#include "xml/BoundedXmlInput.h"

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

// The values of the type attribute as they stand in the file. A finished translation has no
// constant: its type is the empty string, and writeMessage then leaves the attribute out.
const QString TsMessage::Unfinished = QStringLiteral("unfinished");
const QString TsMessage::Vanished = QStringLiteral("vanished");
const QString TsMessage::Obsolete = QStringLiteral("obsolete");
// readText joins variants with this character and writeTranslationText splits at it, so a
// translation must not hold it for another purpose.
const QChar TsMessage::LengthVariantSeparator = QChar(0x9c);

// For a numerus message only the forms count, as readTranslation leaves translation empty there.
// One filled form is enough: "" and "Linien" give true, two empty forms false.
bool TsMessage::hasTranslation() const
{
    if (!numerus)
        return !translation.isEmpty();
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

// Empty for a missing attribute as well as for one with an empty value; callers cannot tell the
// two apart.
QString attribute(const QXmlStreamReader& reader, const char* name)
{
    return reader.attributes().value(QLatin1String(name)).toString();
}

// The text of the element the reader stands on, up to its end tag. Older
// files spell a control character as <byte value="x1b"/>. Length variants
// come joined by the separator.
QString readText(QXmlStreamReader& reader)
{
    QString text;
    QStringList variants;
    // Ends at the element's end tag or at an XML error, where readNext gives Invalid. The text so
    // far is then returned, and the error stays in the reader for readTsFile to report.
    while (reader.readNext() != QXmlStreamReader::Invalid) {
        if (reader.isCharacters()) {
            text += reader.text().toString();
        } else if (reader.isStartElement()) {
            if (isNamed(reader, "lengthvariant")) {
                // The inner call takes the variant's end tag with it, so the next end tag this
                // loop meets is that of the outer element.
                variants.append(readText(reader));
                continue;
            }
            if (isNamed(reader, "byte")) {
                const QString value = attribute(reader, "value");
                bool ok = false;
                // A leading "x" means hexadecimal: "x1b" gives 27, as "27" does in decimal.
                const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok);
                // A QChar holds one 16-bit unit, so a larger value, or one that is no number, adds
                // nothing.
                if (ok && code <= 0xffff)
                    text += QChar(char16_t(code));
            }
            // Moves past the end tag of the child, which would otherwise end the loop and cut off
            // the text after it.
            reader.skipCurrentElement();
        } else if (reader.isEndElement()) {
            break;
        }
    }
    // Only white space between the variants.
    return variants.isEmpty() ? text : variants.join(TsMessage::LengthVariantSeparator);
}

void readTranslation(QXmlStreamReader& reader, TsMessage& message)
{
    message.type = attribute(reader, "type");
    // Needs message.numerus, which readMessage sets from the attributes before it reads a child.
    if (!message.numerus) {
        message.translation = readText(reader);
        return;
    }
    while (reader.readNextStartElement()) {
        if (isNamed(reader, "numerusform"))
            message.numerusForms.append(readText(reader));
        else
            reader.skipCurrentElement();
    }
}

// The locations read so far. lupdate's relative form leaves out the file of
// the location before and counts a line on from the last one of its file.
struct LocationReading
{
    QString file;
    QHash<QString, qint64> lastLines;
};

TsLocation readLocation(QXmlStreamReader& reader, LocationReading& before)
{
    TsLocation location;
    location.file = attribute(reader, "filename");
    if (location.file.isEmpty())
        location.file = before.file;
    const QString line = attribute(reader, "line");
    location.line = line.toLongLong();
    if (line.startsWith(QLatin1Char('+')) || line.startsWith(QLatin1Char('-')))
        location.line += before.lastLines.value(location.file);
    before.file = location.file;
    // Stored for absolute lines too, since the next relative one may count from either kind.
    before.lastLines.insert(location.file, location.line);
    reader.skipCurrentElement();
    return location;
}

// The children may come in any order. Of a repeated source or comment the last one stays, while
// locations and unknown elements add up.
TsMessage readMessage(QXmlStreamReader& reader, LocationReading& locations)
{
    TsMessage message;
    message.id = attribute(reader, "id");
    message.numerus = attribute(reader, "numerus") == QLatin1String("yes");
    while (reader.readNextStartElement()) {
        if (isNamed(reader, "location"))
            message.locations.append(readLocation(reader, locations));
        else if (isNamed(reader, "source"))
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
            message.otherElements.append({reader.name().toString(), readText(reader)});
    }
    return message;
}

TsContext readContext(QXmlStreamReader& reader, LocationReading& locations)
{
    TsContext context;
    while (reader.readNextStartElement()) {
        if (isNamed(reader, "name"))
            context.name = readText(reader);
        else if (isNamed(reader, "message"))
            context.messages.append(readMessage(reader, locations));
        else
            reader.skipCurrentElement();
    }
    return context;
}

// The text of a translation or of one of its numerus forms, after the
// attributes of its element.
void writeTranslationText(QXmlStreamWriter& writer, const QString& text)
{
    if (!text.contains(TsMessage::LengthVariantSeparator)) {
        writer.writeCharacters(text);
        return;
    }
    // Attributes must go out before the first text or child, while the start tag is still open.
    // For the same reason writeMessage writes the type before it calls this function.
    writer.writeAttribute(QStringLiteral("variants"), QStringLiteral("yes"));
    for (const QString& variant : text.split(TsMessage::LengthVariantSeparator))
        writer.writeTextElement(QStringLiteral("lengthvariant"), variant);
}

void writeMessage(QXmlStreamWriter& writer, const TsMessage& message)
{
    writer.writeStartElement(QStringLiteral("message"));
    if (!message.id.isEmpty())
        writer.writeAttribute(QStringLiteral("id"), message.id);
    if (message.numerus)
        writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
    for (const TsLocation& location : message.locations) {
        writer.writeEmptyElement(QStringLiteral("location"));
        writer.writeAttribute(QStringLiteral("filename"), location.file);
        writer.writeAttribute(QStringLiteral("line"), QString::number(location.line));
    }
    writer.writeTextElement(QStringLiteral("source"), message.source);
    // Pointers into message, so nothing is copied. The order here is the order in the file, and
    // empty texts get no element.
    const QPair<const char*, const QString*> optional[] = {{"oldsource", &message.oldSource},
        {"comment", &message.comment}, {"extracomment", &message.extraComment},
        {"translatorcomment", &message.translatorComment}};
    for (const auto& element : optional) {
        if (!element.second->isEmpty())
            writer.writeTextElement(QLatin1String(element.first), *element.second);
    }
    writer.writeStartElement(QStringLiteral("translation"));
    if (!message.type.isEmpty())
        writer.writeAttribute(QStringLiteral("type"), message.type);
    if (message.numerus) {
        for (const QString& form : message.numerusForms) {
            writer.writeStartElement(QStringLiteral("numerusform"));
            writeTranslationText(writer, form);
            writer.writeEndElement();
        }
    } else {
        writeTranslationText(writer, message.translation);
    }
    writer.writeEndElement();
    for (const auto& element : message.otherElements)
        writer.writeTextElement(element.first, element.second);
    writer.writeEndElement();
}

// A text found again takes up the state it had before it was gone.
QString stateOnReturn(const QString& type)
{
    if (type == TsMessage::Vanished)
        return QString();
    if (type == TsMessage::Obsolete)
        return TsMessage::Unfinished;
    // Finished and unfinished texts pass through unchanged, as does a type not known here.
    return type;
}

// The null character keeps the parts apart: source "ab" with comment "c" and source "a" with
// comment "bc" get different keys. The id takes no part, so messages that differ only in it share
// a key.
QString keyOf(const QString& context, const TsMessage& message)
{
    return context + QChar(0) + message.source + QChar(0) + message.comment;
}

// File and line must both match. A message without locations shares no place with another.
bool sharePlace(const TsMessage& a, const TsMessage& b)
{
    return std::any_of(a.locations.cbegin(), a.locations.cend(),
        [&b](const TsLocation& location) { return b.locations.contains(location); });
}

// False when no message has a location left; such a context belongs to the run only if the run
// found it by name.
bool hasInputPlace(const TsContext& context, const TsInputPlace& inputPlace)
{
    return std::any_of(context.messages.cbegin(), context.messages.cend(), [&inputPlace](const TsMessage& message) {
        return std::any_of(message.locations.cbegin(), message.locations.cend(), inputPlace);
    });
}

// A context of this run while it is updated: its texts so far, which of them
// are new, and the texts of the file that were not found again.
struct UpdatedContext
{
    TsContext context;
    // Positions in context.messages. They stay right because messages are only appended to that
    // list.
    QList<int> added;
    // Not owned: these point into the document as it was before the update.
    QList<const TsMessage*> gone;
};

// Hands the translation of each gone text on to a new text at its place
// that is similar to it, the most similar pairs first, one each. What is
// left in gone has given none. Returns how many were handed on.
int handOnSimilar(UpdatedContext& updated)
{
    // added is an index into the context's messages, gone one into updated.gone.
    struct Pair
    {
        double similarity;
        int added;
        int gone;
    };
    QList<Pair> pairs;
    for (const int added : qAsConst(updated.added)) {
        const TsMessage& text = updated.context.messages.at(added);
        for (int gone = 0; gone < updated.gone.size(); ++gone) {
            const TsMessage& before = *updated.gone.at(gone);
            // Only the single translation string is handed on, so a numerus text, which keeps its
            // translations in forms, stays in gone for settleGone to deal with.
            if (before.numerus || !sharePlace(text, before))
                continue;
            const double similarity = textSimilarity(before.source, text.source);
            if (similarity >= SimilarTexts)
                pairs.append({similarity, added, gone});
        }
    }
    // Stable, so pairs of equal score keep the order the loops made them in: the earlier new text
    // first, then the earlier gone one.
    std::stable_sort(
        pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.similarity > b.similarity; });
    QSet<int> taken;
    QSet<int> given;
    for (const Pair& pair : qAsConst(pairs)) {
        // With scores 0.9 for new 0 and gone 0, 0.8 for new 0 and gone 1, 0.7 for new 1 and gone
        // 0, and 0.5 for new 1 and gone 1, the first and last pairs are used: the middle two each
        // have a side already spent.
        if (taken.contains(pair.added) || given.contains(pair.gone))
            continue;
        taken.insert(pair.added);
        given.insert(pair.gone);
        TsMessage& text = updated.context.messages[pair.added];
        const TsMessage& before = *updated.gone.at(pair.gone);
        // The type stays unfinished, as takeFound set it; the old source shows the translator
        // which text the translation was made for.
        text.oldSource = before.source;
        text.translation = before.translation;
        text.translatorComment = before.translatorComment;
    }
    // Rebuilt in the old order, which settleGone keeps when it appends these texts.
    QList<const TsMessage*> left;
    for (int gone = 0; gone < updated.gone.size(); ++gone) {
        if (!given.contains(gone))
            left.append(updated.gone.at(gone));
    }
    updated.gone = left;
    return given.size();
}

// The first message of each key.
QHash<QString, const TsMessage*> messagesByKey(const QList<TsContext>& contexts)
{
    // The pointers lead into contexts, so that list must outlive the result and stay unchanged
    // while they are used.
    QHash<QString, const TsMessage*> messages;
    for (const TsContext& context : contexts) {
        for (const TsMessage& message : context.messages) {
            const QString key = keyOf(context.name, message);
            // insert would replace the entry already there; the check lets the first one stay.
            if (!messages.contains(key))
                messages.insert(key, &message);
        }
    }
    return messages;
}

// The texts found, each as the file knew it or as new, by context.
QMap<QString, UpdatedContext> takeFound(
    const QList<TsContext>& found, const QHash<QString, const TsMessage*>& before, TsUpdate& update)
{
    QMap<QString, UpdatedContext> updated;
    for (const TsContext& context : found) {
        // Makes an entry even for a context without texts, and the entry alone marks the context
        // as one of this run.
        UpdatedContext& into = updated[context.name];
        into.context.name = context.name;
        ++update.contexts;
        for (const TsMessage& text : context.messages) {
            ++update.found;
            // value gives a null pointer for a key the file does not have, which makes the text a
            // new one.
            if (const TsMessage* known = before.value(keyOf(context.name, text))) {
                // The copy carries over what the sources do not give, such as the id,
                // translations, translator comment and unknown elements.
                TsMessage message = *known;
                message.locations = text.locations;
                message.extraComment = text.extraComment;
                message.type = stateOnReturn(known->type);
                into.context.messages.append(message);
                ++update.existing;
            } else {
                TsMessage message = text;
                message.type = TsMessage::Unfinished;
                // Taken before the append, so the size is the position the message is about to
                // get.
                into.added.append(into.context.messages.size());
                into.context.messages.append(message);
                ++update.added;
            }
        }
    }
    return updated;
}

// The texts of a context of this run that were not found: each hands its
// translation on to a similar new one, stays as gone, or goes.
void settleGone(UpdatedContext& updated, bool keepGone, TsUpdate& update)
{
    // Comes first, because it takes out of gone the texts whose translation lives on; those count
    // neither as removed nor as vanished.
    update.similar += handOnSimilar(updated);
    for (const TsMessage* message : qAsConst(updated.gone)) {
        if (!keepGone || !message->hasTranslation()) {
            ++update.removed;
            continue;
        }
        TsMessage gone = *message;
        // The text stands nowhere now. Without a location it cannot pass sharePlace in a later
        // update, so it hands its translation on to no other text.
        gone.locations.clear();
        // A text that was gone before keeps its type, as stateOnReturn needs to know whether it
        // was once finished, and it is not counted again.
        if (!message->isGone()) {
            gone.type = message->type.isEmpty() ? TsMessage::Vanished : TsMessage::Obsolete;
            ++update.vanished;
        }
        updated.context.messages.append(gone);
    }
}

// Another context as it was, but for its gone texts when they are not kept.
void keepAsItWas(const TsContext& context, bool keepGone, TsContext& kept, TsUpdate& update)
{
    // kept may already hold the messages of an earlier context of the same name; these are added
    // behind them.
    kept.name = context.name;
    for (const TsMessage& message : context.messages) {
        if (!keepGone && message.isGone())
            ++update.removed;
        else
            kept.messages.append(message);
    }
}

} // namespace

// document is left alone until the TS element is met and replaced from there on. An XML error
// further down gives false but leaves in it what was read up to that point, so use it only after
// true.
bool readTsFile(const QString& path, TsDocument& document, QString& error)
{
    // Read as the library reads its own files, bounded.
    Kv::BoundedXmlInput input(path);
    error = input.openError();
    if (!error.isEmpty())
        return false;
    bool isTs = false;
    input.read([&](QXmlStreamReader& reader) {
        isTs = reader.readNextStartElement() && isNamed(reader, "TS");
        if (!isTs)
            return;
        document = TsDocument();
        const QString version = attribute(reader, "version");
        // Without the attribute, the default version of TsDocument stands.
        if (!version.isEmpty())
            document.version = version;
        document.language = attribute(reader, "language");
        document.sourceLanguage = attribute(reader, "sourcelanguage");
        // One for the whole file, as a relative location may count from one in an earlier context.
        LocationReading locations;
        while (reader.readNextStartElement()) {
            if (isNamed(reader, "context"))
                document.contexts.append(readContext(reader, locations));
            else
                reader.skipCurrentElement();
        }
    });
    const QXmlStreamReader& reader = input.reader();
    if (!isTs) {
        // Input that breaks off before a root element gives the parser's message; sound XML with
        // another root gives the second one.
        error = reader.hasError() ? reader.errorString() : QStringLiteral("not a Qt Linguist file: no TS element");
        return false;
    }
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
    // commit is called after a write error too, and is told of it through its argument.
    if (!file.commit(!writer.hasError())) {
        error = file.errorString();
        return false;
    }
    return true;
}

QString languageOfFileName(const QString& path)
{
    // Cuts at the last dot only: "app.v2_de.ts" gives "app.v2_de".
    const QString name = QFileInfo(path).completeBaseName();
    for (int at = name.indexOf(QLatin1Char('_')); at >= 0; at = name.indexOf(QLatin1Char('_'), at + 1)) {
        const QLocale locale(name.mid(at + 1));
        // QLocale falls back to C for a name it does not know, so C means going on to the next
        // underscore. For "app_pt_BR" the first try, "pt_BR", fits, and "BR" is never tried alone.
        if (locale.language() != QLocale::C)
            return locale.name();
    }
    return QString();
}

TsUpdate updateTsDocument(
    TsDocument& document, const QList<TsContext>& found, bool keepGone, const TsInputPlace& inputPlace)
{
    // A reference, not a copy: the key table and the gone lists point into these messages.
    const QList<TsContext>& contextsBefore = document.contexts;
    TsUpdate update;
    QMap<QString, UpdatedContext> updated = takeFound(found, messagesByKey(contextsBefore), update);
    // Holds the keys of matched and new texts alike. It must be filled before settleGone appends
    // gone texts to the same lists.
    QSet<QString> foundKeys;
    for (const UpdatedContext& context : qAsConst(updated)) {
        for (const TsMessage& message : context.context.messages)
            foundKeys.insert(keyOf(context.context.name, message));
    }

    // Settled for all contexts before the next loop, which adds entries to updated. If a name
    // occurs more than once in the file, one context that qualifies brings in the others of that
    // name.
    QSet<QString> ownNames;
    for (const TsContext& context : contextsBefore) {
        if (updated.contains(context.name) || hasInputPlace(context, inputPlace))
            ownNames.insert(context.name);
    }
    QMap<QString, TsContext> contexts;
    for (const TsContext& context : contextsBefore) {
        if (!ownNames.contains(context.name)) {
            keepAsItWas(context, keepGone, contexts[context.name], update);
            continue;
        }
        // Makes an empty entry for a context that came in only by an accepted location; all its
        // messages then land in gone.
        UpdatedContext& into = updated[context.name];
        into.context.name = context.name;
        for (const TsMessage& message : context.messages) {
            if (!foundKeys.contains(keyOf(context.name, message)))
                into.gone.append(&message);
        }
    }
    // Must be counted before the contexts of this run join the map.
    update.otherContexts = contexts.size();

    for (UpdatedContext& into : updated) {
        settleGone(into, keepGone, update);
        contexts.insert(into.context.name, into.context);
    }
    QList<TsContext> written;
    for (const TsContext& context : qAsConst(contexts)) {
        // A context whose last texts were dropped is not written.
        if (!context.messages.isEmpty())
            written.append(context);
    }
    // Ends the life of the old messages as far as this function goes: the pointers in the gone
    // lists must not be followed after this.
    document.contexts = written;
    return update;
}

} // namespace Velmora::Tarn::KvTool
