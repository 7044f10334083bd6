#ifndef TARNKV_LOGGINGCATEGORIES_H
#define TARNKV_LOGGINGCATEGORIES_H

#include <QLoggingCategory>

// Every qDebug, qWarning and qCritical message of the library goes through
// one of these, so that a host can silence or route them by name (for
// example QT_LOGGING_RULES="tarnkv.template.debug=false"). All four are
// enabled by default, and the default message handler prints no category,
// so the texts read as they always did. Use qCDebug(tarnkvTemplate) and the
// like, never the uncategorised macros.
//
//   tarnkv.command   the command runtime: pipes, escapers, the invoker, threads
//   tarnkv.template  templates and parameters, the pool, maps, validation
//   tarnkv.action    actions, the action pool and its files, clones, mappers
//   tarnkv.builder   the factory registry

namespace Velmora::Tarn::Kv {

Q_DECLARE_LOGGING_CATEGORY(tarnkvCommand)
Q_DECLARE_LOGGING_CATEGORY(tarnkvTemplate)
Q_DECLARE_LOGGING_CATEGORY(tarnkvAction)
Q_DECLARE_LOGGING_CATEGORY(tarnkvBuilder)

} // namespace Velmora::Tarn::Kv

#endif
