#ifndef DEMOHOST_DEMOTEXT_H
#define DEMOHOST_DEMOTEXT_H

#include <QCoreApplication>
#include <QString>

namespace Velmora::Tarn::DemoHost {

// A text of the demo's own window, through the installed translations.
inline QString demoText(const QString& text)
{
    return QCoreApplication::translate("DemoHost", text.toUtf8().constData());
}

} // namespace Velmora::Tarn::DemoHost

#endif
