#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "game/common/tutorial/CounterContainer.h"

namespace Curova::Tutorial::Hint {

// Gives the hint counters their maximum values from their data assets.
class CountersMaxValueSetter : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<CountersMaxValueSetter>& t);

    // Every entry's counter gets its data's MaxCount; an entry without a counter or data logs a
    // warning and is skipped.
    void SetMaxValues();

private:
    std::vector<CounterContainerEntry> _counterContainer;
};

}  // namespace Curova::Tutorial::Hint
