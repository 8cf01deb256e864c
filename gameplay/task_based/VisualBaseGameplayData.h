#pragma once

#include <vector>

#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/BaseGameplayData.h"
#include "gameplay/task_based/VisualIdentifierData.h"

namespace TaskBasedGameplayFramework::CoreModule::Data {

// Gameplay data that lists the objects a task spawns; the visualization reads the asset itself.
class VisualBaseGameplayData : public BaseGameplayData {
public:
    static void Reflect(Engine::TypeBuilder<VisualBaseGameplayData>& t) {
        t.Base<BaseGameplayData>().Field("_visualData", &VisualBaseGameplayData::_visualData);
    }

    const std::vector<VisualIdentifierData>& VisualData() const { return _visualData; }

protected:
    bool IsVisualizationData() const override { return true; }

private:
    std::vector<VisualIdentifierData> _visualData;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::Data
