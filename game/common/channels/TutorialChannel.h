#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "framework/signals/ASignal.h"
#include "framework/signals/BaseChannel.h"

namespace Engine {
class GameObject;
}

namespace TaskBasedGameplayFramework::CoreModule {
class IObjectIdentifier;
}

namespace Curova::Tutorial::Messaging {

class TutorialChannel : public Quen::SimpleIoC::Modules::Signals::BaseChannel {
public:
    // Carries the object whose hint points are dropped.
    struct RemoveIdSignal : Quen::SimpleIoC::Modules::Signals::ASignal<
                                TaskBasedGameplayFramework::CoreModule::IObjectIdentifier*> {};
    // Carries the object whose hint is being shown.
    struct BeginShownHintIdSignal : Quen::SimpleIoC::Modules::Signals::ASignal<
                                        TaskBasedGameplayFramework::CoreModule::IObjectIdentifier*> {};
    struct TutorialStateSignal : Quen::SimpleIoC::Modules::Signals::ASignal<bool> {};
    struct InteractiveTouch : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct StartInteractiveTimer : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct StopInteractiveTimer : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    struct ShadowItemSignal : Quen::SimpleIoC::Modules::Signals::ASignal<Engine::GameObject*> {};
    struct DeactivateTutorial : Quen::SimpleIoC::Modules::Signals::ASignal<> {};
    // Carries the hint's path.
    struct HintPositionsSet
        : Quen::SimpleIoC::Modules::Signals::ASignal<const std::vector<Engine::Vector3>&> {};
    // Carries the seconds the hint takes along its path.
    struct HintDurationSequenceSet : Quen::SimpleIoC::Modules::Signals::ASignal<float> {};
};

}  // namespace Curova::Tutorial::Messaging
