#include "HeadlessRun.h"

#include "DemoOptions.h"
#include "Drawing.h"
#include "MainWindow.h"
#include "SessionScript.h"
#include "UserInput.h"

#include <QApplication>
#include <QPixmap>
#include <QTextStream>

namespace Velmora::Tarn::DemoHost {

int runHeadless(MainWindow& window, const Interaction& interaction, const Drawing& drawing, const DemoOptions& options,
    RoadLog& log)
{
    QTextStream errors(stderr);
    std::optional<QStringList> script;
    if (!options.script.isEmpty()) {
        script = SessionScript::read(options.script);
        if (!script) {
            errors << "demo-host: cannot read the script " << options.script << Qt::endl;
            return 2;
        }
    }
    window.show();
    QApplication::processEvents();
    UserInput input(window);
    SessionScript session(window, interaction, input, log);
    int exitCode = 0;
    QString problem;
    for (const QString& id : options.trigger) {
        if (!session.trigger(id, problem)) {
            errors << "demo-host: " << problem << Qt::endl;
            exitCode = 1;
        }
    }
    for (const QString& text : options.type) {
        if (!session.typeLine(text, problem)) {
            errors << "demo-host: " << problem << Qt::endl;
            exitCode = 1;
        }
    }
    const QStringList lines = script.value_or(QStringList());
    for (int i = 0; i < lines.size(); ++i) {
        if (!session.play(lines[i], problem)) {
            errors << "demo-host: " << options.script << ':' << i + 1 << ": " << problem << Qt::endl;
            exitCode = 1;
        }
    }
    if (!options.screenshot.isEmpty() && !window.grab().save(options.screenshot, "PNG")) {
        errors << "demo-host: could not write " << options.screenshot << Qt::endl;
        exitCode = 1;
    }
    if (options.dumpShapes) {
        QTextStream out(stdout);
        for (const Shape& shape : drawing.shapes())
            out << shape.describe() << Qt::endl;
    }
    return exitCode;
}

} // namespace Velmora::Tarn::DemoHost
