#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/di/Container.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Engine::DI {

class ContainerBuilder;

// A scene component that owns a container: when it wakes it lets Configure register the
// services, builds the container (running the Initialize step), and injects the objects of its
// auto-inject list. When it is destroyed, the container's scope ends.
//
// Content fields: "_parent", the registered type name of a live scope to resolve through (it may
// sit in another scene, for example a persistent one); "_autoInjectGameObjects", objects whose
// IInjectable components get their services right after the build.
class LifetimeScope : public Behaviour {
public:
    static void Reflect(TypeBuilder<LifetimeScope>& t);

    void Awake() override;
    void OnDestroy() override;

    // Null before the build and after the scope has ended (or when the build failed).
    Container* container() const { return _container.get(); }

protected:
    virtual void Configure(ContainerBuilder& builder);

private:
    std::string _parent;
    std::vector<Ref<GameObject>> _autoInjectGameObjects;
    std::unique_ptr<Container> _container;
};

}  // namespace Engine::DI
