#pragma once

#include <string>

#include "engine/core/ObjectRegistry.h"

namespace Engine {

// Base of everything the engine tracks by identity: scene objects, components and assets.
// An object is registered from construction until it is destroyed; weak handles (`Ref<T>`) read
// empty from then on. Memory stays valid while the object is pinned (see Pin), so code that
// resumes after a destroy can still test its handles safely.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique among the objects of this run (never reused); positive.
    int GetInstanceID() const { return static_cast<int>(ObjectRegistry::SerialOf(_handle)); }
    InstanceHandle handle() const { return _handle; }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // True once the destroy has been carried out (end of the frame of the Destroy call).
    bool IsDestroyed() const { return _destroyed; }

    // Keeps the memory of a destroyed object until the matching Unpin. Pins nest.
    void Pin() { ++_pins; }
    void Unpin();
    bool IsPinned() const { return _pins > 0; }

protected:
    // Called by the world when the destroy is carried out: unregisters the handle.
    void MarkDestroyed();

private:
    friend class World;

    InstanceHandle _handle = kNoHandle;
    std::string _name;
    int _pins = 0;
    bool _destroyed = false;
};

}  // namespace Engine
