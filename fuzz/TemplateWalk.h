#ifndef TARNKV_FUZZ_TEMPLATEWALK_H
#define TARNKV_FUZZ_TEMPLATEWALK_H

namespace Velmora::Tarn::Kv {
class Parameter;
class Template;
} // namespace Velmora::Tarn::Kv

namespace Fuzz {

// Reads back everything a loaded object holds, the way a host does, so that
// the sanitizers see every stored value touched. Breaks off the program when
// a parameter in a template's list is not the template's child.
void walk(const Velmora::Tarn::Kv::Template& tpl);
void walk(const Velmora::Tarn::Kv::Parameter& parameter);

} // namespace Fuzz

#endif
