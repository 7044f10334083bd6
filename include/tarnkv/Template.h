#ifndef TARNKV_TEMPLATE_H
#define TARNKV_TEMPLATE_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>

#include <vector>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

class Parameter;
class TemplateImpl;
struct TemplateRecord;

/**
 * @brief The declarative description of one interactive command.
 *
 * It holds the command's name, its properties and the ordered list of its
 * parameters, which are its children.
 */
class TARNKV_EXPORT Template : public QObject
{
    Q_OBJECT

public:
    Template();
    /// name is UTF-8; it becomes the object name too.
    explicit Template(const char* name);
    ~Template() override;

    /// Valid until the template is loaded again or destroyed.
    const char* name() const;
    /// As Parameter::textProperty().
    const char* textProperty(const char* name) const;
    /// As Parameter::inteProperty().
    int inteProperty(const char* name) const;

    /// The parameters in file order; the template owns them.
    const std::vector<Parameter*>& parameters() const;
    /// Appends parameter and becomes its parent; false for null or one already listed.
    bool appendParameter(Parameter* parameter);
    /// Takes parameter out of the list; it stays a child of the template.
    bool removeParameter(Parameter* parameter);

    /// Reads one template element; problems are raised as errors on reader.
    void load(QXmlStreamReader& reader);

private:
    friend void applyTemplateRecord(Template& tpl, const TemplateRecord& record);

    TemplateImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
