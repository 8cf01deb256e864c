#pragma once

#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/behaviours/IResettableBehaviour.h"
#include "framework/engine_events/InspectorEventExtensions.h"
#include "game/common/tutorial/Detail/HintPointTable.h"

namespace Engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace TaskBasedGameplayFramework::CoreModule {
class IObjectIdentifier;
class ObjectIdentifier;
}  // namespace TaskBasedGameplayFramework::CoreModule

namespace Curova::Tutorial {

// Keeps the places a hint may use: start points (where a drag hint begins or a tap hint taps)
// and end points (where a drag hint ends), each under the object identifier of the scene object
// it stands for, and hands the positions of a chosen pair to _startPointDispatched and
// _endPointDispatched.
//
// Points are stored at once, or, with _awaitingTray, once the tray has shown (OnShowedTraySignal)
// or 2 s of game time have passed, whichever comes first; a tray that hides meanwhile
// (OnHidedTraySignal) or a point object destroyed meanwhile drops the point. A shown tray keeps
// later waits short until it hides; a tray shown while no point waited leaves no trace.
//
// Every identifier that got a point is listed once, in order of arrival, for the sequence mode;
// the list moves on only when RemoveIdSignal (heard while active, and only with
// _removeByDispatchedIdSignal) removes its head. Points and the list survive deactivation.
class BaseHintPointDispatcher
    : public Engine::Behaviour,
      public CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour {
public:
    using IObjectIdentifier = TaskBasedGameplayFramework::CoreModule::IObjectIdentifier;

    static void Reflect(Engine::TypeBuilder<BaseHintPointDispatcher>& t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The identifier component's own object, under that identifier.
    void AddStartPoint(TaskBasedGameplayFramework::CoreModule::ObjectIdentifier* identifier);
    void AddEndPoint(TaskBasedGameplayFramework::CoreModule::ObjectIdentifier* identifier);
    // `point` (or the transform its IProvider<Transform*> gives) under `id`. Without a point or
    // an identifier it logs an error and stores nothing.
    void AddStartPoint(Engine::GameObject* point, IObjectIdentifier* id);
    void AddEndPoint(Engine::GameObject* point, IObjectIdentifier* id);

    void SetUseRawPosition(bool useRawPosition) { _useRawPosition = useRawPosition; }
    void SetAwaitingTray(bool awaitingTray);

    // The first start point and a random end point; then BeginShownHintIdSignal with the start
    // identifier.
    void TransmitRandomPoint();
    // The head of the sequence list's start and end points; then BeginShownHintIdSignal with it.
    // A head that lacks either point logs the empty-sequence warning and transmits nothing.
    void TransmitSequencePoint();
    // The first start point only.
    void TransmitTapPoint();
    // A random start point only.
    void TransmitRandomTapPoint();

    void ShuffleSequencedIdentifier();
    // The start table's keys, then the end table's, in their order: a key of both is listed twice.
    void UpdateSequencedIdentifiers();
    // Empties the sequence list and both tables.
    void ResetToDefault() override;
    // Empties the sequence list and the end points; the start points stay.
    void ResetEndPoints();

    const Detail::HintPointTable& StartPoints() const { return _startPoints; }
    const Detail::HintPointTable& EndPoints() const { return _endPoints; }
    // The identifiers in sequence order; an entry reads empty once its component is destroyed.
    const std::vector<Engine::Ref<IObjectIdentifier>>& SequencedIdentifiers() const {
        return _sequencedIdentifiers;
    }

private:
    void AddPoint(Detail::HintPointTable& table, Engine::GameObject* point, IObjectIdentifier* id);
    void ChooseStoringOperations() { _storesAfterTray = _awaitingTray; }
    static void Store(Detail::HintPointTable& table, IObjectIdentifier& id, Engine::GameObject& point);
    Engine::Async::Task<> StoreAfterTrayAsync(Detail::HintPointTable& table,
                                              Engine::Ref<IObjectIdentifier> id,
                                              Engine::Ref<Engine::GameObject> point);
    Engine::Vector2 PositionOf(const Detail::HintPoint& point) const;
    void Dispatch(const Detail::HintPoint& start, const Detail::HintPoint* end,
                  const Engine::Ref<IObjectIdentifier>* shown);

    void OnShowedTray();
    void OnHidedTray();
    void OnRemoveId(IObjectIdentifier* id);

    Detail::HintPointTable _startPoints{4};
    Detail::HintPointTable _endPoints{4};
    bool _removeByDispatchedIdSignal = false;
    bool _useRawPosition = false;
    bool _awaitingTray = false;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _startPointDispatched;
    CoreFramework::EngineExtensionsModule::InspectorEventExtensions::InspectorVector2Event
        _endPointDispatched;
    Engine::Event<> _removed;
    std::vector<Engine::Ref<IObjectIdentifier>> _sequencedIdentifiers;
    bool _storesAfterTray = false;
    std::optional<Engine::Async::TaskCompletionSource<>> _trayShowedAwaiter;
};

}  // namespace Curova::Tutorial
