/*
 * Declares a randomizer component that is fully predictable: its state is a maximum and the last
 * index given, and no random source is involved.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "framework/utils_module/IRandomizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Quen::CoreFramework::UtilsModule::Randomized {

// 0, 1, ..., max - 1, 0, ... in order; SetMax ignores values below 1.
class SequencedValueRandomizer : public Engine::Behaviour, public IRandomizer {
public:
    static void Reflect(Engine::TypeBuilder<SequencedValueRandomizer>& t);

    void SetMax(int max) override;
    int GetIndex() override;

private:
    int _maxValue = 0;
    // One before the first index, because GetIndex advances before it returns.
    int _currentObjectIndex = -1;
};

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
