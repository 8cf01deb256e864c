/*
 * Declares a hide behaviour whose effect is set in scene data: callers see only IHideBehaviour,
 * and the action reference decides what hiding does.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/tutorial/IHideBehaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace CoreFramework::ActionModule {
class IAction;
}

namespace Curova::Tutorial::Hint {

// Hides the hint object by running _hideAction.
class HideBaseBehaviour : public Engine::Behaviour, public IHideBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<HideBaseBehaviour>& t);

    void Hide() override;

private:
    Engine::Ref<CoreFramework::ActionModule::IAction> _hideAction;
};

}  // namespace Curova::Tutorial::Hint
