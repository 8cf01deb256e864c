#pragma once

#include <vector>

#include "gameplay/spawner/Detail/ReturnedObjects.h"
#include "gameplay/spawner/IPooler.h"
#include "gameplay/spawner/SceneObjectFactory.h"

namespace CoreFramework::SpawnerModule {

// Hands out returned objects first (oldest first, skipping destroyed ones), and otherwise a new
// copy of its templates in turn: 0, 1, ..., n - 1, 0, ... The turn does not move while returned
// objects are reused. It owns nothing: copies live until someone destroys them. Get completes
// before it returns.
class Pooler : public SceneObjectPooler {
public:
    explicit Pooler(std::vector<SceneObjectTemplate> poolingObjects);

    // Faults with std::out_of_range when there is no template, and with std::invalid_argument when
    // the chosen one does not copy.
    Engine::Async::Task<Engine::GameObject*> Get() override;
    // Keeps `item` for reuse unless it is already kept.
    void Return(Engine::GameObject* item) override;
    // Forgets the returned objects; destroys nothing and keeps the turn.
    void Dispose() override { _returnedObjects.Clear(); }

    const std::vector<Engine::Ref<Engine::GameObject>>& ReturnedObjects() const { return _returnedObjects.Items(); }

protected:
    // The template to copy next among `maxValue`.
    virtual int GetIndex(int maxValue);

private:
    Engine::GameObject* Create();

    std::vector<SceneObjectTemplate> _poolingObjects;
    Detail::ReturnedObjects _returnedObjects;
    int _currentObjectIndex = -1;
    SceneObjectFactory _factory;
};

}  // namespace CoreFramework::SpawnerModule
