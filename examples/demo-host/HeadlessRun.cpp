#include "HeadlessRun.h"

#include "CommandLine.h"
#include "DemoOptions.h"
#include "MainWindow.h"
#include "RoadLog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPixmap>
#include <QTextStream>
#include <QWidgetAction>

namespace Velmora::Tarn::DemoHost {

namespace {

// A plain clone is triggered like a click on it, so the road runs from the
// clone through its action to the pool. A widget action's clone does not
// reach its action; its widget does: the next layer is picked in the box.
void triggerClone(QAction* clone)
{
    auto* widgetAction = qobject_cast<QWidgetAction*>(clone);
    auto* box = widgetAction ? qobject_cast<QComboBox*>(widgetAction->defaultWidget()) : nullptr;
    if (!box) {
        clone->trigger();
        return;
    }
    Q_EMIT box->activated((box->currentIndex() + 1) % box->count());
}

bool writeScreenshot(MainWindow& window, const QString& file)
{
    window.show();
    QApplication::processEvents();
    return window.grab().save(file, "PNG");
}

} // namespace

int runHeadless(MainWindow& window, const DemoOptions& options, RoadLog& log)
{
    QTextStream errors(stderr);
    int exitCode = 0;
    for (const QString& id : options.trigger) {
        QAction* clone = window.menuClone(id);
        if (!clone) {
            const QString missing = QStringLiteral("demo-host: no menu entry for the action %1").arg(id);
            errors << missing << Qt::endl;
            log.writeProblem(missing);
            exitCode = 1;
            continue;
        }
        log.write(QStringLiteral("> %1 through its menu clone \"%2\"").arg(clone->objectName(), clone->text()));
        triggerClone(clone);
    }
    for (const QString& name : options.type) {
        log.write(QStringLiteral("> %1 typed on the command line").arg(name));
        if (!window.commandLine().type(name)) {
            errors << "demo-host: no command named " << name << Qt::endl;
            exitCode = 1;
        }
    }
    if (!options.screenshot.isEmpty() && !writeScreenshot(window, options.screenshot)) {
        errors << "demo-host: could not write " << options.screenshot << '\n';
        return 1;
    }
    return exitCode;
}

} // namespace Velmora::Tarn::DemoHost
