/*
 * Gathers the descriptor arrays kept beside the checks into one table indexed by RuleId, at
 * compile time, and answers lookups by id and by name from it. Two static assertions guard the
 * table: the build fails unless each id has exactly one descriptor and each descriptor has its
 * texts and well-formed examples. The lookups rely on this and test no entry for null.
 */
#include "reporting/Rules.h"

#include "checks/ActionRules.h"
#include "checks/DefinitionRules.h"
#include "checks/SavedMapRules.h"
#include "checks/TemplateFileRules.h"
#include "filters/SuppressionRules.h"
#include "input/InputRules.h"
#include "reporting/RuleExample.h"
#include "ts/TsRules.h"

namespace Velmora::Tarn::KvTool {

namespace {

// The descriptors of one check, as a range.
struct RuleGroup
{
    const Rule* first;
    std::size_t size;

    constexpr const Rule* begin() const { return first; }
    constexpr const Rule* end() const { return first + size; }
};

template<std::size_t Size>
constexpr RuleGroup group(const Rule (&rules)[Size])
{
    return {rules, Size};
}

// A new descriptor array has to be added here; until then its ids count 0 in hasEveryRule and the
// build stops.
constexpr RuleGroup Groups[] = {group(InputRules), group(TemplateFileRules), group(DefinitionRules),
    group(SavedMapRules), group(ActionRules), group(TsRules), group(SuppressionRules)};

constexpr RuleCatalog catalog()
{
    RuleCatalog all{};
    for (const RuleGroup& rules : Groups) {
        // Placed by id, so the order of the groups has no effect on the catalog. A second
        // descriptor of an id would replace the first, which hasEveryRule rules out.
        for (const Rule& each : rules)
            all[ruleIndex(each.id)] = &each;
    }
    return all;
}

constexpr RuleCatalog Catalog = catalog();

// Counted by id, without comparing addresses, which a sanitizing build cannot
// do at compile time.
constexpr bool hasEveryRule()
{
    std::array<int, RuleCount> descriptors{};
    for (const RuleGroup& rules : Groups) {
        for (const Rule& each : rules)
            ++descriptors[ruleIndex(each.id)];
    }
    for (const int count : descriptors) {
        if (count != 1)
            return false;
    }
    return true;
}

// QLatin1String reads each byte as a character of its own.
constexpr bool isAscii(QLatin1String text)
{
    for (int i = 0; i < text.size(); ++i) {
        // Where char is signed, a byte such as 0xC3 would compare as negative and pass; the cast
        // makes it 195, above 127.
        if (static_cast<unsigned char>(text.at(i).toLatin1()) > 0x7f)
            return false;
    }
    // Empty text fails too, so a descriptor cannot leave out a text.
    return text.size() > 0;
}

constexpr bool isDescribed(const Rule& rule)
{
    return isAscii(rule.name) && isAscii(rule.summary) && isAscii(rule.description) && isAscii(rule.wrong)
           && isAscii(rule.right) && isAscii(rule.fix) && isExample(rule.wrong) && isExample(rule.right);
}

constexpr bool isEveryRuleDescribed()
{
    for (const RuleGroup& rules : Groups) {
        for (const Rule& each : rules) {
            if (!isDescribed(each))
                return false;
        }
    }
    return true;
}

static_assert(hasEveryRule(), "one descriptor for each RuleId");
static_assert(isEveryRuleDescribed(), "every descriptor has its texts, in ASCII, and examples of the examples' form");

} // namespace

const RuleCatalog& allRules()
{
    return Catalog;
}

const Rule& rule(RuleId id)
{
    return *Catalog[ruleIndex(id)];
}

const Rule* ruleNamed(const QString& name)
{
    for (const Rule* candidate : Catalog) {
        if (name == candidate->name)
            return candidate;
    }
    return nullptr;
}

QStringList ruleNames()
{
    QStringList names;
    for (const Rule* candidate : Catalog)
        names.append(candidate->name);
    return names;
}

} // namespace Velmora::Tarn::KvTool
