#pragma once

#include "engine/data/DataAsset.h"
#include "engine/data/TypeBuilder.h"
#include "framework/filters/IFilterBehaviour.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Whether a task may be taken now; the plain condition never permits.
class TaskObtainCondition : public Engine::DataAsset, public CoreFramework::FiltersModule::IFilterBehaviour {
public:
    static void Reflect(Engine::TypeBuilder<TaskObtainCondition>& t) {
        t.Base<CoreFramework::FiltersModule::IFilterBehaviour>();
    }

    bool IsPermitted() override { return false; }
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
