/*
 * Looks up the one object a step names and wraps its visualizer in a collection of one. The object
 * comes from the visualization provider by key, the visualizer from the object itself.
 */
#include "gameplay/task_based/ByVisualIdentifierProvider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/VisualIdentifier.h"

namespace TaskBasedGameplayFramework::CoreModule::TaskActionVisualizers {

void ByVisualIdentifierProvider::Reflect(Engine::TypeBuilder<ByVisualIdentifierProvider>& t) {
    t.Base<ITaskActionVisualizerProvider>().Field("_visualizationProvider",
                                                  &ByVisualIdentifierProvider::_visualizationProvider);
}

std::optional<Data::TaskActionCollection> ByVisualIdentifierProvider::GetActionVisualizers(
    ITaskPurposeData& data) {
    // Throws std::bad_cast when the step carries another kind of data, even before the missing
    // provider is reported.
    const auto& identifier = data.GetData<VisualIdentifier>();
    if (!_visualizationProvider) {
        Engine::Log::Error(
            "[ByVisualIdentifierProvider] '" + gameObject().name() + "' has no visualization provider", this);
        return std::nullopt;
    }
    // Null for an object that is gone, but std::out_of_range for a key that was never recorded.
    Engine::GameObject* object = _visualizationProvider->GetByObjectIdentifier(identifier.Id());
    TaskActionVisualizer* visualizer = object != nullptr ? TaskActionVisualizer::FindOn(*object) : nullptr;
    if (visualizer == nullptr) return std::nullopt;
    return Data::TaskActionCollection({visualizer});
}

}  // namespace TaskBasedGameplayFramework::CoreModule::TaskActionVisualizers
