/*
 * Turns one violation reported by the template validation into a finding: a rule, a message that
 * names the place and what was expected, and a token to look for in the file's text.
 * violationFinding() at the end is the way in; it asks wordsOf() for the rule and message and
 * tokenOf() for the token, and both switch on the violation's kind. The two draw on the same
 * vocabularies, placements and keyword lists, so the name a message suggests and the name a token
 * is mended with come from the same candidates. Nothing is kept between calls.
 */
#include "checks/ViolationFinding.h"

#include "checks/OptionsPatterns.h"
#include "input/FileKinds.h"
#include "reporting/Output.h"
#include "reporting/Suggestion.h"

#include "template/TemplateFormat.h"

#include <tarnkv/Parameter.h>

namespace Velmora::Tarn::KvTool {

namespace {

using namespace Kv::TemplateFormat;
using Kind = Kv::TemplateTools::Violation::Kind;
using Violation = Kv::TemplateTools::Violation;

// Keeps the order of the vocabulary, which is also the order in which unknownProperty() lists the
// names to the user.
QStringList namesOf(Vocabulary vocabulary)
{
    QStringList names;
    for (const PropertyFormat& format : vocabulary)
        names.append(format.name);
    return names;
}

// Walks the enumeration by number, so it relies on NullType being the first type, OptGroupType the
// last, and the numbers between them having no gaps. A type added after OptGroupType would be
// missing from the messages and the suggestions.
QStringList typeNames()
{
    QStringList names;
    for (int type = Kv::Parameter::NullType; type <= Kv::Parameter::OptGroupType; ++type)
        names.append(typeName(static_cast<Kv::Parameter::Type>(type)));
    return names;
}

// The elements that may stand in parent; parent is empty for the root.
QStringList childrenOf(const QString& parent)
{
    QStringList children;
    // One element can have several placements, one for each parent, so the whole table is searched
    // rather than stopping at the first match.
    for (const ElementPlacement& placement : ElementPlacements) {
        if (placement.parent == parent)
            children.append(placement.element);
    }
    // An empty parent ends here even without a match: the root is not a property and must not be
    // looked up as one.
    if (!children.isEmpty() || parent.isEmpty())
        return children;
    // A property, by its name: only dim takes items.
    const PropertyFormat* format = parameterProperty(parent);
    if (format && format->kind == ValueKind::TextOrItems)
        return {StringElement};
    // A text property and an unknown name both give an empty list, which unexpectedElement() takes
    // to mean that only text may stand there.
    return {};
}

// "parameter 2 ('Radius')", "parameter 2", "template 'T'"; empty outside a template.
QString where(const Violation& violation)
{
    // Parameter numbers count from 1, and 0 means the violation is not in a parameter. The
    // parameter is tried before the template, so the message names the narrowest place known.
    if (violation.parameter > 0) {
        QString text = QStringLiteral("parameter %1").arg(violation.parameter);
        if (!violation.parameterDescription.isEmpty())
            text += QStringLiteral(" (%1)").arg(quotedName(violation.parameterDescription));
        return text;
    }
    if (!violation.templateName.isEmpty())
        return QStringLiteral("template ") + quotedName(violation.templateName);
    return QString();
}

// Brings its own leading space, so callers put it straight after a quoted name: "property 'X'"
// becomes "property 'X' of parameter 2", and outside a template nothing is added, not even a stray
// space.
QString of(const Violation& violation)
{
    const QString place = where(violation);
    return place.isEmpty() ? QString() : QStringLiteral(" of ") + place;
}

// The kinds without a wording of their own leave the switch and are described as text. There is no
// default label, so a compiler that checks switches can point out a kind added later.
QString expectedKind(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Integer:
        return QStringLiteral("an integer");
    case ValueKind::Boolean:
        return QStringLiteral("true or false");
    case ValueKind::Switch:
        return QStringLiteral("on or off");
    case ValueKind::Parsed:
    case ValueKind::Text:
    case ValueKind::TextOrItems:
        break;
    }
    return QStringLiteral("text");
}

// The keywords a value of kind may be.
QStringList keywordsOf(ValueKind kind)
{
    if (kind == ValueKind::Boolean)
        return {TrueValue, FalseValue};
    if (kind == ValueKind::Switch)
        return {OnValue, OffValue};
    // Integers and free text have no fixed words, so they get neither a suggestion nor a
    // replacement.
    return {};
}

// The entry of the property the violation is about; null for a name outside the vocabulary.
const PropertyFormat* formatOf(const Violation& violation)
{
    // The parameter number picks the vocabulary, not the name, because a name is only meaningful
    // for the place where it was written.
    return violation.parameter > 0 ? parameterProperty(violation.subject) : templateProperty(violation.subject);
}

QString wrongValue(const Violation& violation)
{
    const PropertyFormat* format = formatOf(violation);
    // A name outside the vocabulary has no entry; treating it as text avoids reading through a
    // null pointer and leaves the suggestion without candidates.
    const ValueKind kind = format ? format->kind : ValueKind::Text;
    QString text = QStringLiteral("property %1%2 expects %3, got %4")
                       .arg(quotedName(violation.subject), of(violation), expectedKind(kind),
                           quotedName(violation.value));
    // The comparison ignores white space around the value, so " ture " is compared as "ture",
    // while the message above shows the value as it was written.
    return text + didYouMean(violation.value.trimmed(), keywordsOf(kind));
}

QString wrongAttributeValue(const Violation& violation)
{
    // The prefix is joined to the rest after the arguments are filled in. Were it part of the
    // pattern, a "%1" within the file's own text would be taken for a placeholder.
    const QString prefix = QStringLiteral("attribute %1%2 expects ").arg(quotedName(violation.subject), of(violation));
    if (violation.subject == TypeAttribute) {
        return prefix
               + QStringLiteral("a parameter type (%1), got %2%3")
                     .arg(typeNames().join(QStringLiteral(", ")), quotedName(violation.value),
                         didYouMean(violation.value, typeNames()));
    }
    if (violation.subject == LuidAttribute)
        return prefix + QStringLiteral("an integer, got %1").arg(quotedName(violation.value));
    // Any attribute other than the type and the LUID is described as a boolean, so a new attribute
    // with another kind of value needs a case of its own above, and one in tokenOf() too.
    return prefix
           + QStringLiteral("true or false, got %1%2")
                 .arg(quotedName(violation.value), didYouMean(violation.value, {TrueValue, FalseValue}));
}

QString unexpectedElement(const Violation& violation)
{
    // Found once and used twice: as the candidates for the suggestion and as the list of what the
    // parent takes.
    const QStringList allowed = childrenOf(violation.element);
    const QString suggestion = didYouMean(violation.subject, allowed);
    if (violation.element.isEmpty())
        return wrongRootElement(TemplatesElement, violation.subject, suggestion);
    // For these four the violation's element is a structural element. Any other name is that of a
    // property, which needs different words because it holds a value instead of child elements.
    const bool inElement = violation.element == TemplatesElement || violation.element == TemplateElement
                           || violation.element == ParametersElement || violation.element == ParameterElement;
    if (!inElement) {
        // No allowed child means a plain text property. The suggestion is left out here since it
        // had no candidates.
        if (allowed.isEmpty()) {
            return QStringLiteral("property %1%2 takes text, not element %3")
                .arg(quotedName(violation.element), of(violation), quotedName(violation.subject));
        }
        return QStringLiteral("element %1 is not allowed in property %2%3, which takes text or %4 items%5")
            .arg(quotedName(violation.subject), quotedName(violation.element), of(violation), listed(allowed),
                suggestion);
    }
    // "in template 'T'" rather than "in 'template' of template 'T'".
    const QString parent = violation.element == TemplateElement && !violation.templateName.isEmpty()
                               ? where(violation)
                               : quotedName(violation.element) + of(violation);
    return QStringLiteral("element %1 is not allowed in %2: it takes %3%4")
        .arg(quotedName(violation.subject), parent, listed(allowed), suggestion);
}

QString unexpectedAttribute(const Violation& violation)
{
    // A parameter has a set of attributes to list, while the other elements, handled below, take
    // the name attribute alone. of() already says which parameter is meant, so the element is not
    // named again.
    if (violation.element == ParameterElement) {
        return QStringLiteral("unknown attribute %1%2: a parameter takes %3%4")
            .arg(quotedName(violation.subject), of(violation), listed(Kv::namesIn(ParameterAttributes)),
                didYouMean(violation.subject, Kv::namesIn(ParameterAttributes)));
    }
    const QString owner = violation.element == PropertyElement && violation.parameter == 0
                                  && violation.templateName.isEmpty()
                              ? QString()
                              : of(violation);
    return QStringLiteral("attribute %1 of element %2%3 is not allowed: it takes only %4%5")
        .arg(quotedName(violation.subject), quotedName(violation.element), owner, quotedName(NameAttribute),
            didYouMean(violation.subject, {NameAttribute}));
}

QString unknownProperty(const Violation& violation)
{
    const bool inParameter = violation.parameter > 0;
    const QStringList known = namesOf(inParameter ? parameterVocabulary() : templateVocabulary());
    QString text = QStringLiteral("unknown %1 property %2%3")
                       .arg(inParameter ? QStringLiteral("parameter") : QStringLiteral("template"),
                           quotedName(violation.subject), of(violation));
    // A close name in the right vocabulary goes before the test for the other one: a misspelling
    // is the likelier mistake, and the answer is shorter.
    const QString suggestion = didYouMean(violation.subject, known);
    if (!suggestion.isEmpty())
        return text + suggestion;
    // The vocabularies are swapped here on purpose. A template property written in parameter 2 is
    // found by templateProperty(), and the user is told that it belongs directly in the template.
    const bool otherKind = inParameter ? templateProperty(violation.subject) : parameterProperty(violation.subject);
    if (otherKind) {
        return text
               + QStringLiteral(": %1 is a %2 property, so it belongs %3")
                     .arg(quotedName(violation.subject),
                         inParameter ? QStringLiteral("template") : QStringLiteral("parameter"),
                         inParameter ? QStringLiteral("directly in the template") : QStringLiteral("in a parameter"));
    }
    // Nothing is close and the other vocabulary does not know the name either, so the whole list
    // is shown.
    return text
           + QStringLiteral(": the %1 properties are %2")
                 .arg(inParameter ? QStringLiteral("parameter") : QStringLiteral("template"),
                     known.join(QStringLiteral(", ")));
}

QString optionsRejected(const Violation& violation)
{
    const QString type = typeName(static_cast<Kv::Parameter::Type>(violation.parameterType));
    QString text = QStringLiteral("property %1%2 (type %3) has the value %4, which the type's parse function rejects")
                       .arg(
                           quotedName(violation.subject), of(violation), quotedName(type), quotedName(violation.value));
    const QString pattern = OptionsPatterns::patternOf(violation.parameterType);
    // Tests for null, not for empty: a null pattern means there is none to show for this type, and
    // the message then ends with the rejected value.
    if (!pattern.isNull())
        text += QStringLiteral(": it must match %1 as a whole (--options %2=...)").arg(quoted(pattern), type);
    return text;
}

bool takesItems(const Violation& violation)
{
    // Outside a parameter the answer is no without a lookup, so a template property of the same
    // name cannot bring in the hint about items.
    const PropertyFormat* format = violation.parameter > 0 ? parameterProperty(violation.subject) : nullptr;
    return format && format->kind == ValueKind::TextOrItems;
}

// What the violation is about in the file's text, and the name or keyword
// that certainly mends it.
Token tokenOf(const Violation& violation)
{
    // Each case gives the kind of token, the attribute it belongs to, its text, and the
    // replacement. An empty replacement means that no single name is certain. didYouMean() in the
    // messages only advises, whereas onlyClosestName() here decides what gets written into the
    // file.
    switch (violation.kind) {
    case Kind::UnexpectedElement:
        return {Token::Kind::Element, QString(), violation.subject,
            onlyClosestName(violation.subject, childrenOf(violation.element))};
    // Something is missing in these two cases and cannot be worked out from the names, so the
    // element is pointed at without a replacement.
    case Kind::AttributeCount:
    case Kind::EmptyValue:
        return {Token::Kind::Element, QString(), violation.element, QString()};
    // The candidates must stay the same as in unexpectedAttribute(), or the fix would write a name
    // that the message does not list.
    case Kind::UnexpectedAttribute: {
        const QStringList allowed = violation.element == ParameterElement ? Kv::namesIn(ParameterAttributes)
                                                                          : QStringList{NameAttribute};
        return {
            Token::Kind::Attribute, violation.subject, violation.subject, onlyClosestName(violation.subject, allowed)};
    }
    // An empty name has no spelling to compare, so there is nothing to suggest.
    case Kind::EmptyPropertyName:
        return {Token::Kind::AttributeValue, NameAttribute, QString(), QString()};
    case Kind::UnknownProperty: {
        const QStringList known = namesOf(violation.parameter > 0 ? parameterVocabulary() : templateVocabulary());
        return {Token::Kind::Value, NameAttribute, violation.subject, onlyClosestName(violation.subject, known)};
    }
    case Kind::WrongValue: {
        // The token keeps the value untrimmed, as the violation gives it, although the keyword is
        // sought for the trimmed one. For an integer or a text the list is empty and no
        // replacement results.
        const PropertyFormat* format = formatOf(violation);
        const QStringList keywords = keywordsOf(format ? format->kind : ValueKind::Text);
        // A keyword settles the value.
        return {
            Token::Kind::Text, QString(), violation.value, onlyClosestName(violation.value.trimmed(), keywords), false};
    }
    case Kind::WrongAttributeValue: {
        // Stays empty for the LUID, which is a number and has no nearest name.
        QStringList known;
        if (violation.subject == TypeAttribute)
            known = typeNames();
        else if (violation.subject != LuidAttribute)
            known = QStringList{TrueValue, FalseValue};
        // A parameter's type decides how its options are judged; a keyword settles its value.
        return {Token::Kind::AttributeValue, violation.subject, violation.value,
            onlyClosestName(violation.value, known), violation.subject == TypeAttribute};
    }
    // The pattern of a type can tell that a value is wrong but not which value was meant, so no
    // replacement is given.
    case Kind::OptionsRejected:
        return {Token::Kind::Text, QString(), violation.value, QString()};
    // These kinds have no element, attribute or value to point at, so the token stays at its
    // default.
    case Kind::None:
    case Kind::Unreadable:
    case Kind::Malformed:
        break;
    }
    return {};
}

// Rule and message are chosen together, in one case of one switch, so that they cannot drift
// apart.
struct Words
{
    RuleId rule;
    QString message;
};

Words wordsOf(const Violation& violation)
{
    switch (violation.kind) {
    case Kind::Unreadable:
        return {RuleId::InputUnreadable, QStringLiteral("cannot be read: ") + violation.text};
    // Both leave the switch for the malformed message at the end. A caller must therefore pass a
    // violation that was really found, not one of kind None.
    case Kind::None:
    case Kind::Malformed:
        break;
    case Kind::UnexpectedElement:
        return {RuleId::TcmdUnexpectedElement, unexpectedElement(violation)};
    // The value holds the number of attributes found. For a template, the place is left out, since
    // it would name the element's own template a second time.
    case Kind::AttributeCount:
        return {RuleId::TcmdAttributeCount,
            QStringLiteral("element %1%2 must have exactly one attribute, %3; it has %4")
                .arg(quotedName(violation.subject), violation.subject == TemplateElement ? QString() : of(violation),
                    quotedName(NameAttribute), violation.value)};
    case Kind::UnexpectedAttribute:
        return {RuleId::TcmdUnexpectedAttribute, unexpectedAttribute(violation)};
    case Kind::EmptyPropertyName:
        return {RuleId::TcmdEmptyPropertyName,
            QStringLiteral("a property%1 has an empty name: write the property's name in name=\"...\"")
                .arg(of(violation))};
    // A property that takes items can be empty in two ways, without text or with an item that has
    // none, so the hint covers both.
    case Kind::EmptyValue:
        return {RuleId::TcmdEmptyValue,
            QStringLiteral("property %1%2 has no value: write it between the tags%3")
                .arg(quotedName(violation.subject), of(violation),
                    takesItems(violation) ? QStringLiteral(", or give every 'string' item a text") : QString())};
    case Kind::UnknownProperty:
        return {RuleId::TcmdUnknownProperty, unknownProperty(violation)};
    case Kind::WrongValue:
        return {RuleId::TcmdWrongValue, wrongValue(violation)};
    case Kind::WrongAttributeValue:
        return {RuleId::TcmdWrongAttributeValue, wrongAttributeValue(violation)};
    case Kind::OptionsRejected:
        return {RuleId::TcmdOptionsRejected, optionsRejected(violation)};
    }
    return {RuleId::TcmdMalformed, QStringLiteral("the file is not well-formed XML: ") + violation.text};
}

} // namespace

Finding violationFinding(const Violation& violation, const QString& file)
{
    const Words words = wordsOf(violation);
    // The finding stands where the token starts; the position the library gave is kept apart, in
    // the library message below.
    Finding finding{file, violation.tokenLine, violation.tokenColumn, words.rule, words.message, std::nullopt};
    finding.token = tokenOf(violation);
    // For an unreadable file the message already carries the whole text and there is no position
    // in the file to keep.
    if (violation.kind != Kind::Unreadable)
        finding.library = LibraryMessage{violation.text, violation.line, violation.column};
    return finding;
}

} // namespace Velmora::Tarn::KvTool
