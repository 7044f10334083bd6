/*
 * Renders a road as one line of text, leaving out its state.
 */
#include "Road.h"

#include <QStringList>

namespace Velmora::Tarn::DemoHost {

QString Road::describe(const QString& origin) const
{
    // Answers 1 and 0 come out as "1,0", no answers as empty text.
    QStringList given;
    for (int answer : answers)
        given.append(QString::number(answer));
    return QStringLiteral("%1 -> \"%2\" -> %3 -> pipe %4 -> escaper %5 -> executed")
        .arg(action, text, origin)
        .arg(pipe)
        .arg(given.join(QLatin1Char(',')));
}

} // namespace Velmora::Tarn::DemoHost
