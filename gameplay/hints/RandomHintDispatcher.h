#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/hints/HintHolder.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::ActionHint {

// Starts one idle hint, chosen by _randomizer, when no hint of _hintHolders runs or has
// completed; so one hint runs at a time, and none starts again once one has completed until that
// one is reset. Holders that are gone are left out.
class RandomHintDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RandomHintDispatcher>& t);

    void DoAction();

private:
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    std::vector<Engine::Ref<HintHolder>> _hintHolders;
};

}  // namespace HintFramework::CoreModule::ActionHint
