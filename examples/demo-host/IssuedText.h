#ifndef DEMOHOST_ISSUEDTEXT_H
#define DEMOHOST_ISSUEDTEXT_H

#include <QString>

namespace Velmora::Tarn::Kv {
class Action;
class ActionPool;
} // namespace Velmora::Tarn::Kv

namespace Velmora::Tarn::DemoHost {

// What a command text from the action pool stands for.
struct IssuedText
{
    Kv::Action* action = nullptr; // the action whose script it is; null when none
    QString name;                 // the command's name: the script
    QString state;                // "On" or "Off" when a toggle issued it, else empty
};

// A toggle appends "On" or "Off" to its script. The suffix is taken off only
// when what remains is the script of a toggle action of the pool, and a
// script that matches the whole text wins.
IssuedText readIssuedText(const Kv::ActionPool& pool, const QString& text);

} // namespace Velmora::Tarn::DemoHost

#endif
