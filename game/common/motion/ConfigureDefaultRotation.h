#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"
#include "gameplay/transform/ITransformRotationConfigurable.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common::TransformModule {

// Gives each object it configures _defaultRotation (local Euler angles when _local, else world).
// Dispose makes the default rotation zero.
class ConfigureDefaultRotation : public Engine::Behaviour,
                                 public CoreFramework::TransformModule::Rotations::ITransformRotationConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigureDefaultRotation>& t);

    void ConfigurePosition(Engine::GameObject* item) override;
    void SetDefaultPosition(Engine::Vector3 angles) { _defaultRotation = angles; }
    void Dispose() override { _defaultRotation = Engine::Vector3::zero; }

private:
    Engine::Vector3 _defaultRotation;
    bool _local = false;
};

}  // namespace Curova::Common::TransformModule
