#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

// Puts the objects it is handed at random world points of a _size box centred on _targetTransform's
// current world position (the box follows the target). Without a target it logs an error and
// uses the box where it last was.
class ConfigurePositionInBounds : public Engine::Behaviour, public ITransformPositionConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigurePositionInBounds>& t);

    void Awake() override;
    void ConfigurePosition(Engine::GameObject* item) override;
    void Dispose() override {}
    // A uniform draw of x, then of y, each over the box's span, both ends included.
    Engine::Vector2 GetRandomPositionInBounds();

private:
    void CentreOnTarget();

    Engine::Ref<Engine::Transform> _targetTransform;
    Engine::Vector2 _size;
    Engine::Bounds _bounds;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
