#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "gameplay/task_based/ITaskActionVisualizerProvider.h"
#include "gameplay/task_based/IVisualizationProvider.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace TaskBasedGameplayFramework::CoreModule::TaskActionVisualizers {

// The visualizer of the one object a VisualIdentifier names.
class ByVisualIdentifierProvider : public Engine::Behaviour, public ITaskActionVisualizerProvider {
public:
    static void Reflect(Engine::TypeBuilder<ByVisualIdentifierProvider>& t);

    // `data` must be a VisualIdentifier. None when its object is gone or has no visualizer.
    std::optional<Data::TaskActionCollection> GetActionVisualizers(ITaskPurposeData& data) override;

private:
    Engine::Ref<IVisualizationProvider> _visualizationProvider;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::TaskActionVisualizers
