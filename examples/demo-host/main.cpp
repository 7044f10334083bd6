// The demo host: the library as a host application meets it. Actions from
// the sample action files sit in a menu bar and a ribbon; the command texts
// they issue become commands made from the sample templates, which go
// through the invoker's pipes and its gate, then ask for their parameters
// on the command line and draw. The log shows each road.
#include "CommandHost.h"
#include "DemoOptions.h"
#include "DemoWidgetFactory.h"
#include "Drawing.h"
#include "HeadlessRun.h"
#include "LibraryMessages.h"
#include "MainWindow.h"
#include "QtNoise.h"
#include "RoadLog.h"

#include <tarnkv/Builder.h>

#include <QApplication>
#include <QTextStream>
#include <QTranslator>

using namespace Velmora::Tarn;
using namespace Velmora::Tarn::DemoHost;

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("demo-host"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARNKV_DEMO_VERSION));
    quietQt();
    // The options are read before the window's application exists, which
    // needs a display: --help and --version answer without one.
    DemoOptions options;
    {
        const QCoreApplication parsing(argc, argv);
        options = parseOptions(parsing);
    }
    if (options.isHeadless() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The action files' texts are translated while they are read, so the
    // translations are installed first: the window's own and the samples'.
    QTranslator windowTexts;
    QTranslator sampleTexts;
    if (!options.language.isEmpty()) {
        if (!windowTexts.load(QStringLiteral(":/translations/demo-host_") + options.language)
            || !sampleTexts.load(QStringLiteral(":/i18n/samples_") + options.language)) {
            QTextStream(stderr) << "demo-host: no translation for " << options.language << '\n';
            return 2;
        }
        QApplication::installTranslator(&windowTexts);
        QApplication::installTranslator(&sampleTexts);
    }

    RoadLog log;
    if (options.isHeadless()) {
        QObject::connect(&log, &RoadLog::written, [](const QString& line) { QTextStream(stdout) << line << Qt::endl; });
    }
    // A file that fails to load is told in the log, not only on the terminal.
    const LibraryMessages libraryMessages(log);
    Drawing drawing;
    // The builder owns the factory from now on.
    Kv::Builder::appendFactory(new DemoWidgetFactory(drawing));
    CommandHost host(options.samples, drawing, log);
    MainWindow window(host, drawing, log);
    if (options.isHeadless())
        return runHeadless(window, host.interaction(), drawing, options, log);
    window.show();
    return QApplication::exec();
}
