// Uses a handle where its type is only declared, as screen headers do; the type is
// defined in DestroyTest.cpp.
#include "engine/core/Ref.h"

namespace enginetest {
class Opaque;
Opaque* PeekOpaque(const engine::Ref<Opaque>& ref) { return ref.Get(); }
bool OpaqueAlive(const engine::Ref<Opaque>& ref) { return static_cast<bool>(ref); }
}  // namespace enginetest
