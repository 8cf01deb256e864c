// World: its lifetime, the current world and its services. Objects are made and activated in
// WorldObjects.cpp and destroyed in WorldDestroy.cpp; the lifecycle passes are in WorldPasses.cpp,
// the scenes in WorldScenes.cpp.
#include "engine/core/World.h"

#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

World* g_current = nullptr;

}  // namespace

World::World() : _loop(*this) {
    _previous = g_current;
    g_current = this;
    _scenes.push_back(std::make_unique<Scene>("Untitled"));
    _scenes.push_back(std::make_unique<Scene>("DontDestroyOnLoad"));
    _activeScene = _scenes[0].get();
    _persistentScene = _scenes[1].get();
}

World::~World() {
    DestroyEverything();
    while (!_services.empty()) _services.pop_back();
    _graveyard.clear();
    _freed.clear();
    g_current = _previous;
}

World& World::Current() {
    assert(g_current != nullptr && "no current World: create one (the executable and test fixtures do)");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

void* World::FindOrCreateService(std::type_index type, void* (*create)(World&), void (*destroy)(void*)) {
    for (ServiceSlot& slot : _services) {
        if (slot.type == type) return slot.instance.get();
    }
    // Made before its slot is added: a service may use other services while it is made.
    void* service = create(*this);
    _services.push_back(ServiceSlot{type, {service, destroy}});
    return service;
}

World* Detail::CurrentWorldOrNull() { return g_current; }

void* Detail::WorldServiceOf(World& world, std::type_index type, void* (*create)(World&), void (*destroy)(void*)) {
    return world.FindOrCreateService(type, create, destroy);
}

}  // namespace Engine
