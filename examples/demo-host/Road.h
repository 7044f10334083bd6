#ifndef DEMOHOST_ROAD_H
#define DEMOHOST_ROAD_H

#include <QList>
#include <QString>

namespace Velmora::Tarn::DemoHost {

// The road a command takes, from the action that issued its text to the
// escaper's answers on its pipe.
struct Road
{
    QString action;     // the issuing action, "no action" when none has the text as its script
    QString text;       // the command text that the action pool issued
    QString state;      // "On" or "Off" for a toggle, else empty
    int pipe = -1;      // the command pipe it was posted to
    QList<int> answers; // the escaper's answers, in the order given

    // "ACTION -> "TEXT" -> ORIGIN -> pipe N -> escaper A,B -> executed"
    QString describe(const QString& origin) const;
};

} // namespace Velmora::Tarn::DemoHost

#endif
