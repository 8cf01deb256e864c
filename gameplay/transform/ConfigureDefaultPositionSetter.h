/*
 * Declares a configurer built around one stored 2D position, which ConfigurePosition applies and
 * the small setters and Dispose change without touching objects already placed.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

// Puts every object it is handed at (_defaultPosition, 0), local (_local) or world. Dispose sets
// the position back to (0, 0).
class ConfigureDefaultPositionSetter : public Engine::Behaviour, public ITransformPositionConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigureDefaultPositionSetter>& t);

    void ConfigurePosition(Engine::GameObject* item) override;
    // Leaves _local as it is, so later objects go to the origin of the same space as before.
    void Dispose() override { _defaultPosition = Engine::Vector2::zero; }
    void SetDefaultPosition(Engine::Vector2 position) { _defaultPosition = position; }
    // Keeps y, so the two axes can be set apart and in either order.
    void SetDefaultPositionX(float x) { _defaultPosition.x = x; }
    void SetDefaultPositionY(float y) { _defaultPosition.y = y; }

private:
    Engine::Vector2 _defaultPosition;
    bool _local = false;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
