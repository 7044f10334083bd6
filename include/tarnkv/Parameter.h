#ifndef TARNKV_PARAMETER_H
#define TARNKV_PARAMETER_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>

#include <string>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

class ParameterImpl;
struct ParameterRecord;

/**
 * @brief One input of a command template: a point, distance, entity, option,
 * text...
 *
 * Besides its fixed fields it carries named properties, stored as dynamic
 * properties keyed by their UTF-8 name, each an integer, a boolean or a byte
 * string, and read back with textProperty() and inteProperty().
 */
class TARNKV_EXPORT Parameter : public QObject
{
    Q_OBJECT

public:
    /// The parameter types; the number is the one stored and returned.
    enum Type {
        NullType = 0,
        StringType,
        NumberType,
        DistanceType,
        AngleType,
        PointType,
        EntityType,
        OptionType,
        ContinueType,
        FormType,
        WindowType,
        CommandType,
        PinType,
        OptGroupType
    };

    Parameter();
    /// luid as atoi reads it, type by str2Typ, description byte for byte, trigger when "true".
    Parameter(const char* luid, const char* type, const char* description, const char* trigger);
    ~Parameter() override;

    /// The identifier of the parameter within its template. Default 1.
    int luid() const;
    /// The number before the first "," of the "switch" property. Default 0.
    int switchid() const;
    /// The parameter's type. Default NullType.
    Type type() const;
    /// The "checker" flag of the file. Default false.
    bool isChecker() const;
    /// The "trigger" flag of the file. Default false.
    bool isTrigger() const;
    /// Valid until the parameter is loaded again or destroyed.
    const char* description() const;

    /// The property as text ("true"/"false" and decimal digits for booleans and
    /// integers); "" when there is none. Valid while the property is not
    /// replaced and the parameter lives.
    const char* textProperty(const char* name) const;
    /// The property as an integer; 0 when there is none or it is no number.
    int inteProperty(const char* name) const;

    /// Reads one parameter element; problems are raised as errors on reader.
    void load(QXmlStreamReader& reader);

    /// The file-format name of type; never null.
    static const char* typ2Str(Type type);
    /// The type named exactly text, NullType for any other text.
    static Type str2Typ(const std::string& text);

private:
    friend void applyParameterRecord(Parameter& parameter, const ParameterRecord& record);

    ParameterImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
