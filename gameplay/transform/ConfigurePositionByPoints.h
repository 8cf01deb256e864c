#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

// Puts the objects it is handed at the points of _positionPoints in turn (local when _isLocal,
// else world), starting over after the last. ShuffleListPositions shuffles the points; Dispose
// starts over at the first. Without points it configures nothing and logs a warning.
class ConfigurePositionByPoints : public Engine::Behaviour, public ITransformPositionConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigurePositionByPoints>& t);

    void ConfigurePosition(Engine::GameObject* item) override;
    void Dispose() override { _currentPointId = 0; }
    void ShuffleListPositions();

private:
    bool _isLocal = false;
    std::vector<Engine::Vector3> _positionPoints;
    int _currentPointId = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
