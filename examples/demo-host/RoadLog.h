#ifndef DEMOHOST_ROADLOG_H
#define DEMOHOST_ROADLOG_H

#include <QObject>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::DemoHost {

// Where the host tells what happens to the commands: the window's log pane
// and, in a headless run, the standard output listen to it. It keeps what
// was written, for a listener that comes late.
class RoadLog : public QObject
{
    Q_OBJECT

public:
    void write(const QString& line);
    QStringList lines() const;

Q_SIGNALS:
    void written(const QString& line);

private:
    QStringList m_lines;
};

} // namespace Velmora::Tarn::DemoHost

#endif
