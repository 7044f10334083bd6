/*
 * Defines the logging category functions that the header declares; each builds its category on
 * first use.
 */
#include "LoggingCategories.h"

namespace Velmora::Tarn::Kv {

Q_LOGGING_CATEGORY(tarnkvCommand, "tarnkv.command")
Q_LOGGING_CATEGORY(tarnkvTemplate, "tarnkv.template")
Q_LOGGING_CATEGORY(tarnkvAction, "tarnkv.action")
Q_LOGGING_CATEGORY(tarnkvBuilder, "tarnkv.builder")

} // namespace Velmora::Tarn::Kv
