#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/tutorial/IShowBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::TapHint {
class TapHintPositionSetter;
}

namespace Curova::Tutorial::Hint {

// Shows a tap hint: its position setter hands out the stored position.
class ShowTapBehaviour : public Engine::Behaviour, public IShowBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<ShowTapBehaviour>& t);

    void Show() override;

private:
    Engine::Ref<HintFramework::CoreModule::TapHint::TapHintPositionSetter> _positionSetter;
};

}  // namespace Curova::Tutorial::Hint
