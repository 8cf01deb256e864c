/*
 * Turns a collection of identifiers into the visualizers of their objects, one lookup per
 * identifier. Unlike the lookup for a single object, it answers with a collection even when
 * nothing was found.
 */
#include "gameplay/task_based/ByVisualIdentifiersProvider.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "gameplay/task_based/VisualIdentifiersCollection.h"

namespace TaskBasedGameplayFramework::CoreModule::TaskActionVisualizers {

void ByVisualIdentifiersProvider::Reflect(Engine::TypeBuilder<ByVisualIdentifiersProvider>& t) {
    t.Base<ITaskActionVisualizerProvider>().Field("_visualizationProvider",
                                                  &ByVisualIdentifiersProvider::_visualizationProvider);
}

std::optional<Data::TaskActionCollection> ByVisualIdentifiersProvider::GetActionVisualizers(
    ITaskPurposeData& data) {
    const auto& collection = data.GetData<VisualIdentifiersCollection>();
    std::vector<Engine::Ref<TaskActionVisualizer>> visualizers;
    if (!_visualizationProvider) {
        Engine::Log::Error(
            "[ByVisualIdentifiersProvider] '" + gameObject().name() + "' has no visualization provider",
            this);
        // Empty rather than none: the visualization handler skips a reaction only on none, so its
        // begin event is still raised here.
        return Data::TaskActionCollection(std::move(visualizers));
    }
    for (const VisualIdentifier& identifier : collection.ObjectIdentifiers()) {
        Engine::GameObject* object = _visualizationProvider->GetByObjectIdentifier(identifier.Id());
        // With three identifiers whose second object is gone, the first and third visualizers
        // remain, in that order. An identifier listed twice adds its visualizer twice.
        if (object == nullptr) continue;
        if (TaskActionVisualizer* visualizer = TaskActionVisualizer::FindOn(*object))
            visualizers.emplace_back(visualizer);
    }
    return Data::TaskActionCollection(std::move(visualizers));
}

}  // namespace TaskBasedGameplayFramework::CoreModule::TaskActionVisualizers
