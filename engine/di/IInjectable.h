#pragma once

namespace Engine::DI {

class Container;

// A scene component that takes its services from a container: Container::InjectGameObject (and a
// LifetimeScope's auto-inject list) calls Inject on every such component of a tree.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

}  // namespace Engine::DI
