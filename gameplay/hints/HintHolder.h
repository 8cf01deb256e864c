#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "gameplay/hints/HintData.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace HintFramework::CoreModule::ActionHint {

// Counts the steps of one hint. While active it hears InvokeSignal of HintActionChannel: a
// dispatch whose identifiers share a value with the hint's takes one step. The first step raises
// _startHint, the steps up to MaxSteps - 1 raise _hintStep, and step MaxSteps raises _endHint and
// completes the hint (with MaxSteps 1 or less the first step only ends it). A completed hint takes
// no more steps until ResetTutorial.
class HintHolder : public Engine::Behaviour {
public:
    static void Reflect(Engine::TypeBuilder<HintHolder>& t);

    // Started and not yet at its last step.
    bool IsRunning() const;
    bool IsCompleted() const { return _isCompleted; }

    void StepComplete(const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData& identifiers);
    void NextStep();
    // Clears the completed mark only: the steps taken stay, so one more step ends the hint again.
    void ResetTutorial() { _isCompleted = false; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // The hint data, or null after logging the authoring fault.
    const Data::HintData* RequireData() const;

    Engine::Ref<Data::HintData> _hintData;
    Engine::Event<> _startHint;
    Engine::Event<> _hintStep;
    Engine::Event<> _endHint;
    int _step = 0;
    bool _isCompleted = false;
};

}  // namespace HintFramework::CoreModule::ActionHint
