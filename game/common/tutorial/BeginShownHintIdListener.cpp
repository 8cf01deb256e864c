/*
 * Turns the begin-shown signal of the tutorial channel into one of two scene events. Enabling
 * registers OnBeginShown and disabling takes it off again, both through BeginShownSignal, so the
 * two calls address the same signal. Each signal heard raises exactly one of the events.
 */
#include "game/common/tutorial/BeginShownHintIdListener.h"

#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/TutorialChannel.h"
#include "gameplay/task_based/ObjectIdentifier.h"

namespace Curova::Tutorial {
namespace {

using Messaging::TutorialChannel;

auto& BeginShownSignal() {
    return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<TutorialChannel>()
        .GetSignal<TutorialChannel::BeginShownHintIdSignal>();
}

}  // namespace

void BeginShownHintIdListener::Reflect(Engine::TypeBuilder<BeginShownHintIdListener>& t) {
    t.Field("_compareIdentifier", &BeginShownHintIdListener::_compareIdentifier)
        .Field("_onBeginShownEqualId", &BeginShownHintIdListener::_onBeginShownEqualId)
        .Field("_onBeginShownNotEqualId", &BeginShownHintIdListener::_onBeginShownNotEqualId);
}

void BeginShownHintIdListener::OnEnable() {
    BeginShownSignal().AddListener(this, &BeginShownHintIdListener::OnBeginShown);
}

void BeginShownHintIdListener::OnDisable() {
    BeginShownSignal().RemoveListener(this, &BeginShownHintIdListener::OnBeginShown);
}

void BeginShownHintIdListener::OnBeginShown(
    TaskBasedGameplayFramework::CoreModule::IObjectIdentifier* identifier) {
    // Both null checks stand before Compare, since it needs two live identifiers. With numbers 1
    // and 2 to compare by, a shown 2 and 5 raises the equal event, a shown 7 the other.
    auto* compared = _compareIdentifier.Get();
    const bool equal = compared != nullptr && identifier != nullptr &&
                       compared->IdentifiersData().Compare(identifier->Identifiers());
    (equal ? _onBeginShownEqualId : _onBeginShownNotEqualId).Invoke();
}

}  // namespace Curova::Tutorial
