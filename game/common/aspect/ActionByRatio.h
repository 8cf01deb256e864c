#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Utils::AspectRatio {

// When it first wakes, raises _lowRatioEvent on a low-ratio screen, else _highRatioEvent.
class ActionByRatio : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ActionByRatio>& t);

    void Awake() override;

private:
    Engine::Event<> _lowRatioEvent;
    Engine::Event<> _highRatioEvent;
};

}  // namespace Curova::Utils::AspectRatio
