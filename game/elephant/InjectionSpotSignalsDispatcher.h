#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Elephant {

// Asks every active injection spot to show or hide, through CommonChannel.
class InjectionSpotSignalsDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<InjectionSpotSignalsDispatcher>& t);

    void DispatchShow();
    void DispatchHide();
};

}  // namespace Curova::Elephant
