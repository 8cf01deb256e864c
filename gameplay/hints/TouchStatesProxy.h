#pragma once

#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "gameplay/hints/IHintTouch.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::Touching {

// Splits touches into interactive and simple ones: while active it hears TouchedSignal of
// TouchStatesChannel.
class TouchStatesProxy : public Engine::Behaviour, public IHintTouch {
public:
    static void Reflect(Engine::TypeBuilder<TouchStatesProxy>& t);

    // Raises _interactiveTouched when `interactive`, _simpleTouched otherwise.
    void RegisterTouch(bool interactive) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Event<> _simpleTouched;
    Engine::Event<> _interactiveTouched;
};

}  // namespace HintFramework::CoreModule::Touching
