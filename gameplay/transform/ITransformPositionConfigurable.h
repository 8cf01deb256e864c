#pragma once

#include "engine/async/IDisposable.h"

namespace Engine {
class GameObject;
}

namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators {

// Puts each object it is given at the next position of its rule; Dispose starts the rule over.
class ITransformPositionConfigurable : public Engine::Async::IDisposable {
public:
    virtual void ConfigurePosition(Engine::GameObject* item) = 0;
};

}  // namespace CoreFramework::TransformModule::PositionDisplacement::TransformPositionConfigurators
