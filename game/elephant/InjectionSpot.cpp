/*
 * Fades a set of sprites in or out together after a delay, on a direct call or on a signal. The
 * component listens on the common channel just while it is enabled, and both routes end in Fade,
 * which builds a new tween sequence for each request.
 */
#include "game/elephant/InjectionSpot.h"

#include "engine/data/FieldTraits.h"
#include "engine/data/TypeBuilder.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/CommonChannel.h"

namespace Curova::Elephant {
namespace {

using Common::CommonChannel;
using Quen::SimpleIoC::Modules::Signals::Bus;

template <class Signal>
auto& SignalOf() {
    return Bus::GetChannel<CommonChannel>().GetSignal<Signal>();
}

}  // namespace

void InjectionSpot::Reflect(Engine::TypeBuilder<InjectionSpot>& t) {
    t.Field("_renderers", &InjectionSpot::_renderers)
        .Field("_fadeTime", &InjectionSpot::_fadeTime)
        .Field("_fadeInDelay", &InjectionSpot::_fadeInDelay)
        .Field("_fadeOutDelay", &InjectionSpot::_fadeOutDelay)
        .Method("ShowSpot", &InjectionSpot::ShowSpot)
        .Method("HideSpot", &InjectionSpot::HideSpot);
}

void InjectionSpot::OnEnable() {
    SignalOf<CommonChannel::ShowInjectionSpotSignal>().AddListener(this, &InjectionSpot::ShowSpot);
    SignalOf<CommonChannel::HideInjectionSpotSignal>().AddListener(this, &InjectionSpot::HideSpot);
}

// Mirrors OnEnable pair by pair; a listener left out here would keep answering while the spot is
// disabled.
void InjectionSpot::OnDisable() {
    SignalOf<CommonChannel::ShowInjectionSpotSignal>().RemoveListener(this, &InjectionSpot::ShowSpot);
    SignalOf<CommonChannel::HideInjectionSpotSignal>().RemoveListener(this, &InjectionSpot::HideSpot);
}

// Every sequence belongs to this component, so they die with it.
void InjectionSpot::Fade(float alpha, float delay) {
    Engine::Tween::Sequence sequence = Engine::Tween::NewSequence();
    for (const auto& spot : _renderers) {
        // Inserting at 0 makes the sprites fade side by side rather than in turn. Empty references
        // are skipped.
        if (auto* renderer = spot.Get()) sequence.Insert(0, Engine::Tween::Fade(*renderer, alpha, _fadeTime));
    }
    // Prepended after the inserts, so the delay shifts the whole group: with 0.5 s, a 0.35 s fade
    // ends at 0.85 s.
    sequence.PrependInterval(delay).SetTarget(*this);
    _activeSequence = sequence;
}

}  // namespace Curova::Elephant
