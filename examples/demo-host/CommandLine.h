#ifndef DEMOHOST_COMMANDLINE_H
#define DEMOHOST_COMMANDLINE_H

#include <QLineEdit>
#include <QStringList>

#include <functional>

namespace Velmora::Tarn::DemoHost {

// The command line under the log, as design applications have it: a command
// name typed and entered is issued, completed from the names offered.
class CommandLine : public QLineEdit
{
    Q_OBJECT

public:
    // issue posts the command of that name, false when there is none.
    using Issue = std::function<bool(const QString& name)>;

    CommandLine(const QStringList& names, Issue issue, QWidget* parent = nullptr);

    // Types text and presses Enter, as a user would; false when no command
    // has that name.
    bool type(const QString& text);

private:
    bool enter();

    const Issue m_issue;
};

} // namespace Velmora::Tarn::DemoHost

#endif
