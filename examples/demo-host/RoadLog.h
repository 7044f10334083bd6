#ifndef DEMOHOST_ROADLOG_H
#define DEMOHOST_ROADLOG_H

#include <QObject>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::DemoHost {

// Where the host tells what happens to the commands: the window's log pane
// and, in a headless run, the standard output listen to it. Problems, such
// as a file that failed to load, are written like any line and also kept
// apart, for the window to show where they stay in sight. It keeps what was
// written, for a listener that comes late.
class RoadLog : public QObject
{
    Q_OBJECT

public:
    void write(const QString& line);
    void writeProblem(const QString& line);
    QStringList lines() const;
    QStringList problems() const;

Q_SIGNALS:
    void written(const QString& line);
    void problemWritten(const QString& line);

private:
    QStringList m_lines;
    QStringList m_problems;
};

} // namespace Velmora::Tarn::DemoHost

#endif
