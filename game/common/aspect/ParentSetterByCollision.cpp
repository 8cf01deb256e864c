#include "game/common/aspect/ParentSetterByCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/physics/Collider2D.h"

namespace Curova::Utils {

void ParentSetterByCollision::Reflect(Engine::TypeBuilder<ParentSetterByCollision>& t) {
    t.Method("CacheParent", &ParentSetterByCollision::CacheParent).Method("SetParent", &ParentSetterByCollision::SetParent);
}

void ParentSetterByCollision::CacheParent(Engine::Physics2D::Collider2D* collider) {
    if (collider != nullptr) _currentParent = &collider->transform();
}

void ParentSetterByCollision::SetParent(Engine::GameObject* object) {
    if (object == nullptr) return;
    Engine::Transform* parent = _currentParent.Get();
    if (parent == nullptr) {
        Engine::Log::Warning("[ParentSetterByCollision] No collider cached: " + object->name() + " keeps its parent", this);
        return;
    }
    object->transform().SetParent(parent, true);
}

}  // namespace Curova::Utils
