#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/utils_module/IRandomizer.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Quen::CoreFramework::UtilsModule::Randomized {

// A uniform draw over 0 ... max - 1 without the value returned last (so with max >= 2 no value
// comes twice in a row; with max 1 it is always 0). Before any SetMax with a positive maximum the
// pool is empty: GetIndex then logs a warning and returns 0.
class UniqueValueRandomizer : public Engine::Behaviour, public IRandomizer {
public:
    static void Reflect(Engine::TypeBuilder<UniqueValueRandomizer>& t);

    void SetMax(int max) override;
    int GetIndex() override;

private:
    std::vector<int> _objectsIndex;  // the pool
    int _currentId = 0;
    int _max = 0;
};

}  // namespace Quen::CoreFramework::UtilsModule::Randomized
