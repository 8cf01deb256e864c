#pragma once

#include "engine/math/Vector2.h"
#include "framework/behaviours/IValueGetter.h"

namespace CoreFramework::CommonBehaviourModule::Colliders {

// Exposes a collider of type T for setting its offset; GetValue returns it (null when missing).
template <class T>
class IColliderConfigure : public ValueSetters::IValueGetter<T*> {
public:
    virtual void SetColliderOffset(Engine::Vector2 offset) = 0;
};

template <class T>
class IResizableColliderConfigure : public IColliderConfigure<T> {
public:
    virtual void SetColliderSize(Engine::Vector2 size) = 0;
};

}  // namespace CoreFramework::CommonBehaviourModule::Colliders
