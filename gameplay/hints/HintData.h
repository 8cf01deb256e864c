#pragma once

#include "engine/data/DataAsset.h"
#include "gameplay/task_based/IdentifiersData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::Data {

// One hint: how many steps it takes and the identifiers of what its action is about.
class HintData : public Engine::DataAsset {
public:
    static void Reflect(Engine::TypeBuilder<HintData>& t);

    int MaxSteps() const { return _maxSteps; }
    const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData& HintIdentifier() const {
        return _hintIdentifier;
    }

private:
    int _maxSteps = 0;
    TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData _hintIdentifier;
};

}  // namespace HintFramework::CoreModule::Data
