#pragma once

#include <functional>
#include <string>
#include <vector>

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
    // True from the Destroy call on; the object keeps working until the end of the frame but
    // receives no more per-frame callbacks.
    bool IsDestroyRequested() const { return _destroyRequested || _destroyed; }

    // Keeps the memory of a destroyed object until the matching Unpin. Pins nest. Pinning a
    // component also pins its GameObject.
    virtual void Pin() { ++_pins; }
    virtual void Unpin();
    bool IsPinned() const { return _pins > 0; }

    // Runs `callback` once when the destroy is carried out, after the object's own destroy
    // callbacks and before its handle goes empty. Not called for objects that are never destroyed.
    void AddDestroyCallback(std::function<void()> callback) { _destroyCallbacks.push_back(std::move(callback)); }

protected:
    // Called by the world when the destroy is carried out: runs the destroy callbacks, then
    // unregisters the handle.
    void MarkDestroyed();

private:
    friend class World;

    InstanceHandle _handle = kNoHandle;
    std::string _name;
    std::vector<std::function<void()>> _destroyCallbacks;
    int _pins = 0;
    bool _destroyed = false;
    bool _destroyRequested = false;
};

}  // namespace Engine
