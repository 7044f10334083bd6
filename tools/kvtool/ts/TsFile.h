#ifndef KVTOOL_TSFILE_H
#define KVTOOL_TSFILE_H

#include <QList>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::KvTool {

// A Qt Linguist translation source (".ts"): Qt's format, read and written as
// Qt Linguist, lupdate and lrelease read and write it. What the tool does not
// use of a message (its numerus forms, the translator's comment, its
// disambiguation) is kept as it was read.

struct TsLocation
{
    // Relative to the directory of the .ts file, with "/" between names.
    QString file;
    qint64 line = 0;
};

struct TsMessage
{
    // The translation's state: "unfinished" (new, or not yet confirmed), ""
    // (finished), "vanished" (finished once, its text is gone), "obsolete"
    // (unfinished once, its text is gone). lrelease leaves out the last two.
    static const QString Unfinished;
    static const QString Vanished;
    static const QString Obsolete;

    QString source;
    // The disambiguation; the library never asks with one.
    QString comment;
    QString oldSource;
    QString extraComment;
    QString translatorComment;
    bool numerus = false;
    QString translation;
    QStringList numerusForms;
    QString type;
    QList<TsLocation> locations;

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

// Saved whole or not at all, through the library's writer.
bool writeTsFile(const QString& path, const TsDocument& document, QString& error);

// What an update of a .ts file did.
struct TsUpdate
{
    int found = 0;
    int contexts = 0;
    int added = 0;
    int vanished = 0;
};

// Makes document hold the texts of found, as lupdate does: a text already
// there keeps its translation and state (a gone one comes back: vanished as
// finished, obsolete as unfinished); a new text is unfinished; a text no
// longer found is marked gone, kept for its translation, and dropped when it
// has none or when keepGone is false. Contexts come in name order, each with
// its found texts in the order given, then the gone ones in their old order.
TsUpdate updateTsDocument(TsDocument& document, const QList<TsContext>& found, bool keepGone);

} // namespace Velmora::Tarn::KvTool

#endif
