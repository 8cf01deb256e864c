#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/behaviours/IColliderConfigure.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::CommonBehaviourModule::Colliders {

// Sets the offset of _mainCollider, which defaults to the polygon collider on the same object.
// Setting without a collider logs an error.
class PolygonColliderConfigurator : public Engine::Behaviour,
                                    public IColliderConfigure<Engine::Physics2D::PolygonCollider2D> {
public:
    static void Reflect(Engine::TypeBuilder<PolygonColliderConfigurator>& t);

    void Awake() override;
    Engine::Physics2D::PolygonCollider2D* GetValue() override { return _mainCollider.Get(); }
    void SetColliderOffset(Engine::Vector2 offset) override;

private:
    Engine::Ref<Engine::Physics2D::PolygonCollider2D> _mainCollider;
};

}  // namespace CoreFramework::CommonBehaviourModule::Colliders
