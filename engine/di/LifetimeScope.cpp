/*
 * Ties a container's life to a scene component. Awake finds the container of the named parent
 * through the world's Scopes list, builds its own on top of it, and joins that list so that later
 * scopes can name it in turn; OnDestroy leaves the list and drops the container. A parent must
 * therefore have woken before its children.
 */
#include "engine/di/LifetimeScope.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/TypeBuilder.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/ContainerException.h"

namespace Engine::DI {
namespace {

// The live scopes of a world, found by their registered type name.
class Scopes {
public:
    explicit Scopes(World&) {}

    void Add(LifetimeScope& scope) { _scopes.emplace_back(&scope); }
    void Remove(LifetimeScope& scope) {
        // Sweeps out references that have died as well.
        std::erase_if(_scopes, [&scope](const Ref<LifetimeScope>& s) { return !s || s.Get() == &scope; });
    }
    Container* FindContainer(const std::string& typeName) const {
        for (const Ref<LifetimeScope>& scope : _scopes) {
            if (!scope || scope->container() == nullptr) continue;
            const TypeInfo* info = TypeRegistry::Instance().FindDynamic(*scope);
            if (info != nullptr && info->name == typeName) return scope->container();
        }
        return nullptr;
    }

private:
    std::vector<Ref<LifetimeScope>> _scopes;
};

}  // namespace

void LifetimeScope::Reflect(TypeBuilder<LifetimeScope>& t) {
    t.Field("_parent", &LifetimeScope::_parent)
        .Field("_autoInjectGameObjects", &LifetimeScope::_autoInjectGameObjects);
}

void LifetimeScope::Configure(ContainerBuilder&) {}

void LifetimeScope::Awake() {
    Scopes& scopes = World::Current().Service<Scopes>();
    Container* parent = nullptr;
    if (!_parent.empty()) {
        parent = scopes.FindContainer(_parent);
        if (parent == nullptr) throw ContainerException("the parent scope \"" + _parent + "\" is not loaded");
    }
    ContainerBuilder builder;
    Configure(builder);
    _container = builder.Build(parent);
    // Reached only when Build succeeded, so a listed scope starts out with a container.
    scopes.Add(*this);
    for (const Ref<GameObject>& object : _autoInjectGameObjects) {
        if (object) _container->InjectGameObject(*object);
    }
}

void LifetimeScope::OnDestroy() {
    // Unlisted first, so a lookup made while the services are torn down no longer finds this
    // scope.
    World::Current().Service<Scopes>().Remove(*this);
    _container.reset();
}

}  // namespace Engine::DI
