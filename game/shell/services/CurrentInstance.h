#pragma once

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Curova::Shell {

// The current instance of a service interface `I` in the current world (one run): the instance
// registered last, while it lives. The shell reaches its neighbours' services this way instead
// of through injection; a component implementing `I` registers itself when it wakes.
template <class I>
class CurrentInstance {
public:
    explicit CurrentInstance(Engine::World&) {}

    // Null before anything registered, and once the registered instance is destroyed.
    static I* Get() { return Slot()._instance.Get(); }
    static void Set(I& instance) { Slot()._instance = &instance; }

private:
    static CurrentInstance& Slot() { return Engine::World::Current().Service<CurrentInstance>(); }

    Engine::Ref<I> _instance;
};

}  // namespace Curova::Shell
