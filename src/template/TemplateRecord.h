#ifndef TARNKV_TEMPLATERECORD_H
#define TARNKV_TEMPLATERECORD_H

#include "xml/PlacedXmlReader.h"
#include "xml/ReadOrLogError.h"

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

class Parameter;
class Template;

// What loading a template element stores, read and made ready before any
// object exists. The reading makes no QObject and calls nothing of the
// host's, so it may run on any thread; the objects are made from it on the
// thread that is to own them, where the texts that take a translation are
// translated.

// One property to store under its name.
struct PropertyRecord
{
    enum class Kind {
        Value,      // value is stored as it is
        Translated, // source is translated, and stored in host text
        Switch      // value is stored, and switchid becomes the parameter's
    };

    // The name's UTF-8 bytes, NUL-terminated.
    const char* name() const { return literalName.data() ? literalName.latin1() : otherName.constData(); }

    // A name of the vocabulary's, not copied (a literal, so it ends with a
    // NUL); else the name in otherName.
    QLatin1String literalName;
    QByteArray otherName;
    Kind kind = Kind::Value;
    QVariant value;
    int switchid = 0;
    // The text as written, in UTF-8, and where the reader stood after it.
    QByteArray source;
    qint64 line = 0;
};

// A text of a parameter that takes a translation.
struct TranslatedRecord
{
    QByteArray source;
    qint64 line = 0;
};

// The attributes of a parameter element that it has, and its properties.
struct ParameterRecord
{
    std::optional<int> luid;
    std::optional<int> type;
    std::optional<bool> trigger;
    std::optional<bool> checker;
    std::optional<TranslatedRecord> description;
    std::vector<PropertyRecord> properties;
};

struct TemplateRecord
{
    std::optional<QString> name;
    std::vector<PropertyRecord> properties;
    std::vector<ParameterRecord> parameters;
};

// The templates element of a document: every template read, the last one
// incomplete when the reading stopped inside it.
struct TemplateDocumentRecord
{
    std::vector<TemplateRecord> templates;
    bool lastIncomplete = false;
};

// A template file read into records, and how its reading ended.
struct TemplateFileRecord
{
    XmlReadOutcome outcome;
    TemplateDocumentRecord document;
};

// Read from the start tag of the element the reader stands on up to its end
// tag, raising the reader errors of the format on the way.
TemplateRecord readTemplateRecord(QXmlStreamReader& reader);
ParameterRecord readParameterRecord(QXmlStreamReader& reader);
// The whole document, read to its end; with places, where the start tag of
// each complete template begins.
void readTemplateDocumentRecord(QXmlStreamReader& reader, TemplateDocumentRecord& document, QList<XmlPlace>* places);

// Stores what a record holds in an object, as loading it from the file does.
void applyTemplateRecord(Template& tpl, const TemplateRecord& record);
void applyParameterRecord(Parameter& parameter, const ParameterRecord& record);
// New templates for the complete ones, appended to templates; one made for an
// incomplete record is destroyed again, its translations asked all the same.
void makeTemplates(const TemplateDocumentRecord& document, QList<Template*>& templates);

// TemplateTools::loadTemplate in its two steps: the reading, on any thread,
// and on the thread that is to own them the templates and the message of a
// failure; the result is loadTemplate's.
TemplateFileRecord readTemplateFileRecord(const QString& file);
bool makeTemplateFile(const TemplateFileRecord& record, QList<Template*>& templates);

} // namespace Velmora::Tarn::Kv

#endif
