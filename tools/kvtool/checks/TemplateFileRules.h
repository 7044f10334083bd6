#ifndef KVTOOL_TEMPLATEFILERULES_H
#define KVTOOL_TEMPLATEFILERULES_H

#include "reporting/Rule.h"

namespace Velmora::Tarn::KvTool {

// The rules of one template file: the violations of the strict validation
// (ViolationFinding) and the luids its templates share (TemplateDirectory).
inline constexpr Rule TemplateFileRules[] = {
    {RuleId::TcmdMalformed, literal("tcmd-malformed"), Severity::Error, true,
        literal("a template file is not well-formed XML"),
        literal("The file is not a well-formed XML document: an element is not closed, an end tag does not match its "
                "start tag, a \"&\" or \"<\" stands unescaped in text. The validator stops at the first such error, "
                "and the loader rejects the whole file, so a template pool takes none of its templates."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="echo">Start & end</property>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="echo">Start &amp; end</property>
    </template>
</templates>
)"),
        literal("Mend the XML at the place given: close each element in the order opened, and escape \"&\" and \"<\" "
                "in text, as the right example does.")},
    {RuleId::TcmdUnexpectedElement, literal("tcmd-unexpected-element"), Severity::Error, true,
        literal("an element stands where the template format allows none of that name"),
        literal("An element stands where the format allows no element of that name: a misspelt parameter, a property "
                "outside a template, a root other than templates. The loader rejects the file for it, so a template "
                "pool takes none of its templates; the finding names the elements that may stand there."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <paramter luid="1" type="point"/>
        </parameters>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" type="point"/>
        </parameters>
    </template>
</templates>
)"),
        literal("Spell the element as the format does (names are case-sensitive), or move it to where it belongs: "
                "templates holds template elements, a template holds property and parameters, parameters holds "
                "parameter, and a parameter holds property.")},
    {RuleId::TcmdAttributeCount, literal("tcmd-attribute-count"), Severity::Error, true,
        literal("a template or property element has not exactly one attribute, 'name'"),
        literal("A template or property element must have exactly one attribute, name. Without it the loader cannot "
                "name the template or property, and an attribute beside it is read by nothing, so the validator "
                "rejects both."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line" icon="line.png">
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
    </template>
</templates>
)"),
        literal("Give the element its name and nothing else; what else it should say belongs in a property.")},
    {RuleId::TcmdUnexpectedAttribute, literal("tcmd-unexpected-attribute"), Severity::Error, true,
        literal("an attribute that the element does not take"),
        literal("An attribute that its element does not take: a template or property element with another attribute "
                "than name, or a parameter attribute other than luid, type, description, trigger and checker, such "
                "as a misspelt one. The library's reader stops there: nothing inside the element is read, and "
                "the loader fails the file, so a pool takes none of its templates."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" tpye="point"/>
        </parameters>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" type="point"/>
        </parameters>
    </template>
</templates>
)"),
        literal("Spell the attribute as the format does, or drop it; the finding names the attributes that the "
                "element takes.")},
    {RuleId::TcmdEmptyPropertyName, literal("tcmd-empty-property-name"), Severity::Error, true,
        literal("a property with an empty name"),
        literal("A property whose name attribute is empty. The host reads properties back by name, and no name reads "
                "this one."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="">tarn_line</property>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="function">tarn_line</property>
    </template>
</templates>
)"),
        literal("Write the property's name in its name attribute.")},
    {RuleId::TcmdEmptyValue, literal("tcmd-empty-value"), Severity::Error, true,
        literal("a property without a value, or an empty 'string' item"),
        literal("A property whose value is empty, or a string item of dim without text. The host asks for the "
                "property and gets nothing, which is rarely what the author meant; leave the property out for that."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" type="point">
                <property name="prompt"></property>
            </parameter>
        </parameters>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" type="point">
                <property name="prompt">Pick the start point</property>
            </parameter>
        </parameters>
    </template>
</templates>
)"),
        literal("Write the value between the tags, give every string item a text, or drop the property.")},
    {RuleId::TcmdUnknownProperty, literal("tcmd-unknown-property"), Severity::Error, true,
        literal("a property name outside the template or parameter vocabulary"),
        literal("A property name that is none of the format's template properties (for a template) or parameter "
                "properties (for a parameter). The loader stores it all the same, but no host asks for it, so a "
                "misspelt name silently loses its value; the finding suggests a name that is close, or says where a "
                "property of the other kind belongs."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="levl">1</property>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="level">1</property>
    </template>
</templates>
)"),
        literal("Spell the name as the vocabulary does (docs/template-files.md lists it), or move the property to a "
                "template or a parameter, where it belongs.")},
    {RuleId::TcmdWrongValue, literal("tcmd-wrong-value"), Severity::Error, true,
        literal("a property value of the wrong kind (integer, true/false, on/off)"),
        literal("A property value of the wrong kind for its name: text where an integer belongs, anything but true "
                "or false for a boolean, anything but on or off for auto_repeat. The loader keeps such a value as "
                "text, which the host reads as 0 or false, whatever the author meant."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="level">high</property>
        <property name="rt_echo">yes</property>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <property name="level">2</property>
        <property name="rt_echo">true</property>
    </template>
</templates>
)"),
        literal("Write a value of the property's kind: a decimal integer, exactly true or false, or exactly on or "
                "off (keywords are case-sensitive).")},
    {RuleId::TcmdWrongAttributeValue, literal("tcmd-wrong-attribute-value"), Severity::Error, true,
        literal("a parameter's luid, type, trigger or checker attribute of the wrong kind"),
        literal("A parameter attribute whose value is of the wrong kind: a luid that is no integer, a type that is "
                "no parameter type, a trigger or checker that is neither true nor false. The loader reads, without a "
                "word, an unknown type as null, a luid that is no number as 0 and a flag other than true as false, "
                "so the parameter asks the user for the wrong thing."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" type="pint" trigger="True"/>
        </parameters>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" type="point" trigger="true"/>
        </parameters>
    </template>
</templates>
)"),
        literal("Write an integer luid, one of the type names the finding lists, and exactly true or false.")},
    {RuleId::TcmdOptionsRejected, literal("tcmd-options-rejected"), Severity::Error, true,
        literal("an options or switch value that the parse function of the parameter's type rejects"),
        literal("An options or switch value that the parse function of the parameter's type rejects. A host "
                "registers parse functions for the values its parameters take; kvtool stands in for them with "
                "--options TYPE=REGEX, which the whole value must match. A value the host rejects makes "
                "validateTemplate() fail."),
        literal(R"($ kvtool validate --options 'option=[^,]+' templates
<!-- templates/circle.tcmd -->
<templates>
    <template name="circle">
        <parameters>
            <parameter luid="1" type="option">
                <property name="options">Centre and radius,Two points</property>
            </parameter>
        </parameters>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate --options 'option=[^,]+' templates
<!-- templates/circle.tcmd -->
<templates>
    <template name="circle">
        <parameters>
            <parameter luid="1" type="option">
                <property name="options">Centre and radius|Two points</property>
            </parameter>
        </parameters>
    </template>
</templates>
)"),
        literal("Write the value as the host's parse function for the type reads it; give kvtool the same rule with "
                "--options.")},
    {RuleId::TcmdDuplicateLuid, literal("tcmd-duplicate-luid"), Severity::Warning, true,
        literal("two parameters of one template share a luid, so the host cannot tell them apart"),
        literal("Two parameters of one template share a luid. The host tells a template's parameters apart by their "
                "luid, so it takes one for the other; a parameter without a luid has luid 1, which makes a clash "
                "easy to miss."),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter type="point" description="Start point"/>
            <parameter type="point" description="End point"/>
        </parameters>
    </template>
</templates>
)"),
        literal(R"($ kvtool validate templates
<!-- templates/line.tcmd -->
<templates>
    <template name="line">
        <parameters>
            <parameter luid="1" type="point" description="Start point"/>
            <parameter luid="2" type="point" description="End point"/>
        </parameters>
    </template>
</templates>
)"),
        literal("Give each parameter of the template a luid of its own.")},
};

} // namespace Velmora::Tarn::KvTool

#endif
