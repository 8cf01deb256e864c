#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/behaviours/IColliderConfigure.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Colliders {

// Sets the size and offset of _mainCollider, which defaults to the box collider on the same
// object. Setting without a collider logs an error.
class BoxColliderConfigurator : public Engine::Behaviour,
                                public IResizableColliderConfigure<Engine::Physics2D::BoxCollider2D> {
public:
    static void Reflect(Engine::TypeBuilder<BoxColliderConfigurator>& t);

    void Awake() override;
    Engine::Physics2D::BoxCollider2D* GetValue() override { return _mainCollider.Get(); }
    void SetColliderSize(Engine::Vector2 size) override;
    void SetColliderOffset(Engine::Vector2 offset) override;

private:
    Engine::Ref<Engine::Physics2D::BoxCollider2D> _mainCollider;
};

}  // namespace CoreFramework::CommonBehaviourModule::Colliders
