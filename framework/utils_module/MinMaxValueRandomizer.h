#pragma once

#include "engine/core/Behaviour.h"
#include "framework/utils_module/IRandomizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Quen::CoreFramework::UtilsModule::Randomized {

// A uniform draw from [_minValue, _maxValue); equal bounds give _minValue.
class MinMaxValueRandomizer : public Engine::Behaviour, public IRandomizer {
public:
    static void Reflect(Engine::TypeBuilder<MinMaxValueRandomizer>& t);

    void SetMax(int max) override { _maxValue = max; }
    int GetIndex() override;

private:
    int _minValue = 0;
    int _maxValue = 1;
};

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
