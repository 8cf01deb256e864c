#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

// Lines the objects it is handed up in a row: the first goes to the world position
// _beginPosition, each next one _distancePosition further on from where the previous one ended up.
// Dispose starts a new row.
class ConfigurePositionByDistance : public Engine::Behaviour, public ITransformPositionConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigurePositionByDistance>& t);

    void ConfigurePosition(Engine::GameObject* item) override;
    void Dispose() override { _lastPosition = kNoPosition; }

private:
    static constexpr Engine::Vector3 kNoPosition{
        Engine::Mathf::NegativeInfinity, Engine::Mathf::NegativeInfinity, Engine::Mathf::NegativeInfinity};

    Engine::Vector3 _beginPosition;
    Engine::Vector3 _distancePosition;
    Engine::Vector3 _lastPosition = kNoPosition;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
