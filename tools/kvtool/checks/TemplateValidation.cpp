/*
 * Validates one template file and turns the outcome into findings. One library call yields both
 * the violations and the parameters with their places; the parameters are then split by template
 * and searched for luids used more than once. The two kinds of findings stay in separate lists
 * until findings() joins them, violations first. Last, TokenPlaces narrows both lists to the
 * tokens they are about.
 */
#include "checks/TemplateValidation.h"

#include "checks/TokenPlaces.h"
#include "checks/ViolationFinding.h"
#include "reporting/Output.h"

#include "template/LoadingWithPlaces.h"
#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

namespace Velmora::Tarn::KvTool {

namespace {

// The luids shared among parameters[begin] to parameters[end - 1], the parameters of one template.
Findings sharedLuidsOf(const QString& file, const QList<Kv::PlacedParameter>& parameters, int begin, int end)
{
    // The parameters with each luid, in the order of first use.
    QList<int> luids;
    QHash<int, QList<const Kv::PlacedParameter*>> holders;
    for (int i = begin; i < end; ++i) {
        const Kv::PlacedParameter& parameter = parameters.at(i);
        if (!holders.contains(parameter.luid))
            luids.append(parameter.luid);
        holders[parameter.luid].append(&parameter);
    }
    Findings found;
    // Goes through luids, not the hash, whose order is not fixed, so that the findings come in a
    // stable order.
    for (const int luid : qAsConst(luids)) {
        const QList<const Kv::PlacedParameter*> shared = holders.value(luid);
        if (shared.size() < 2)
            continue;
        QStringList numbers;
        for (const Kv::PlacedParameter* parameter : shared)
            numbers.append(QString::number(parameter->number));
        // The last number is split off for the wording: parameters 1, 3 and 4 give "1, 3" and "4".
        const QString last = numbers.takeLast();
        // At least two holders are certain here. The finding stands at the second and points back
        // to the first; further ones appear only in the message's numbers.
        const Kv::PlacedParameter& first = *shared.at(0);
        const Kv::PlacedParameter& repeating = *shared.at(1);
        Finding finding{file, repeating.place.line, repeating.place.column, RuleId::TcmdDuplicateLuid,
            QStringLiteral("parameters %1 and %2 of template %3 share luid %4, so the host cannot tell them apart: "
                           "give each parameter its own luid (a parameter without one has luid 1)")
                .arg(numbers.join(QStringLiteral(", ")), last, quotedName(repeating.templateName),
                    QString::number(luid)),
            std::nullopt};
        // Lets TokenPlaces mark the luid attribute; a parameter that has none keeps the place
        // given above.
        finding.token = {Token::Kind::AttributeValue, Kv::TemplateFormat::LuidAttribute, QString(), QString()};
        finding.related.append({file, first.place.line, first.place.column,
            QStringLiteral("parameter %1 has luid %2 too").arg(first.number).arg(luid)});
        found.append(finding);
    }
    return found;
}

Findings sharedLuids(const QString& file, const QList<Kv::PlacedParameter>& parameters)
{
    Findings found;
    int begin = 0;
    // end runs one past the last parameter so that the last template's group is closed too:
    // template numbers 1, 1, 2 give the ranges 0 to 2 and 2 to 3. Parameters of one template must
    // stand next to each other. An empty list never enters the loop.
    for (int end = 1; end <= parameters.size(); ++end) {
        if (end == parameters.size() || parameters.at(end).templateNumber != parameters.at(begin).templateNumber) {
            found += sharedLuidsOf(file, parameters, begin, end);
            begin = end;
        }
    }
    return found;
}

} // namespace

Findings Validation::findings() const
{
    return violations + sharedLuids;
}

Validation validateTemplateFile(Kv::TemplateTools& tools, const Kv::SourceFile& file)
{
    Validation validation;
    QList<Kv::PlacedParameter> parameters;
    // Prints nothing, so nothing of the library's output needs capturing.
    const QList<Kv::TemplateTools::Violation> violations = Kv::templateViolations(tools, file, &parameters);
    for (const Kv::TemplateTools::Violation& violation : violations) {
        // The violation still becomes a finding below; the flag only records that the file could
        // not be read.
        if (violation.kind == Kv::TemplateTools::Violation::Kind::Unreadable)
            validation.readable = false;
        validation.violations.append(violationFinding(violation, file.name));
    }
    validation.sharedLuids = sharedLuids(file.name, parameters);
    TokenPlaces places;
    // Indexing the text is worth it only when there is a finding to place. Without content,
    // TokenPlaces fetches the bytes itself.
    if (file.content && !(validation.violations.isEmpty() && validation.sharedLuids.isEmpty()))
        places.know(file.name, *file.content);
    places.place(validation.violations);
    places.place(validation.sharedLuids);
    return validation;
}

} // namespace Velmora::Tarn::KvTool
