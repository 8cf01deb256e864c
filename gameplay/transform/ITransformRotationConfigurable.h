#pragma once

#include "engine/async/IDisposable.h"

namespace Engine {
class GameObject;
}

namespace CoreFramework::TransformModule::Rotations {

// Sets the rotation of each object it is given by its rule; Dispose starts the rule over.
class ITransformRotationConfigurable : public Engine::Async::IDisposable {
public:
    virtual void ConfigurePosition(Engine::GameObject* item) = 0;
};

}  // namespace CoreFramework::TransformModule::Rotations
