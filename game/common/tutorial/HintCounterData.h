#pragma once

#include "engine/data/DataAsset.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Curova::Hint::Data {

// The maximum of one hint counter.
class HintCounterData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<HintCounterData>& t);

    int MaxCount() const { return _maxCount; }

private:
    int _maxCount = 0;
};

}  // namespace Curova::Hint::Data
