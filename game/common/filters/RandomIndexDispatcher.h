#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "framework/utils_module/IRandomizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::EndPattern {

// SetRandom raises _randomInvoked with the entry of _indexes at the randomizer's next index
// (Initialize sets the randomizer's maximum to the number of entries). With no entries, or an index
// outside them, it warns and raises nothing.
class RandomIndexDispatcher : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<RandomIndexDispatcher>& t);

    void Initialize();
    void SetRandom();

private:
    std::vector<int> _indexes;
    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    Engine::Event<int> _randomInvoked;
};

}  // namespace Curova::EndPattern
