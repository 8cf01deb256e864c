#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "gameplay/transform/ITransformRotationConfigurable.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::TransformModule::Rotations {

// Gives each object it is handed the next world rotation (Euler angles) of _rotationValues,
// shuffled when the component wakes and again after every pass, so every value comes once per
// pass. Dispose starts a new pass. Without values it configures nothing and logs a warning.
class ConfigureRotationByValues : public Engine::Behaviour, public ITransformRotationConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigureRotationByValues>& t);

    void Awake() override;
    void ConfigurePosition(Engine::GameObject* item) override;
    void Dispose() override;

private:
    std::vector<Engine::Vector3> _rotationValues;
    int _currentRotationId = 0;
};

}  // namespace CoreFramework::TransformModule::Rotations
