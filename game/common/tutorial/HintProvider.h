#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/common/tutorial/HideBaseBehaviour.h"
#include "game/common/tutorial/HintBehaviourType.h"
#include "game/common/tutorial/IHideBehaviour.h"
#include "game/common/tutorial/IShowBehaviour.h"
#include "gameplay/spawner/IPooler.h"
#include "gameplay/spawner/ISpawnerBehaviour.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Curova::Tutorial::Hint {

// One authored pairing of a hint kind with the behaviour that hides that kind of hint.
struct Beheivours {
    static void Reflect(Engine::TypeBuilder<Beheivours>& t);

    HintBehaviourType Type = HintBehaviourType::None;
    Engine::Ref<HideBaseBehaviour> Behaviour;
};

// Spawns the hint object and remembers how the current hint is shown (the hint object's
// IShowBehaviour, taken by ConfigureDefault) and hidden (the hide behaviour of the chosen kind).
class HintProvider : public Engine::Behaviour, public Engine::Async::IDisposable {
public:
    static void Reflect(Engine::TypeBuilder<HintProvider>& t);

    // Builds the hide table from the authored pairs; a kind listed twice logs an error and keeps
    // its first behaviour.
    void Awake() override;

    void Spawn(int index);
    // ShowBehaviour becomes the hint object's IShowBehaviour (none if it has none).
    void ConfigureDefault(Engine::GameObject* hintObject);
    // HideBehaviour becomes the behaviour that hides hints of `type`. A kind without one logs a
    // warning and changes nothing.
    void SetBehaviour(HintBehaviourType type);
    void SetDragHideBehaviour() { SetBehaviour(HintBehaviourType::Drag); }
    void SetTapHideBehaviour() { SetBehaviour(HintBehaviourType::Tap); }
    // Disposes the spawner.
    void Dispose() override;

    IShowBehaviour* ShowBehaviour() const { return _showBehaviour.Get(); }
    void SetShowBehaviour(IShowBehaviour* behaviour) { _showBehaviour = behaviour; }
    IHideBehaviour* HideBehaviour() const { return _hideBehaviour.Get(); }
    void SetHideBehaviour(IHideBehaviour* behaviour) { _hideBehaviour = behaviour; }

private:
    Engine::Ref<CoreFramework::SpawnerModule::ISpawnerBehaviour<Engine::GameObject*>> _spawner;
    std::vector<Beheivours> _hideBehavioursSerializable;
    std::optional<std::map<HintBehaviourType, Engine::Ref<IHideBehaviour>>> _hideBehaviours;
    Engine::Ref<CoreFramework::SpawnerModule::SceneObjectPooler> _pooler;
    Engine::Ref<IShowBehaviour> _showBehaviour;
    Engine::Ref<IHideBehaviour> _hideBehaviour;
};

}  // namespace Curova::Tutorial::Hint
