/*
 * Hands the parent to QObject, which deletes its children itself.
 */
#include <tarnkv/Escaper.h>

namespace Velmora::Tarn::Kv {

Escaper::Escaper(QObject* parent)
    : QObject(parent)
{
}

Escaper::~Escaper() = default;

} // namespace Velmora::Tarn::Kv
