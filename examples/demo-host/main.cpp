// The demo host: the library as a host application meets it. Actions from
// the sample action files sit in a menu bar and a ribbon; the command texts
// they issue become commands made from the sample templates, which go
// through the invoker's pipes and its gate. The log shows each road.
#include "CommandHost.h"
#include "DemoOptions.h"
#include "DemoWidgetFactory.h"
#include "HeadlessRun.h"
#include "LibraryMessages.h"
#include "MainWindow.h"
#include "RoadLog.h"

#include <tarnkv/Builder.h>

#include <QApplication>
#include <QTextStream>
#include <QTranslator>

using namespace Velmora::Tarn;
using namespace Velmora::Tarn::DemoHost;

int main(int argc, char** argv)
{
    if (asksForHeadlessRun(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const DemoOptions options = parseOptions(app);

    // The action files' texts are translated while they are read, so the
    // translation is installed first.
    QTranslator translator;
    if (!options.language.isEmpty()) {
        if (!translator.load(QStringLiteral(":/translations/demo-host_") + options.language)) {
            QTextStream(stderr) << "demo-host: no translation for " << options.language << '\n';
            return 2;
        }
        QApplication::installTranslator(&translator);
    }

    RoadLog log;
    if (options.isHeadless()) {
        QObject::connect(&log, &RoadLog::written, [](const QString& line) {
            QTextStream(stdout) << line << Qt::endl;
        });
    }
    // A file that fails to load is told in the log, not only on the terminal.
    const LibraryMessages libraryMessages(log);
    // The builder owns the factory from now on.
    Kv::Builder::appendFactory(new DemoWidgetFactory);
    CommandHost host(options.samples, log);
    MainWindow window(host, log);
    if (options.isHeadless())
        return runHeadless(window, options, log);
    window.show();
    return QApplication::exec();
}
