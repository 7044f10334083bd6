/*
 * Defines the defaulted constructor and destructor of Factory out of line.
 */
#include <tarnkv/Factory.h>

namespace Velmora::Tarn::Kv {

Factory::Factory() = default;

Factory::~Factory() = default;

} // namespace Velmora::Tarn::Kv
