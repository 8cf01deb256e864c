/*
 * Moves eye bones towards a watched point and blends their overrides in and out. Watch turns a
 * position into an offset, and StepEyes moves each bone a limited distance towards its rest
 * position plus that offset. EnableWatch and DisableWatch steer the blending through one tween
 * slot per bone, shared by the fade and the move home, so starting either replaces the other.
 * Bones, rest positions and tween slots are parallel lists matched by index.
 */
#include "game/common/eyes/WatchingEyes.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/TypeBuilder.h"
#include "engine/skeleton/BoneOverride.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "framework/signals/Bus.h"
#include "game/common/channels/WatchingEyesChannel.h"
#include "game/common/eyes/WatchingEyesData.h"

namespace Curova::WatchingEyes {
namespace {

using Channel = Signals::WatchingEyesChannel;

Channel& WatchingEyesChannel() { return Quen::SimpleIoC::Modules::Signals::Bus::GetChannel<Channel>(); }

}  // namespace

void WatchingEyes::Reflect(Engine::TypeBuilder<WatchingEyes>& t) {
    t.Base<CoreFramework::CommonBehaviourModule::Resettables::IResettableBehaviour>()
        .Field("_useSignalsForEnable", &WatchingEyes::_useSignalsForEnable)
        .Field("_data", &WatchingEyes::_data)
        .Field("_eyeBones", &WatchingEyes::_eyeBones)
        .Field("_rootWatchingEyes", &WatchingEyes::_rootWatchingEyes)
        .Method("EnableWatch", &WatchingEyes::EnableWatch)
        .Method("DisableWatch", &WatchingEyes::DisableWatch)
        .Method("Watch", &WatchingEyes::Watch)
        .Method("ResetToDefault", &WatchingEyes::ResetToDefault);
}

// Gives each bone an empty slot. This must come before any fade, return or reset, as those index
// the slots without checking the size.
void WatchingEyes::Awake() { _weightTweeners.assign(_eyeBones.size(), Engine::Tween::Tweener()); }

void WatchingEyes::OnEnable() {
    Channel& channel = WatchingEyesChannel();
    channel.GetSignal<Channel::OnWatchSignal>().AddListener(this, &WatchingEyes::Watch);
    channel.GetSignal<Channel::EnableWatchSignal>().AddListener(this, &WatchingEyes::OnEnableWatchSignal);
    channel.GetSignal<Channel::DisableWatchSignal>().AddListener(this, &WatchingEyes::OnDisableWatchSignal);
    // The rest positions are read anew at each enable; OnDisable has put the pupils back by then,
    // so a shifted position is not taken for rest. A missing bone gets a zero entry to keep the
    // indices aligned.
    _originEyes.clear();
    for (const auto& bone : _eyeBones) _originEyes.push_back(bone ? bone->transform().localPosition() : Engine::Vector3::zero);
}

// Starts with every override off and computes the ellipse once, so later changes of scale or data
// do not reach it. Without data both axes stay 0.
void WatchingEyes::Start() {
    for (const auto& bone : _eyeBones) {
        if (!bone) continue;
        bone->SetWeight(0.f);
        bone->SetEnabled(false);
    }
    if (!_data) {
        Engine::Log::Error("[WatchingEyes] No WatchingEyesData: the eyes stay still.", this);
        return;
    }
    const float e = _data->Eccentricity();
    _semiMajorAxisDistance = _data->SemiMajorAxisDistance() * transform().localScale().y;
    // With a distance of 0.275, a y scale of 2 and an eccentricity of 0.6, a is 0.55 and b is 0.55
    // * 0.8 = 0.44.
    _semiMinorAxisDistance = std::sqrt(_semiMajorAxisDistance * _semiMajorAxisDistance * (1.f - e * e));
}

void WatchingEyes::OnDisable() {
    Channel& channel = WatchingEyesChannel();
    channel.GetSignal<Channel::OnWatchSignal>().RemoveListener(this, &WatchingEyes::Watch);
    channel.GetSignal<Channel::EnableWatchSignal>().RemoveListener(this, &WatchingEyes::OnEnableWatchSignal);
    channel.GetSignal<Channel::DisableWatchSignal>().RemoveListener(this, &WatchingEyes::OnDisableWatchSignal);
    for (std::size_t i = 0; i < _eyeBones.size() && i < _originEyes.size(); ++i) {
        if (_eyeBones[i]) _eyeBones[i]->transform().SetLocalPosition(_originEyes[i]);
    }
}

void WatchingEyes::OnEnableWatchSignal() {
    if (_useSignalsForEnable) EnableWatch();
}

void WatchingEyes::OnDisableWatchSignal() {
    if (_useSignalsForEnable) DisableWatch();
}

// The fade replaces whatever is in the slots, so a return home still under way stops and no longer
// pulls against Watch.
void WatchingEyes::EnableWatch() {
    _isAllowedUpdateEyes = true;
    SetBonesEnabled(true);
    FadeWeights(1.f, nullptr);
}

void WatchingEyes::DisableWatch() {
    if (!_data) return;
    // Keeps Watch from moving the bones while the tweens carry them home; it still records the
    // newest offset.
    _isAllowedUpdateEyes = false;
    // The tweens may outlast this component, so the callbacks hold a Ref and check it before use.
    const Engine::Ref<WatchingEyes> self(*this);
    for (std::size_t i = 0; i < _eyeBones.size() && i < _originEyes.size(); ++i) {
        _weightTweeners[i].Kill();
        Engine::Skeletal::BoneOverride* bone = _eyeBones[i].Get();
        if (bone == nullptr) continue;
        _weightTweeners[i] = Engine::Tween::LocalMove(bone->transform(), _originEyes[i], _data->Duration())
                                 .SetEase(Engine::Tween::Ease::InOutSine)
                                 .OnComplete([self] {
                                     if (WatchingEyes* eyes = self.Get()) eyes->FadeWeights(0.f, [self] {
                                         if (WatchingEyes* faded = self.Get()) faded->OnFadedOut();
                                     });
                                 });
    }
}

// Reached once the weights are down, with the default duration about 0.5 s of return plus 0.5 s of
// fade after DisableWatch. It lets Watch move the bones again and takes one step towards the last
// offset before switching the overrides off. It runs for each bone whose fade completes, and
// repeating it leaves the same flags.
void WatchingEyes::OnFadedOut() {
    _isAllowedUpdateEyes = true;
    StepEyes();
    SetBonesEnabled(false);
}

void WatchingEyes::FadeWeights(float weight, std::function<void()> completed) {
    if (!_data) return;
    for (std::size_t i = 0; i < _eyeBones.size(); ++i) {
        _weightTweeners[i].Kill();
        Engine::Skeletal::BoneOverride* bone = _eyeBones[i].Get();
        if (bone == nullptr) continue;
        const Engine::Ref<Engine::Skeletal::BoneOverride> target(*bone);
        // The tween reads its start from the bone's present weight, so a fade cut short at 0.4
        // goes on from 0.4 without a jump.
        _weightTweeners[i] = Engine::Tween::To([target] { return target ? target->weight() : 0.f; },
                                               [target](float value) {
                                                   if (target) target->SetWeight(value);
                                               },
                                               weight, _data->Duration())
                                 .SetEase(Engine::Tween::Ease::InOutSine)
                                 .SetTarget(*bone);
        if (completed) _weightTweeners[i].OnComplete(completed);
    }
}

void WatchingEyes::Watch(Engine::Vector2 position) {
    const Engine::Vector3 root = _rootWatchingEyes ? _rootWatchingEyes->position() : transform().position();
    Engine::Vector3 direction(position.x - root.x, position.y - root.y, 0.f - root.z);
    const float length = direction.magnitude();
    // Only longer vectors are cut to length 1, so a point closer than one unit gives a smaller
    // offset. From a root at the origin, (3, 4) becomes (0.6, 0.8), and with both axes at 0.275
    // the offset is (0.165, 0.22). The root's z counts towards the length as well.
    if (length > 1.f) direction = direction / length;
    _lastEyesOffset = Engine::Vector3(direction.x * _semiMajorAxisDistance, direction.y * _semiMinorAxisDistance, direction.z);
    if (_isAllowedUpdateEyes) StepEyes();
}

void WatchingEyes::StepEyes() {
    // At speed 10 and a frame of 1/60 s a step is at most about 0.167 units. The pupils advance
    // only when this is called, so they need a stream of Watch calls to reach their goal.
    const float maxStep = (_data ? _data->Speed() : 0.f) * Engine::Time::deltaTime();
    for (std::size_t i = 0; i < _eyeBones.size() && i < _originEyes.size(); ++i) {
        Engine::Skeletal::BoneOverride* bone = _eyeBones[i].Get();
        if (bone == nullptr) continue;
        Engine::Transform& eye = bone->transform();
        eye.SetLocalPosition(Engine::Vector3::MoveTowards(eye.localPosition(), _originEyes[i] + _lastEyesOffset, maxStep));
    }
}

// Leaves the bones' positions, their enabled state and _isAllowedUpdateEyes as they are.
void WatchingEyes::ResetToDefault() {
    for (std::size_t i = 0; i < _eyeBones.size(); ++i) {
        _weightTweeners[i].Kill();
        if (_eyeBones[i]) _eyeBones[i]->SetWeight(0.f);
    }
}

void WatchingEyes::SetBonesEnabled(bool enabled) {
    for (const auto& bone : _eyeBones) {
        if (bone) bone->SetEnabled(enabled);
    }
}

}  // namespace Curova::WatchingEyes
