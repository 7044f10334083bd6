#ifndef TARNKV_READERLIMITS_H
#define TARNKV_READERLIMITS_H

namespace Velmora::Tarn::Kv::ReaderLimits {

// Qt's stream reader compares each attribute of an element with every other
// one, and each attribute that a document type declares with every one
// declared before it: time that grows with the square of their number. No
// element of the library's formats takes more than five attributes, and none
// of them needs a document type; the readers refuse an element with more than
// this many, and a document type that declares more, before Qt compares them.
constexpr int MaximumAttributes = 256;

} // namespace Velmora::Tarn::Kv::ReaderLimits

#endif
