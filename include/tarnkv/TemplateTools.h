#ifndef TARNKV_TEMPLATETOOLS_H
#define TARNKV_TEMPLATETOOLS_H

#include <tarnkv/tarnkv_export.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {

class Template;
class TemplateToolsImpl;

/// Judges an options or switch value, given as NUL-terminated UTF-8; true if acceptable.
using ParseFunction = bool (*)(const char*);

/**
 * Template map files, the file-level template loader and the strict
 * validator. Make one on the stack for each job.
 */
class TARNKV_EXPORT TemplateTools
{
public:
    /// Where and why the last validateTemplate() failed; empty when it passed.
    struct Violation
    {
        /// The file validated, as given.
        QString file;
        /// The line of the violation, from 1; 0 when the file could not be opened.
        qint64 line = 0;
        /// The column of the violation, from 1; 0 when the file could not be opened.
        qint64 column = 0;
        /// What is wrong, the text of the message.
        QString text;

        /// True when there is no violation.
        bool isEmpty() const { return text.isEmpty(); }
    };

    TemplateTools();
    ~TemplateTools();

    TemplateTools(const TemplateTools&) = delete;
    TemplateTools& operator=(const TemplateTools&) = delete;

    /// The absolute path of dir's ".map" file; empty if dir is no existing directory.
    static QString mapFile(const QString& dir);
    /// True if dir has a ".map" file.
    static bool isMapExist(const QString& dir);

    /// Adds the templates found by scanning dir's ".tcmd" files to templateMap.
    bool buildMap(const QString& dir, QHash<QString, QString>& templateMap);
    /// The names that buildMap() reads from file's template lines, in file order,
    /// whether or not the file name alone finds them; empty if file cannot be
    /// read. Prints nothing.
    static QStringList scanTemplateNames(const QString& file);
    /// Adds the entries of a ".map" file to templateMap.
    bool loadMap(const QString& file, QHash<QString, QString>& templateMap);
    /// Writes templateMap as a ".map" file; a failed save leaves the previous file intact.
    bool saveMap(const QString& file, const QHash<QString, QString>& templateMap);

    /// Appends the templates of file, owned by the caller; true if read without error.
    bool loadTemplate(const QString& file, QList<Template*>& templates);

    /// Entry index, 0 to 12, checks options and switch values of that parameter type; null restores the default.
    void setParseFunction(int index, ParseFunction fn);
    /// True if file is valid; prints one message on failure.
    bool validateTemplate(const QString& file);
    /// Validates every template file of dir, in listing order; always true.
    bool validateTemplates(const QString& dir);
    /// The violation found by the last validateTemplate().
    Violation lastViolation() const;

private:
    TemplateToolsImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
