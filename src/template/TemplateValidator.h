#ifndef TARNKV_TEMPLATEVALIDATOR_H
#define TARNKV_TEMPLATEVALIDATOR_H

#include "template/PropertyReader.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

class TemplateToolsImpl;

// Checks a template file strictly against the format, element by element.
// The first violation is raised on the reader, which ends the check; Qt's own
// parse errors end it the same way.
class TemplateValidator
{
public:
    // The parse functions and the current parameter type are those of tools.
    TemplateValidator(QXmlStreamReader& reader, TemplateToolsImpl& tools);

    // Reads the document to its end or to the first violation.
    void check();

private:
    template<typename CheckChild>
    void forEachChild(CheckChild checkChild);

    void checkTemplates();
    void checkTemplate();
    void checkParameters();
    void checkParameter();
    void checkParameterAttributes();
    void checkProperty(PropertyVocabulary vocabulary, QLatin1String unknownNamePrefix);
    void checkValue(const TemplateFormat::PropertyFormat& format, const QString& value);
    bool isParsed(const QString& value) const;
    // When it has, name is set to the attribute's value, valid until the reader reads on.
    bool hasOnlyNameAttribute(QStringView* name = nullptr);

    QXmlStreamReader& m_reader;
    TemplateToolsImpl& m_tools;
};

} // namespace Velmora::Tarn::Kv

#endif
