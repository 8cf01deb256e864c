/*
 * Moves a hint from start to end, one step per matching announcement or direct NextStep call. Both
 * routes meet in NextStep, which picks exactly one event to raise from the step count and the
 * data's maximum.
 */
#include "gameplay/hints/HintHolder.h"

#include "engine/core/Log.h"
#include "engine/data/TypeBuilder.h"
#include "engine/events/EventFieldTraits.h"
#include "framework/signals/Bus.h"
#include "gameplay/hints/HintActionChannel.h"

namespace HintFramework::CoreModule::ActionHint {
namespace {

using Messaging::HintActionChannel;
using Quen::SimpleIoC::Modules::Signals::Bus;

HintActionChannel::InvokeSignal& InvokeSignal() {
    return Bus::GetChannel<HintActionChannel>().GetSignal<HintActionChannel::InvokeSignal>();
}

}  // namespace

void HintHolder::Reflect(Engine::TypeBuilder<HintHolder>& t) {
    t.Field("_hintData", &HintHolder::_hintData)
        .Field("_startHint", &HintHolder::_startHint)
        .Field("_hintStep", &HintHolder::_hintStep)
        .Field("_endHint", &HintHolder::_endHint)
        .Method("NextStep", &HintHolder::NextStep)
        .Method("ResetTutorial", &HintHolder::ResetTutorial);
}

void HintHolder::OnEnable() {
    InvokeSignal().AddListener(this, &HintHolder::StepComplete);
}

void HintHolder::OnDisable() {
    InvokeSignal().RemoveListener(this, &HintHolder::StepComplete);
}

// Reads the reference directly, so asking a holder without data gives false and logs nothing. With
// MaxSteps 3 it is true at steps 1 and 2.
bool HintHolder::IsRunning() const {
    const Data::HintData* data = _hintData.Get();
    return data != nullptr && _step > 0 && _step < data->MaxSteps();
}

const Data::HintData* HintHolder::RequireData() const {
    const Data::HintData* data = _hintData.Get();
    if (data == nullptr) Engine::Log::Error("[HintHolder] No hint data", this);
    return data;
}

void HintHolder::StepComplete(
    const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData& identifiers) {
    // Missing data is logged once per announcement, since NextStep is then not reached.
    const Data::HintData* data = RequireData();
    if (data != nullptr && identifiers.Compare(data->HintIdentifier().SelectedIdentifiers())) NextStep();
}

void HintHolder::NextStep() {
    if (_isCompleted) return;
    const Data::HintData* data = RequireData();
    if (data == nullptr) return;
    const int old = _step;
    // Counted before the event is raised, so a _startHint listener already sees the hint running.
    _step = old + 1;
    // The end is tested first: with MaxSteps 1, step 1 ends the hint without a start. With 3, the
    // calls raise start, step and end.
    if (old + 1 >= data->MaxSteps()) {
        _endHint.Invoke();
        _isCompleted = true;
    } else if (old == 0) {
        _startHint.Invoke();
    } else {
        _hintStep.Invoke();
    }
}

}  // namespace HintFramework::CoreModule::ActionHint
