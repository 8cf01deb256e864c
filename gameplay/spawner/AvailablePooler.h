#pragma once

#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/utils_module/IRandomizer.h"
#include "gameplay/spawner/IPooler.h"
#include "gameplay/spawner/SceneObjectFactory.h"

namespace CoreFramework::SpawnerModule {

// Hands out one instance per template, never a template twice before its instance comes back:
// the randomizer chooses among the templates still available. Each template's instance is made
// once and handed out again after it came back (made anew when it was destroyed meanwhile). A
// returned template goes back to the place in the available list it was taken from, or to the
// end when the list is shorter now. It owns the instances it made. Get completes before it returns.
//
// Templates are told apart by their instance ids: a template listed twice is taken once (with a
// warning), and empty entries are skipped with a warning.
class AvailablePooler : public SceneObjectPooler {
public:
    AvailablePooler(std::vector<SceneObjectTemplate> poolingObjects,
                    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> randomizer);

    // Null, with an error, when every template is out (or there is no randomizer). Faults with
    // std::out_of_range when the randomizer's choice is outside the available templates, and with
    // std::invalid_argument when the template does not copy; the pooler is then unchanged.
    Engine::Async::Task<Engine::GameObject*> Get() override;
    // Makes the item's template available again. An item this pooler did not hand out, or one
    // already back, is refused with a warning and changes nothing.
    void Return(Engine::GameObject* item) override;
    // Destroys every instance it made and makes every template available again, as new.
    void Dispose() override;

    // Template ids that may be handed out; the randomizer chooses a position in this list.
    const std::vector<int>& AvailableIds() const { return _availableIds; }
    // For each template id now out, the position it had in AvailableIds when it was taken.
    const std::map<int, int>& OccupiedQueues() const { return _occupiedQueues; }

private:
    void GenerateAvailableId();
    Engine::GameObject* InstanceOf(int id, const SceneObjectTemplate& objectTemplate);

    Engine::Ref<Quen::CoreFramework::UtilsModule::Randomized::IRandomizer> _randomizer;
    SceneObjectFactory _factory;
    std::vector<SceneObjectTemplate> _poolingObjects;
    std::vector<int> _templateIds;  // the instance id of each template, taken when it was given
    std::vector<int> _availableIds;
    std::map<int, int> _occupiedQueues;
    std::map<int, Engine::Ref<Engine::GameObject>> _spawnedObject;
};

}  // namespace CoreFramework::SpawnerModule
