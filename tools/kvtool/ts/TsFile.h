#ifndef KVTOOL_TSFILE_H
#define KVTOOL_TSFILE_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace Velmora::Tarn::KvTool {

// A Qt Linguist translation source (".ts"): Qt's format, read and written as
// Qt Linguist, lupdate and lrelease read and write it. What the tool does not
// use of a message (its numerus forms and length variants, the translator's
// comment, its disambiguation, its id, elements of other tools) is kept as it
// was read.

struct TsLocation
{
    // Relative to the directory of the .ts file, with "/" between names.
    QString file;
    // Always written as the line itself; read also in lupdate's relative form.
    qint64 line = 0;

    bool operator==(const TsLocation& other) const { return line == other.line && file == other.file; }
};

struct TsMessage
{
    // The translation's state: "unfinished" (new, or not yet confirmed), ""
    // (finished), "vanished" (finished once, its text is gone), "obsolete"
    // (unfinished once, its text is gone). lrelease leaves out the last two.
    static const QString Unfinished;
    static const QString Vanished;
    static const QString Obsolete;
    // Joins the length variants of a translation, longest first, as lrelease
    // stores them.
    static const QChar LengthVariantSeparator;

    QString id;
    QString source;
    // The disambiguation; the library never asks with one.
    QString comment;
    // The source text whose translation this one was given, when it changed.
    QString oldSource;
    // For the translator, from the sources: what the text is.
    QString extraComment;
    QString translatorComment;
    bool numerus = false;
    QString translation;
    QStringList numerusForms;
    QString type;
    QList<TsLocation> locations;
    // The other elements of the message (oldcomment, userdata, extra-...),
    // each by name with its text, in the order read.
    QList<QPair<QString, QString>> otherElements;

    bool hasTranslation() const;
    bool isGone() const { return type == Vanished || type == Obsolete; }
};

struct TsContext
{
    QString name;
    QList<TsMessage> messages;
};

struct TsDocument
{
    QString version = QStringLiteral("2.1");
    QString language;
    QString sourceLanguage;
    QList<TsContext> contexts;
};

// False with error set when the file cannot be read or is not a .ts document.
bool readTsFile(const QString& path, TsDocument& document, QString& error);

// The language lupdate gives a new file by its name: what follows an
// underscore of the name without its extension, from the first underscore
// on, as far as QLocale knows a language by it ("app_de.ts": "de_DE",
// "app_pt_BR.ts": "pt_BR"); empty when it knows none ("app.ts").
QString languageOfFileName(const QString& path);

// Saved whole or not at all, through the library's writer.
bool writeTsFile(const QString& path, const TsDocument& document, QString& error);

// What an update of a .ts file did, in lupdate's terms.
struct TsUpdate
{
    // The texts found and their contexts.
    int found = 0;
    int contexts = 0;
    // Of the found texts: those that were not in the file, and among them
    // those that took the translation of a similar text; those that were.
    int added = 0;
    int similar = 0;
    int existing = 0;
    // Of the texts no longer found: those kept as vanished or obsolete for
    // their translations, and those dropped. The ones that were gone before
    // count only when they are dropped.
    int vanished = 0;
    int removed = 0;
    // The contexts that no input of this run could have given, left as they were.
    int otherContexts = 0;
};

// Whether an input of this run could give a text at this location.
using TsInputPlace = std::function<bool(const TsLocation&)>;

// Makes document hold the texts of found, as lupdate does: a text already
// there keeps its translation and state (a gone one comes back: vanished as
// finished, obsolete as unfinished) and takes its extra comment from found;
// a new text is unfinished, unless it stands where a text no longer found
// stood (a location in common) and is similar to it (textSimilarity): then
// it takes that one's translation and translator comment, still unfinished,
// with that text as its old source, and the most similar pairs go first. A
// text no longer found is marked gone, kept for its translation, and
// dropped when it has none or when keepGone is false.
// A context is this run's when found has it or one of its messages has a
// location that inputPlace accepts. Every other context, such as those that
// lupdate writes into the same file, is left as it was, but for its gone
// texts when keepGone is false. Contexts come in name order, each with its
// found texts in the order given, then the gone ones in their old order.
TsUpdate updateTsDocument(
    TsDocument& document, const QList<TsContext>& found, bool keepGone, const TsInputPlace& inputPlace);

} // namespace Velmora::Tarn::KvTool

#endif
