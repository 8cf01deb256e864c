/*
 * Spawns a hint through a spawner and keeps the two behaviours that show and hide it. Awake turns
 * the authored list into a lookup table, from which SetBehaviour picks the hide behaviour, so
 * Awake has to run first; ConfigureDefault takes the show behaviour from the hint object. A
 * missing spawner or table entry is logged and leaves the state as it was.
 */
#include "game/common/tutorial/HintProvider.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"

namespace Curova::Tutorial::Hint {
namespace {

std::string NameOf(HintBehaviourType type) {
    switch (type) {
        case HintBehaviourType::None:
            return "None";
        case HintBehaviourType::Drag:
            return "Drag";
        case HintBehaviourType::Tap:
            return "Tap";
    }
    // Reached for a value that matches no enumerator: 7 gives "7", so the log line still tells
    // which value it was.
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void Beheivours::Reflect(Engine::TypeBuilder<Beheivours>& t) {
    t.Field("Type", &Beheivours::Type).Field("Behaviour", &Beheivours::Behaviour);
}

void HintProvider::Reflect(Engine::TypeBuilder<HintProvider>& t) {
    t.Base<Engine::Async::IDisposable>()
        .Field("_spawner", &HintProvider::_spawner)
        .Field("_hideBehavioursSerializable", &HintProvider::_hideBehavioursSerializable)
        .Field("_pooler", &HintProvider::_pooler)
        .Method("Spawn", &HintProvider::Spawn)
        .Method("ConfigureDefault", &HintProvider::ConfigureDefault)
        .Method("SetBehaviour", &HintProvider::SetBehaviour)
        .Method("SetDragHideBehaviour", &HintProvider::SetDragHideBehaviour)
        .Method("SetTapHideBehaviour", &HintProvider::SetTapHideBehaviour)
        .Method("Dispose", &HintProvider::Dispose);
}

void HintProvider::Awake() {
    // With nothing authored the optional stays empty, and SetBehaviour then warns for whatever
    // kind it is given.
    if (_hideBehavioursSerializable.empty()) return;
    auto& table = _hideBehaviours.emplace();
    for (const Beheivours& entry : _hideBehavioursSerializable) {
        // emplace leaves an existing entry alone and returns false in second, which is how the
        // first pair of a kind wins and a later one is just logged.
        if (!table.emplace(entry.Type, Engine::Ref<IHideBehaviour>(entry.Behaviour.Get())).second) {
            Engine::Log::Error(
                "[HintProvider] Hint type " + NameOf(entry.Type) + " has more than one hide behaviour", this);
        }
    }
}

void HintProvider::Spawn(int index) {
    auto* spawner = _spawner.Get();
    if (spawner == nullptr) {
        Engine::Log::Error("[HintProvider] No spawner for the hint", this);
        return;
    }
    spawner->Spawn(index);
}

void HintProvider::ConfigureDefault(Engine::GameObject* hintObject) {
    // A null hint object clears the show behaviour instead of keeping the previous hint's.
    _showBehaviour = hintObject != nullptr ? hintObject->GetComponent<IShowBehaviour>() : nullptr;
}

void HintProvider::SetBehaviour(HintBehaviourType type) {
    if (_hideBehaviours) {
        if (const auto entry = _hideBehaviours->find(type); entry != _hideBehaviours->end()) {
            _hideBehaviour = entry->second;
            return;
        }
    }
    Engine::Log::Warning("[HintProvider] No hide behaviour for hint type " + NameOf(type), this);
}

void HintProvider::Dispose() {
    if (auto* spawner = _spawner.Get()) spawner->Dispose();
}

}  // namespace Curova::Tutorial::Hint
