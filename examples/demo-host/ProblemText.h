#ifndef DEMOHOST_PROBLEMTEXT_H
#define DEMOHOST_PROBLEMTEXT_H

#include <QString>

#include <optional>

namespace Velmora::Tarn::DemoHost {

// A problem in a file, as the Problems pane shows every one: "file:line:column: text".
QString fileProblem(const QString& file, qint64 line, qint64 column, const QString& text);

// The library's message about an action file that failed to load, as a
// file problem; none for any other message.
std::optional<QString> readLoadError(const QString& message);

} // namespace Velmora::Tarn::DemoHost

#endif
