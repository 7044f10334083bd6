#ifndef DEMOHOST_COMMANDLINE_H
#define DEMOHOST_COMMANDLINE_H

#include <QLineEdit>
#include <QStringList>

#include <functional>

class QStringListModel;

namespace Velmora::Tarn::DemoHost {

class Interaction;

// The command line, as design applications have it. While no command asks,
// a command name typed and entered is issued, completed from the names
// offered; while one asks, a line entered answers it, completed from its
// choices, and Escape cancels it.
class CommandLine : public QLineEdit
{
    Q_OBJECT

public:
    // issue posts the command of that name, false when there is none.
    using Issue = std::function<bool(const QString& name)>;

    CommandLine(const QStringList& names, Issue issue, Interaction& interaction, QWidget* parent = nullptr);

    // Whether the line entered last was taken: a command issued, or an answer accepted.
    bool lastEntryTaken() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void enter();
    void follow();

    const QStringList m_names;
    const Issue m_issue;
    Interaction& m_interaction;
    QStringListModel* const m_offered;
    // The name just issued: a completion that puts it back is undone.
    QString m_issued;
    bool m_lastEntryTaken = true;
};

} // namespace Velmora::Tarn::DemoHost

#endif
