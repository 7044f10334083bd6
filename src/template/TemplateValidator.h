#ifndef TARNKV_TEMPLATEVALIDATOR_H
#define TARNKV_TEMPLATEVALIDATOR_H

#include "template/LoadingWithPlaces.h"
#include "template/PropertyReader.h"
#include "xml/PlacedXmlReader.h"

#include <tarnkv/TemplateTools.h>

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

#include <optional>

class QXmlStreamAttributes;
class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

class TemplateToolsImpl;

// Checks a template file strictly against the format, element by element.
// StopAtFirst raises the first violation on the reader, which ends the check,
// as validateTemplate() reports it. GoOn keeps each violation and reads on:
// an element that breaks a rule is skipped with its content, so that what
// follows is judged as it would be without it. Either way the violations
// come in document order and the first is the same; Qt's own parse errors end
// the check.
class TemplateValidator
{
public:
    enum class Mode {
        StopAtFirst,
        GoOn
    };

    // The parse functions and the current parameter type are those of tools;
    // with parameters, each parameter met is added to them.
    TemplateValidator(
        QXmlStreamReader& reader, TemplateToolsImpl& tools, Mode mode, QList<PlacedParameter>* parameters = nullptr);

    // Reads the document to its end, or to the first violation with
    // StopAtFirst; the violations found, without their file.
    QList<TemplateTools::Violation> check();

private:
    using Kind = TemplateTools::Violation::Kind;

    // What a violation is about, each part of a type of its own, so that a
    // report cannot take one for another: the element it is found in, the
    // name it concerns, and the value at fault.
    struct InElement
    {
        QString name;
    };
    struct Subject
    {
        QString name;
    };
    struct Value
    {
        QString text;
    };

    template<typename CheckChild>
    void forEachChild(CheckChild checkChild);

    void checkTemplates();
    void checkTemplate(const XmlPlace& place);
    void checkParameters();
    void checkParameter(const XmlPlace& place);
    void checkParameterAttributes(const XmlPlace& place, const QXmlStreamAttributes& attributes);
    void checkProperty(const XmlPlace& place, PropertyVocabulary vocabulary, QLatin1String unknownNamePrefix);
    void checkValue(const TemplateFormat::PropertyFormat& format, const QString& value, const XmlPlace& place);
    // Whether value fits format, for the kinds that the value alone decides;
    // none for the others.
    std::optional<bool> fitsByItself(const TemplateFormat::PropertyFormat& format, QStringView value);
    bool isParsed(const QString& value);
    // The UTF-8 bytes of text, in a buffer that serves every value in turn.
    const QByteArray& utf8(QStringView text);
    // When it has, *name is set to the attribute's value, valid until the reader reads on.
    bool hasOnlyNameAttribute(
        const XmlPlace& place, const QXmlStreamAttributes& attributes, QStringView* name = nullptr);

    // The element the reader stands on, in parent (a property's name inside
    // a property), breaks a rule: reported, then skipped with its content.
    void rejectElement(const XmlPlace& place, const QString& text, const QString& parent);
    // Keeps a violation found where the reader stands now, the token at place;
    // with StopAtFirst the first one also stops the reading.
    void report(Kind kind, const QString& text, const XmlPlace& place, const InElement& element,
        const Subject& subject = Subject(), const Value& value = Value());

    QXmlStreamReader& m_reader;
    PlacedXmlReader m_placed;
    TemplateToolsImpl& m_tools;
    const Mode m_mode;
    QList<TemplateTools::Violation> m_violations;
    QList<PlacedParameter>* const m_parameters;
    bool m_raised = false;
    // Where the reading stands, for the violations' context: the template,
    // the templates met so far, the parameters of the template met so far,
    // the one being read (0 outside a parameter).
    QString m_templateName;
    int m_templateCount = 0;
    int m_parameterCount = 0;
    int m_parameter = 0;
    QString m_parameterDescription;
    // The property whose value is being read, for a child element it does not take.
    const TemplateFormat::PropertyFormat* m_property = nullptr;
    const QString* m_otherPropertyName = nullptr;
    bool m_childRejected = false;
    // For the reading of every property value, made once.
    PropertyValueHooks m_valueHooks;
    QByteArray m_utf8;
};

} // namespace Velmora::Tarn::Kv

#endif
