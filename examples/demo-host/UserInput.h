#ifndef DEMOHOST_USERINPUT_H
#define DEMOHOST_USERINPUT_H

#include <QPointF>
#include <QString>

namespace Velmora::Tarn::DemoHost {

class MainWindow;

// What a user does with the window, done from code the way the window
// gets it from a user: key presses, clicks in the drawing, clicks on a
// menu entry or a choice. Each waits for the window to take it in.
class UserInput
{
public:
    explicit UserInput(MainWindow& window);

    // Types text on the command line, without Return.
    void type(const QString& text);
    // Types text on the command line and presses Return; whether the line was taken.
    bool typeLine(const QString& text);
    // Presses the key of that name (Return, Escape, Down, Up, Tab,
    // Backspace); false for a name not known.
    bool pressKey(const QString& name);
    // A left click in the drawing at point, in drawing units.
    void click(const QPointF& point);
    // Clicks the choice button of that text; false when there is none.
    bool choose(const QString& choice);
    // Triggers the action through its menu clone; false when there is none.
    bool trigger(const QString& id);

private:
    void press(int key, const QString& text = QString());

    MainWindow& m_window;
};

} // namespace Velmora::Tarn::DemoHost

#endif
