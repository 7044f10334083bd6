#ifndef TARNKV_TEMPLATETEXTSCAN_H
#define TARNKV_TEMPLATETEXTSCAN_H

#include "common/AutotestExport.h"
#include "xml/ScanOutcome.h"

#include <tarnkv/Parameter.h>

#include <QByteArray>
#include <QLatin1String>
#include <QList>
#include <QString>

namespace Velmora::Tarn::Kv {

// A text that loading a parameter passes to the translation catalogue,
// exactly as it passes it.
struct TranslatedText
{
    // The template's object name in the local 8-bit encoding.
    QByteArray context;
    // The text as written, in UTF-8.
    QByteArray source;
    // The attribute or property it comes from: description, prompt or format.
    QLatin1String field;
    // Where the reader stood when it asked: the line of the parameter's
    // start tag for a description, of the property's end tag for a property.
    qint64 line = 0;
    // The parameter it belongs to: its number within its template, from 1,
    // and its type as read.
    int parameter = 0;
    Parameter::Type parameterType = Parameter::NullType;
};

// A template file loaded as the loader loads it, with every text that its
// parameters had translated on the way, in the order asked.
struct TemplateTextScan : ScanOutcome
{
    // Also those of a template that the loader then dropped for its error.
    QList<TranslatedText> texts;
};

TARNKV_INTERNAL_EXPORT TemplateTextScan scanTemplateTexts(const QString& file);

// For the loading of a parameter: tells a scan running on this thread what is
// about to be translated, and where the reader stood. Nothing happens when no
// scan runs.
void noteTranslatedText(const QByteArray& context, const QByteArray& source, QLatin1String field, qint64 line);
// And, once a parameter is read, that its texts are its own, so that they get
// its number and type.
void noteParameterRead(const Parameter& parameter);

} // namespace Velmora::Tarn::Kv

#endif
