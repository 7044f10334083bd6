/*
 * Defines the defaulted constructor and destructor of CommandFactory out of line.
 */
#include <tarnkv/CommandFactory.h>

namespace Velmora::Tarn::Kv {

CommandFactory::CommandFactory() = default;

CommandFactory::~CommandFactory() = default;

} // namespace Velmora::Tarn::Kv
