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

// The visualizers of the objects a VisualIdentifiersCollection names, in its order.
class ByVisualIdentifiersProvider : public Engine::Behaviour, public ITaskActionVisualizerProvider {
public:
    static void Reflect(Engine::TypeBuilder<ByVisualIdentifiersProvider>& t);

    // `data` must be a VisualIdentifiersCollection. Objects that are gone are skipped; the answer
    // is never none, though it may be empty.
    std::optional<Data::TaskActionCollection> GetActionVisualizers(ITaskPurposeData& data) override;

private:
    Engine::Ref<IVisualizationProvider> _visualizationProvider;
};

}  // namespace TaskBasedGameplayFramework::CoreModule::TaskActionVisualizers
