#ifndef DEMOHOST_SESSIONSCRIPT_H
#define DEMOHOST_SESSIONSCRIPT_H

#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::DemoHost {

class Interaction;
class MainWindow;
class RoadLog;
class UserInput;

// A session as a user gives it, line by line:
//   TEXT              typed on the command line in place of what it holds, then
//                     Return (an empty line: Return on the empty command line)
//   # TEXT            a comment, passed over
//   !type TEXT        TEXT typed on the command line, without Return
//   !click X,Y        a left click in the drawing at X,Y, in drawing units
//   !choose TEXT      a click on the choice button TEXT of the question
//   !key NAME         a key: Return, Escape, Down, Up, Tab or Backspace
//   !trigger ID       a click on the menu entry of the action ID
class SessionScript
{
public:
    SessionScript(MainWindow& window, const Interaction& interaction, UserInput& input, RoadLog& log);

    // The lines of the script file; none when it cannot be read.
    static std::optional<QStringList> read(const QString& file);

    // Plays one line and writes it to the log; false, with the reason in
    // problem, when it was not taken.
    bool play(const QString& line, QString& problem);
    bool typeLine(const QString& text, QString& problem);
    bool trigger(const QString& id, QString& problem);

private:
    MainWindow& m_window;
    const Interaction& m_interaction;
    UserInput& m_input;
    RoadLog& m_log;
};

} // namespace Velmora::Tarn::DemoHost

#endif
