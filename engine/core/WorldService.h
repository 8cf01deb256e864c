#pragma once

#include <typeindex>

namespace Engine {

class World;

namespace Detail {
// The current world's service of `type`, made with `create` on first use (World::Service).
void* CurrentWorldService(std::type_index type, void* (*create)(World&), void (*destroy)(void*));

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
template <class S>
class WorldService {
public:
    static S& Current() {
        return *static_cast<S*>(Detail::CurrentWorldService(typeid(S), &Detail::CreateService<S>, &Detail::DestroyService<S>));
    }

protected:
    WorldService() = default;
    ~WorldService() = default;
};

}  // namespace Engine
