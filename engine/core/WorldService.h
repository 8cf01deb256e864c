#pragma once

#include <cassert>
#include <typeindex>

namespace Engine {

class World;

namespace Detail {
// The current world, or null when there is none.
World* CurrentWorldOrNull();
// `world`'s service of `type`, made with `create` on first use (World::Service).
void* WorldServiceOf(World& world, std::type_index type, void* (*create)(World&), void (*destroy)(void*));

template <class S>
void* CreateService(World& world) {
    return new S(world);
}
template <class S>
void DestroyService(void* service) {
    delete static_cast<S*>(service);
}
}  // namespace Detail

// Base of a per-world service S: state of an engine module that lives as long as a world, made by
// World::Service<S>() from the world on first use and destroyed with it. S gets S::Current(), the
// current world's instance, without including World.h.
//
// The last world asked and its instance are remembered, so the lookups of one frame (every wait,
// every tween started) cost a comparison; the instance forgets itself when its world destroys it.
// Main thread only, like the worlds.
template <class S>
class WorldService {
public:
    static S& Current() {
        S* service = Find();
        assert(service != nullptr && "no current World: create one (the executable and test fixtures do)");
        return *service;
    }

    // The current world's instance, made on first use; null when no world is current.
    static S* Find() {
        World* world = Detail::CurrentWorldOrNull();
        if (world == nullptr) return nullptr;
        if (world != s_cachedWorld) {
            s_cachedService = static_cast<S*>(Detail::WorldServiceOf(*world, typeid(S), &Detail::CreateService<S>,
                                                                     &Detail::DestroyService<S>));
            s_cachedWorld = world;
        }
        return s_cachedService;
    }

protected:
    WorldService() = default;
    ~WorldService() {
        if (s_cachedService == static_cast<S*>(this)) {
            s_cachedService = nullptr;
            s_cachedWorld = nullptr;
        }
    }

private:
    inline static World* s_cachedWorld = nullptr;
    inline static S* s_cachedService = nullptr;
};

}  // namespace Engine
