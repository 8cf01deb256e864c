#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "game/common/tutorial/HintBehaviourType.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Tutorial::Hint {

class HintProvider;

// What scene events call to show a hint through the provider's show behaviour.
class ShowHandler : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<ShowHandler>& t);

    void ShowDrag() { Show(HintBehaviourType::Drag); }
    void ShowTap() { Show(HintBehaviourType::Tap); }
    // None does nothing. Otherwise remembers the kind, raises _configurePositions so that scene
    // wiring hands fresh positions to the position setters, then shows.
    void Show(HintBehaviourType type);
    // Shows with the positions the setters hold, then Show(last kind shown).
    void ShowCurrent();

    HintBehaviourType Current() const { return _current; }

private:
    void ShowWithProvider();

    Engine::Ref<HintProvider> hintProvider;
    Engine::Event<> _configurePositions;
    HintBehaviourType _current = HintBehaviourType::None;
};

}  // namespace Curova::Tutorial::Hint
