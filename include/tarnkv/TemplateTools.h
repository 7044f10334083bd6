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
 * @brief Template map files, the file-level template loader and the strict
 * validator.
 *
 * Make one on the stack for each job.
 */
class TARNKV_EXPORT TemplateTools
{
public:
    /**
     * @brief Where and why a validation failed; empty when it passed.
     *
     * line and column are where Qt's reader stood when it met the violation,
     * as the library's printed message gives them: just past the token that
     * holds it. tokenLine and tokenColumn are where that token begins, both
     * counted from 1 as editors count: the "<" of the element or end tag, or
     * the first character of the value text. A tool that points authors at
     * the token takes those; one that converts the printed message adds 1 to
     * column.
     */
    struct Violation
    {
        /// What kind of rule was broken.
        enum class Kind {
            None,                ///< no violation
            Unreadable,          ///< the file cannot be opened; line and column are 0
            Malformed,           ///< Qt's reader rejects the document (not well-formed XML, premature end)
            UnexpectedElement,   ///< an element where the format allows none of that name
            AttributeCount,      ///< a template or property element without exactly one attribute
            UnexpectedAttribute, ///< an attribute outside the element's attributes
            EmptyPropertyName,   ///< a property whose name is empty
            EmptyValue,          ///< a property without a value, or a dim item without text
            UnknownProperty,     ///< a property name outside the template or parameter vocabulary
            WrongValue,          ///< a property value of the wrong kind
            WrongAttributeValue, ///< a parameter attribute (luid, type, trigger, checker) of the wrong kind
            OptionsRejected      ///< the parse function of the parameter's type rejects an options or switch value
        };

        /// The file validated, as given.
        QString file;
        /// The reader's line at the violation, from 1; 0 when the file could not be opened.
        qint64 line = 0;
        /// The reader's column at the violation, from 0, just past the token; 0 when the file could not be opened.
        qint64 column = 0;
        /// What is wrong, the text of the message.
        QString text;

        /// The line where the token holding the violation begins, from 1; 0 when the file could not be opened.
        qint64 tokenLine = 0;
        /// The column where that token begins, from 1; 0 when the file could not be opened, and
        /// for the root element, whose start Qt's reader does not tell (tokenLine is then where its tag ends).
        qint64 tokenColumn = 0;
        /// The kind of rule broken.
        Kind kind = Kind::None;
        /// The element whose tag holds the violation; for UnexpectedElement the
        /// element it stands in (a property's name inside a property, empty at the root).
        QString element;
        /// The element, attribute or property name the violation is about; empty for Unreadable and Malformed.
        QString subject;
        /// The value judged wrong, for WrongValue, WrongAttributeValue, OptionsRejected and
        /// UnknownProperty; for AttributeCount the number of attributes.
        QString value;
        /// The name of the template the violation stands in; empty outside a template.
        QString templateName;
        /// The number of the parameter within its template, from 1; 0 outside a parameter.
        int parameter = 0;
        /// The description of that parameter; empty outside a parameter or when it has none.
        QString parameterDescription;
        /// The parameter type whose parse function judged the value, for OptionsRejected (a Parameter::Type number).
        int parameterType = 0;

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
    /**
     * Every violation of file, in document order. The first is the one that
     * validateTemplate() reports; after it, the check goes on wherever the
     * document can still be read: an element that breaks a rule is skipped
     * with its content, a wrong attribute does not stop the others, and only
     * an error of Qt's reader ends the list. Empty for a valid file; one
     * Unreadable violation for a file that cannot be opened. Prints nothing
     * and leaves lastViolation() as it was.
     */
    QList<Violation> violations(const QString& file);

private:
    friend class TemplateToolsImpl;

    TemplateToolsImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
