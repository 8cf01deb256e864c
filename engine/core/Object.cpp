/*
 * Registers each object on construction and unregisters it when its destroy is carried out; the
 * destructor's repeated Unregister then does nothing.
 */
#include "engine/core/Object.h"

#include <cassert>

namespace Engine {

Object::Object() : _handle(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(_handle); }

void Object::Unpin() {
    assert(_pins > 0 && "Unpin without a matching Pin");
    --_pins;
}

void Object::MarkDestroyed() {
    if (_destroyed) return;
    _destroyed = true;
    // Moved out first, so a callback that registers another cannot disturb this loop.
    auto callbacks = std::move(_destroyCallbacks);
    for (auto& callback : callbacks) callback();
    ObjectRegistry::Unregister(_handle);
}

}  // namespace Engine
