/*
 * Scatters objects over a flat rectangle that follows a target. Awake fixes the half-size once,
 * while the centre is refreshed before each draw, so ConfigurePosition relies on Awake having run
 * but not on the target standing still.
 */
#include "gameplay/transform/ConfigurePositionInBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/TypeBuilder.h"

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

void ConfigurePositionInBounds::Reflect(Engine::TypeBuilder<ConfigurePositionInBounds>& t) {
    t.Field("_targetTransform", &ConfigurePositionInBounds::_targetTransform)
        .Field("_size", &ConfigurePositionInBounds::_size)
        .Method("ConfigurePosition", &ConfigurePositionInBounds::ConfigurePosition)
        .Method("Dispose", &ConfigurePositionInBounds::Dispose);
}

void ConfigurePositionInBounds::Awake() {
    // Extents reach from the centre to an edge, hence the halves: a size of (4, 2) gives (2, 1).
    _bounds.extents = {_size.x / 2, _size.y / 2, 0};
    CentreOnTarget();
}

void ConfigurePositionInBounds::ConfigurePosition(Engine::GameObject* item) {
    if (item == nullptr) return;
    const Engine::Vector2 point = GetRandomPositionInBounds();
    item->transform().SetPosition({point.x, point.y, 0});
}

Engine::Vector2 ConfigurePositionInBounds::GetRandomPositionInBounds() {
    CentreOnTarget();
    const Engine::Vector3 c = _bounds.center;
    const Engine::Vector3 e = _bounds.extents;
    // With the centre at x = 10 and an extent of 2, x is drawn between 8 and 12.
    const float x = Engine::Random::Range(c.x - e.x, c.x + e.x);
    const float y = Engine::Random::Range(c.y - e.y, c.y + e.y);
    return {x, y};
}

void ConfigurePositionInBounds::CentreOnTarget() {
    if (const Engine::Transform* target = _targetTransform.Get()) {
        // Only the centre changes; without a target the last one stays in use.
        _bounds.center = target->position();
    } else {
        Engine::Log::Error("[ConfigurePositionInBounds] No target transform", this);
    }
}

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
