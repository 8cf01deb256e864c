/*
 * Collects start and end points of hints, keyed by object identifier, and on request announces one
 * as positions through events and the tutorial channel. Points enter through AddPoint, which lists
 * the identifier at once and stores the point either directly or after waiting for the tray. The
 * Transmit methods choose stored points and leave the announcing to Dispatch. The two point tables
 * and the ordered identifier list are shared state: the list decides which pair
 * TransmitSequencePoint shows, while the other Transmit methods read the tables alone. Tray and
 * removal signals are heard only between OnEnable and OnDisable.
 */
#include "game/common/tutorial/BaseHintPointDispatcher.h"

#include <algorithm>

#include "engine/async/DestroyToken.h"
#include "engine/async/Waits.h"
#include "engine/async/WhenAny.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/signals/Bus.h"
#include "framework/utils_module/ArrayExtension.h"
#include "framework/utils_module/IProvider.h"
#include "game/common/channels/TrayChannel.h"
#include "game/common/channels/TutorialChannel.h"
#include "gameplay/task_based/ObjectIdentifier.h"

namespace Curova::Tutorial {
namespace {

using Messaging::TutorialChannel;
using Quen::SimpleIoC::Modules::Signals::Bus;
using TaskBasedGameplayFramework::CoreModule::ObjectIdentifier;
using Tray::TrayChannel;

// The longest a point waits for the tray. When the time runs out without a signal, the point is
// stored all the same.
constexpr float kTrayWaitSeconds = 2;
constexpr const char* kEmptySequenceWarning = "<size=20>One of hint positions sequence is empty</size>";

TrayChannel& Tray() {
    return Bus::GetChannel<TrayChannel>();
}
TutorialChannel& Tutorial() {
    return Bus::GetChannel<TutorialChannel>();
}

// The object a point stands for: the transform its provider gives, if it has one.
Engine::GameObject* ProvidedObject(Engine::GameObject& point) {
    using TransformProvider = Quen::CoreFramework::UtilsModule::Providers::IProvider<Engine::Transform*>;
    // The provider is optional, and so is its result: without either, the point stands for itself.
    if (auto* provider = point.GetComponent<TransformProvider>()) {
        if (Engine::Transform* provided = provider->Get()) return &provided->gameObject();
    }
    return &point;
}

}  // namespace

void BaseHintPointDispatcher::Reflect(Engine::TypeBuilder<BaseHintPointDispatcher>& t) {
    using Self = BaseHintPointDispatcher;
    // AddStartPoint and AddEndPoint are overloaded, so the casts select the versions taking a
    // single ObjectIdentifier for binding.
    t.Base<IResettableBehaviour>()
        .Field("_removeByDispatchedIdSignal", &Self::_removeByDispatchedIdSignal)
        .Field("_useRawPosition", &Self::_useRawPosition)
        .Field("_awaitingTray", &Self::_awaitingTray)
        .Field("_startPointDispatched", &Self::_startPointDispatched)
        .Field("_endPointDispatched", &Self::_endPointDispatched)
        .Field("_removed", &Self::_removed)
        .Method("AddStartPoint", static_cast<void (Self::*)(ObjectIdentifier*)>(&Self::AddStartPoint))
        .Method("AddEndPoint", static_cast<void (Self::*)(ObjectIdentifier*)>(&Self::AddEndPoint))
        .Method("SetUseRawPosition", &Self::SetUseRawPosition)
        .Method("SetAwaitingTray", &Self::SetAwaitingTray)
        .Method("TransmitRandomPoint", &Self::TransmitRandomPoint)
        .Method("TransmitSequencePoint", &Self::TransmitSequencePoint)
        .Method("TransmitTapPoint", &Self::TransmitTapPoint)
        .Method("TransmitRandomTapPoint", &Self::TransmitRandomTapPoint)
        .Method("ShuffleSequencedIdentifier", &Self::ShuffleSequencedIdentifier)
        .Method("UpdateSequencedIdentifiers", &Self::UpdateSequencedIdentifiers)
        .Method("ResetToDefault", &Self::ResetToDefault)
        .Method("ResetEndPoints", &Self::ResetEndPoints);
}

void BaseHintPointDispatcher::Awake() {
    ChooseStoringOperations();
}

// The listeners added here must match those removed in OnDisable one for one; a new signal needs a
// line in both.
void BaseHintPointDispatcher::OnEnable() {
    Tray().GetSignal<TrayChannel::OnShowedTraySignal>().AddListener(this,
                                                                    &BaseHintPointDispatcher::OnShowedTray);
    Tray().GetSignal<TrayChannel::OnHidedTraySignal>().AddListener(this,
                                                                   &BaseHintPointDispatcher::OnHidedTray);
    Tutorial().GetSignal<TutorialChannel::RemoveIdSignal>().AddListener(this,
                                                                        &BaseHintPointDispatcher::OnRemoveId);
}

// While disabled the component misses tray signals, so a wait still pending then runs until its
// delay ends.
void BaseHintPointDispatcher::OnDisable() {
    Tray().GetSignal<TrayChannel::OnShowedTraySignal>().RemoveListener(
        this, &BaseHintPointDispatcher::OnShowedTray);
    Tray().GetSignal<TrayChannel::OnHidedTraySignal>().RemoveListener(this,
                                                                      &BaseHintPointDispatcher::OnHidedTray);
    Tutorial().GetSignal<TutorialChannel::RemoveIdSignal>().RemoveListener(
        this, &BaseHintPointDispatcher::OnRemoveId);
}

void BaseHintPointDispatcher::AddStartPoint(ObjectIdentifier* identifier) {
    // The object is taken from the identifier only when there is one; a null identifier reaches
    // AddPoint as two nulls and is reported there.
    AddPoint(_startPoints, identifier != nullptr ? &identifier->gameObject() : nullptr, identifier);
}

void BaseHintPointDispatcher::AddEndPoint(ObjectIdentifier* identifier) {
    AddPoint(_endPoints, identifier != nullptr ? &identifier->gameObject() : nullptr, identifier);
}

void BaseHintPointDispatcher::AddStartPoint(Engine::GameObject* point, IObjectIdentifier* id) {
    AddPoint(_startPoints, point, id);
}

void BaseHintPointDispatcher::AddEndPoint(Engine::GameObject* point, IObjectIdentifier* id) {
    AddPoint(_endPoints, point, id);
}

void BaseHintPointDispatcher::SetAwaitingTray(bool awaitingTray) {
    _awaitingTray = awaitingTray;
    // AddPoint looks at _storesAfterTray and not at _awaitingTray, so the choice made in Awake is
    // made again after the flag changes. Waits already running are not affected.
    ChooseStoringOperations();
}

void BaseHintPointDispatcher::AddPoint(Detail::HintPointTable& table, Engine::GameObject* point,
                                       IObjectIdentifier* id) {
    if (point == nullptr || id == nullptr) {
        Engine::Log::Error("[HintPointDispatcher] A hint point needs an object and an object identifier",
                           this);
        return;
    }
    Engine::GameObject* object = ProvidedObject(*point);
    // An identifier usually arrives twice, once for its start and once for its end point, but is
    // listed only the first time. The list thus keeps the order of first arrival.
    const bool listed = std::ranges::any_of(_sequencedIdentifiers,
                                            [id](const auto& listedId) { return listedId.Get() == id; });
    if (!listed) _sequencedIdentifiers.emplace_back(id);
    // The identifier is already listed at this point, even if the storing is put off. Until the
    // wait ends, the list can name an identifier whose point is not yet in the table.
    if (_storesAfterTray) {
        StoreAfterTrayAsync(table, id, object).Forget();
    } else {
        Store(table, *id, *object);
    }
}

void BaseHintPointDispatcher::Store(Detail::HintPointTable& table, IObjectIdentifier& id,
                                    Engine::GameObject& point) {
    const Engine::Vector3 position = point.transform().position();
    // Both the object and its present position are kept, and PositionOf chooses between them when
    // a hint is shown. Only x and y are used.
    table.Set(id, {Engine::Ref<Engine::GameObject>(point), {position.x, position.y}});
}

// Ends cancelled, storing nothing, when the tray hides first or this component is destroyed.
Engine::Async::Task<> BaseHintPointDispatcher::StoreAfterTrayAsync(Detail::HintPointTable& table,
                                                                   Engine::Ref<IObjectIdentifier> id,
                                                                   Engine::Ref<Engine::GameObject> point) {
    // One awaiter serves all points added before the tray shows. It stays after completion, so
    // points added while the tray is still up do not wait again; OnHidedTray discards it.
    if (!_trayShowedAwaiter) _trayShowedAwaiter.emplace();
    Engine::Async::Task<> trayShowed = _trayShowedAwaiter->task();
    co_await Engine::Async::WhenAny(
        std::move(trayShowed),
        Engine::Async::Delay(kTrayWaitSeconds, Engine::Async::GetDestroyCancellationToken(*this)));
    // Up to two seconds may have passed, so the component, the object and the identifier are
    // checked again. The component comes first because table is one of its members.
    if (IsDestroyRequested() || !point || !id) co_return;
    Store(table, *id, *point);
}

Engine::Vector2 BaseHintPointDispatcher::PositionOf(const Detail::HintPoint& point) const {
    const Engine::GameObject* object = point.object.Get();
    // The stored position is used on request or when the object is gone; otherwise the object's
    // current one counts. For a point stored at (1, 2) whose object has moved to (3, 2), the
    // result is (1, 2) with _useRawPosition and (3, 2) without.
    if (_useRawPosition || object == nullptr) return point.position;
    const Engine::Vector3 position = object->transform().position();
    return {position.x, position.y};
}

// Positions and the identifier are taken before any event runs: scene wiring may change the tables.
void BaseHintPointDispatcher::Dispatch(const Detail::HintPoint& start, const Detail::HintPoint* end,
                                       const Engine::Ref<IObjectIdentifier>* shown) {
    const Engine::Vector2 startPosition = PositionOf(start);
    const std::optional<Engine::Vector2> endPosition =
        end != nullptr ? std::optional(PositionOf(*end)) : std::nullopt;
    // A copy, because the caller's reference may point into a table entry that an event handler
    // removes.
    const Engine::Ref<IObjectIdentifier> shownId =
        shown != nullptr ? *shown : Engine::Ref<IObjectIdentifier>();
    // Listeners hear the start first, then the end if there is one, and the tutorial channel last.
    // A null end or shown leaves out its step, which is how the tap hints announce a start
    // position alone.
    _startPointDispatched.Invoke(startPosition);
    if (endPosition) _endPointDispatched.Invoke(*endPosition);
    if (shown != nullptr)
        Tutorial().GetSignal<TutorialChannel::BeginShownHintIdSignal>().Dispatch(shownId.Get());
}

// Only the end point is drawn at random; the start is the entry at index 0, and its identifier is
// the one announced. The two may therefore belong to different identifiers.
void BaseHintPointDispatcher::TransmitRandomPoint() {
    if (_startPoints.Count() == 0 || _endPoints.Count() == 0) {
        Engine::Log::Warning(kEmptySequenceWarning, this);
        return;
    }
    const Detail::HintPointTable::Entry& start = _startPoints.At(0);
    const Detail::HintPoint end = _endPoints.At(Engine::Random::Range(0, _endPoints.Count())).point;
    Dispatch(start.point, &end, &start.key);
}

// Shows the start and end stored under the first listed identifier. The list is not advanced:
// repeated calls show the same pair until the list is shuffled, rebuilt or cleared, or the
// identifier is removed.
void BaseHintPointDispatcher::TransmitSequencePoint() {
    // An empty list gives a null head, which takes the same lookup and check as a listed one.
    const Engine::Ref<IObjectIdentifier> head =
        _sequencedIdentifiers.empty() ? Engine::Ref<IObjectIdentifier>() : _sequencedIdentifiers.front();
    const Detail::HintPoint* start = _startPoints.Find(head.Get());
    const Detail::HintPoint* end = _endPoints.Find(head.Get());
    // Both halves are required, so a head with only a start point, or one still waiting for the
    // tray, ends in the warning.
    if (start == nullptr || end == nullptr) {
        Engine::Log::Warning(kEmptySequenceWarning, this);
        return;
    }
    const Detail::HintPoint endPoint = *end;
    Dispatch(*start, &endPoint, &head);
}

void BaseHintPointDispatcher::TransmitTapPoint() {
    if (_startPoints.Count() == 0) {
        Engine::Log::Warning(kEmptySequenceWarning, this);
        return;
    }
    // The two nulls mean no end event and no identifier signal, so a tap hint is not reported on
    // the tutorial channel.
    Dispatch(_startPoints.At(0).point, nullptr, nullptr);
}

void BaseHintPointDispatcher::TransmitRandomTapPoint() {
    if (_startPoints.Count() == 0) {
        Engine::Log::Warning(kEmptySequenceWarning, this);
        return;
    }
    Dispatch(_startPoints.At(Engine::Random::Range(0, _startPoints.Count())).point, nullptr, nullptr);
}

// Changes only the order of the list, and with it the pair that TransmitSequencePoint shows next;
// the tables stay as they are.
void BaseHintPointDispatcher::ShuffleSequencedIdentifier() {
    Quen::CoreFramework::UtilsModule::Extensions::ArrayExtension::Shuffle(_sequencedIdentifiers);
}

// Rebuilds the list from what is stored now, start points before end points, replacing any arrival
// or shuffled order. Identifiers still waiting for the tray are not in the tables and drop out of
// the list.
void BaseHintPointDispatcher::UpdateSequencedIdentifiers() {
    _sequencedIdentifiers.clear();
    for (const auto* entry : _startPoints.Entries()) _sequencedIdentifiers.push_back(entry->key);
    for (const auto* entry : _endPoints.Entries()) _sequencedIdentifiers.push_back(entry->key);
}

void BaseHintPointDispatcher::ResetToDefault() {
    _sequencedIdentifiers.clear();
    _startPoints.Clear();
    _endPoints.Clear();
}

// The start points stay, but the whole list is cleared with the end points. Adding an end point
// for an identifier lists it again, and it then pairs with the start point kept here.
void BaseHintPointDispatcher::ResetEndPoints() {
    _sequencedIdentifiers.clear();
    _endPoints.Clear();
}

void BaseHintPointDispatcher::OnShowedTray() {
    // Without an awaiter no point is waiting, and the signal is not remembered for later ones.
    if (_trayShowedAwaiter) _trayShowedAwaiter->TrySetResult();
}

void BaseHintPointDispatcher::OnHidedTray() {
    if (!_trayShowedAwaiter) return;
    // Cancelling ends the waits still pending without storing their points. Dropping the awaiter
    // afterwards makes the next added point wait for a new showing of the tray.
    _trayShowedAwaiter->TrySetCanceled();
    _trayShowedAwaiter.reset();
}

void BaseHintPointDispatcher::OnRemoveId(IObjectIdentifier* id) {
    // Removal by signal is opt-in; with the flag off, identifiers and points stay until a reset.
    if (!_removeByDispatchedIdSignal) return;
    const auto listed = std::ranges::find_if(_sequencedIdentifiers,
                                             [id](const auto& listedId) { return listedId.Get() == id; });
    if (listed != _sequencedIdentifiers.end()) _sequencedIdentifiers.erase(listed);
    _startPoints.Remove(id);
    _endPoints.Remove(id);
    // Raised for every signal that passes the flag, even if the identifier was neither listed nor
    // stored here.
    _removed.Invoke();
}

}  // namespace Curova::Tutorial
