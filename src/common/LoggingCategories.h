#ifndef TARNKV_LOGGINGCATEGORIES_H
#define TARNKV_LOGGINGCATEGORIES_H

#include <QLoggingCategory>

// Every qDebug, qWarning and qCritical message of the library goes through
// one of these, so that a host can silence or route them by name (for
// example QT_LOGGING_RULES="tarnkv.template.debug=false"). All four are
// enabled by default. Qt's default message handler puts the category in
// front of the text ("tarnkv.template: An error has occurred while loading
// ..."); QT_MESSAGE_PATTERN="%{message}" or a handler of the host's shows the
// bare text. The load errors are debug messages: a host that switches debug
// output off ("*.debug=false") keeps them with a later "tarnkv.*.debug=true".
// Use qCDebug(tarnkvTemplate) and the like, never the uncategorised macros.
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
