#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "gameplay/transform/ITransformPositionConfigurable.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Common::TransformModule {

// Places _selfTransform where an object is (ConfigurePosition(object)) or where _targetTransform is
// (ConfigurePosition()): local positions when _local, else world ones.
class ConfigurePositionByTransform
    : public Engine::Behaviour,
      public CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators::ITransformPositionConfigurable {
public:
    static void Reflect(Engine::TypeBuilder<ConfigurePositionByTransform>& t);

    void ConfigurePosition(Engine::GameObject* item) override;
    void ConfigurePosition();
    void Dispose() override {}

private:
    void PlaceAt(const Engine::Transform& where);

    Engine::Ref<Engine::Transform> _selfTransform;
    Engine::Ref<Engine::Transform> _targetTransform;
    bool _local = false;
};

}  // namespace Curova::Common::TransformModule
