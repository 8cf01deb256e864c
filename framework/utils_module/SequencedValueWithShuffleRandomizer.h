#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/utils_module/IRandomizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Quen::CoreFramework::UtilsModule::Randomized {

// Walks one shuffled order of 0 ... max - 1 cycle after cycle. SetMax builds a new order only when
// it asks for more entries than the current order holds.
class SequencedValueWithShuffleRandomizer : public Engine::Behaviour, public IRandomizer {
public:
    static void Reflect(Engine::TypeBuilder<SequencedValueWithShuffleRandomizer>& t);

    void SetMax(int max) override;
    int GetIndex() override;

private:
    int _currentObjectIndex = -1;
    std::vector<int> _objectsIndex{0};
};

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
