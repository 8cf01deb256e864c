#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Common {

// Sets the application's target frame rate when the component wakes.
class ApplicationFPSSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ApplicationFPSSetter>& t);

    void Awake() override;

private:
    int _targetFrameRate = 60;
};

}  // namespace Curova::Common
