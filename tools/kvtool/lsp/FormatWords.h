#ifndef KVTOOL_LSP_FORMATWORDS_H
#define KVTOOL_LSP_FORMATWORDS_H

#include "template/TemplateFormat.h"

#include <QString>

// What the names of the three formats are, in Markdown, for completion and
// hover: each word said once here, the names themselves read from the
// formats' tables.
namespace Velmora::Tarn::KvTool::Lsp::FormatWords {

// "integer: a decimal integer that fits a signed 32-bit int ...".
QString kindWords(Kv::TemplateFormat::ValueKind kind);
// A property of the template vocabulary (inParameter false) or the
// parameter vocabulary: its kind, the values it takes and how the loader
// stores it; empty for a name outside the vocabulary.
QString propertyWords(const QString& name, bool inParameter);
// A parameter type by name, with its number; empty for no type.
QString typeWords(const QString& name);
// An element of the template format, an attribute of element.
QString templateElementWords(const QString& element);
QString templateAttributeWords(const QString& element, const QString& attribute);

// The action format: an element, an attribute of element, a type of action.
QString actionElementWords(const QString& element);
QString actionAttributeWords(const QString& element, const QString& attribute);
QString actionTypeWords(const QString& type);

// The map format: an element, an attribute of element.
QString mapElementWords(const QString& element);
QString mapAttributeWords(const QString& element, const QString& attribute);

} // namespace Velmora::Tarn::KvTool::Lsp::FormatWords

#endif
