#pragma once

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Engine::Detail {

// Keeps a lifecycle pass from releasing memory that it still walks.
class PassScope {
public:
    explicit PassScope(int& depth) : _depth(depth) { ++_depth; }
    ~PassScope() { --_depth; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

private:
    int& _depth;
};

}  // namespace Engine::Detail

namespace Engine {

// Every lifecycle callback goes through here. Frees wait until it returns: a callback that
// unloads a scene at once may be destroying its own component.
template <class Callback>
void World::Invoke(Behaviour& behaviour, const Callback& callback) {
    Detail::PassScope pass(_passDepth);
    try {
        callback(behaviour);
    } catch (...) {
        Log::Exception(std::current_exception(), &behaviour);
    }
}

}  // namespace Engine
