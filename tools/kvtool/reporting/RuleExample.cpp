/*
 * Splits a rule's example in one pass over its lines into commands and files, cutting prefixes off
 * by length alone, so the text must already have the form that isExample tests.
 */
#include "reporting/RuleExample.h"

namespace Velmora::Tarn::KvTool {

RuleExample parseExample(QLatin1String example)
{
    RuleExample parsed;
    for (int at = 0; at < example.size();) {
        const int end = ExampleLayout::lineEnd(example, at);
        const QString line = QString(example.mid(at, end - at));
        if (ExampleLayout::isFileStart(example, at, end)) {
            parsed.files.append({line.mid(ExampleFileStart.size()).chopped(ExampleFileEnd.size()), QString()});
        } else if (parsed.files.isEmpty()) {
            parsed.commands.append(line.mid(ExampleCommand.size()));
        } else {
            parsed.files.last().text += line + QLatin1Char('\n');
        }
        // Steps over the line feed itself.
        at = end + 1;
    }
    return parsed;
}

} // namespace Velmora::Tarn::KvTool
