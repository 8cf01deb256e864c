#pragma once

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/IObjectIdentifier.h"
#include "gameplay/task_based/IdentifiersData.h"
#include "gameplay/task_based/TaskPurpose.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Fulfilled when the object acted on shares an identifier with the expected ones.
class MatchByIdentifiers : public TaskPurpose {
public:
    static void Reflect(Engine::TypeBuilder<MatchByIdentifiers>& t) {
        t.Base<TaskPurpose>().Field("_correctlyData", &MatchByIdentifiers::_correctlyData);
    }

    // `data` must be an IObjectIdentifier (std::bad_cast otherwise).
    bool Passed(ITaskPurposeData& data) const override {
        return _correctlyData.Compare(data.GetData<IObjectIdentifier>().Identifiers());
    }

private:
    IdentifiersData _correctlyData;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
