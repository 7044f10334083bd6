#ifndef DEMOHOST_ANSWER_H
#define DEMOHOST_ANSWER_H

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::DemoHost {

// What the user gave for one parameter of a command. Which fields hold it
// depends on the parameter's type.
struct Answer
{
    QPointF point;                  // point, pin; for an entity, where it was picked
    bool hasPoint = false;          // a distance or an angle given by a second point: it is in point
    double value = 0;               // number, distance, angle
    QString text;                   // string, option (the choice), optgroup (the choices, joined with ", ")
    QStringList choices;            // optgroup
    QList<int> shapes;              // entity: the shapes picked, in order
    QHash<QString, QString> fields; // form: field name to value
};

// The answers of one run of a command, by the parameters' luid.
using Answers = QHash<int, Answer>;

} // namespace Velmora::Tarn::DemoHost

#endif
