/*
 * Registers the game's signal channels and their signals with the type registry under the dotted
 * names that content uses. One function does it all, with one block per channel: a
 * ChannelRegistration is made for the channel's name and each signal is chained onto it. After it
 * has run, a signal can be found as the channel's name, a plus sign and the signal's short name,
 * and the signal bridges can refer to it from scene data.
 */
#include "game/common/channels/ChannelsTypes.h"

#include "engine/data/TypeRegistry.h"
#include "framework/signals/SignalTypes.h"
#include "game/common/channels/ActivityStepChannel.h"
#include "game/common/channels/AddressableSpawnerChannel.h"
#include "game/common/channels/CameraFocusChannel.h"
#include "game/common/channels/CommonChannel.h"
#include "game/common/channels/DogChannel.h"
#include "game/common/channels/DragAndDropChannel.h"
#include "game/common/channels/GameStatesChannel.h"
#include "game/common/channels/HeroFoxChannel.h"
#include "game/common/channels/HintChannel.h"
#include "game/common/channels/InfinitySpawnerChannel.h"
#include "game/common/channels/MenuChannel.h"
#include "game/common/channels/NeedleChannel.h"
#include "game/common/channels/RubbishBoxChannel.h"
#include "game/common/channels/ScreenParticlesChannel.h"
#include "game/common/channels/SpriteEraserChannel.h"
#include "game/common/channels/StarsParticleChannel.h"
#include "game/common/channels/ThermometerChannel.h"
#include "game/common/channels/TongsChannel.h"
#include "game/common/channels/TrayChannel.h"
#include "game/common/channels/TutorialChannel.h"
#include "game/common/channels/WatchingEyesChannel.h"

namespace Curova::Channels {

using Quen::SimpleIoC::Modules::Signals::ChannelRegistration;

// To add a signal, declare its struct in the channel's header, chain it here and add a row to the
// table in ChannelsTest. The compiler does not compare the quoted name with the type beside it, so
// a mistyped name still builds and fails only when something looks it up. Each block has its own
// scope, so that C can stand for a different channel in each.
void RegisterChannelsTypes(Engine::TypeRegistry& registry) {
    {
        using C = Curova::ThermometerChannel;
        // The name follows the C++ scope with dots for the double colons. ChangeTemperature
        // carries nothing, MoveToPosition a GameObject pointer.
        ChannelRegistration<C>(registry, "Curova.ThermometerChannel")
            .Signal<C::ChangeTemperature>("ChangeTemperature")
            .Signal<C::MoveToPosition>("MoveToPosition");
    }
    {
        using C = Curova::WatchingEyes::Signals::WatchingEyesChannel;
        // The two plain switches carry nothing, while OnWatchSignal carries a Vector2,
        // OnPermittedWatchSignal a bool and OnSetWatchingEyes a pointer.
        ChannelRegistration<C>(registry, "Curova.WatchingEyes.Signals.WatchingEyesChannel")
            .Signal<C::EnableWatchSignal>("EnableWatchSignal")
            .Signal<C::OnWatchSignal>("OnWatchSignal")
            .Signal<C::DisableWatchSignal>("DisableWatchSignal")
            .Signal<C::OnPermittedWatchSignal>("OnPermittedWatchSignal")
            .Signal<C::OnSetWatchingEyes>("OnSetWatchingEyes");
    }
    {
        using C = Curova::Hint::Messaging::HintChannel;
        // Only ResetHintSignal carries a value, a bool. The other eight have the same empty
        // argument list, so a check of arguments alone would not reveal two swapped names among
        // them.
        ChannelRegistration<C>(registry, "Curova.Hint.Messaging.HintChannel")
            .Signal<C::HideSignal>("HideSignal")
            .Signal<C::RestartInactiveTimerSignal>("RestartInactiveTimerSignal")
            .Signal<C::FadeOutSignal>("FadeOutSignal")
            .Signal<C::HiddenSignal>("HiddenSignal")
            .Signal<C::CorrectActionSignal>("CorrectActionSignal")
            .Signal<C::WrongActionSignal>("WrongActionSignal")
            .Signal<C::CorrectItemTouchedSignal>("CorrectItemTouchedSignal")
            .Signal<C::TapOnScreenSignal>("TapOnScreenSignal")
            .Signal<C::ResetHintSignal>("ResetHintSignal");
    }
    {
        using C = Curova::Tutorial::Messaging::TutorialChannel;
        // HintPositionsSet hands over its positions by const reference, so a listener that needs
        // them after the dispatch should keep its own copy.
        ChannelRegistration<C>(registry, "Curova.Tutorial.Messaging.TutorialChannel")
            .Signal<C::RemoveIdSignal>("RemoveIdSignal")
            .Signal<C::BeginShownHintIdSignal>("BeginShownHintIdSignal")
            .Signal<C::TutorialStateSignal>("TutorialStateSignal")
            .Signal<C::InteractiveTouch>("InteractiveTouch")
            .Signal<C::StartInteractiveTimer>("StartInteractiveTimer")
            .Signal<C::StopInteractiveTimer>("StopInteractiveTimer")
            .Signal<C::ShadowItemSignal>("ShadowItemSignal")
            .Signal<C::DeactivateTutorial>("DeactivateTutorial")
            .Signal<C::HintPositionsSet>("HintPositionsSet")
            .Signal<C::HintDurationSequenceSet>("HintDurationSequenceSet");
    }
    {
        using C = Curova::SpriteEraser::Signals::SpriteEraserChannel;
        // ErasingSignal and OnErasingSignal differ by a short prefix but not in use alike: the
        // first carries a Vector2, the second a float.
        ChannelRegistration<C>(registry, "Curova.SpriteEraser.Signals.SpriteEraserChannel")
            .Signal<C::ErasingSignal>("ErasingSignal")
            .Signal<C::OnErasingSignal>("OnErasingSignal")
            .Signal<C::SpriteCompletedEraseSignal>("SpriteCompletedEraseSignal");
    }
    {
        using C = Curova::Particles::StarsParticleChannel;
        // ConfigureSignal passes a pointer to const data, so listeners can read the settings but
        // not change them through it.
        ChannelRegistration<C>(registry, "Curova.Particles.StarsParticleChannel")
            .Signal<C::ConfigureSignal>("ConfigureSignal")
            .Signal<C::PlaySignal>("PlaySignal")
            .Signal<C::OnStoppedSignal>("OnStoppedSignal");
    }
    {
        using C = Curova::Tray::TrayChannel;
        // Scene data refers to signals by these strings, so the spelling, "Hided" included, has to
        // stay the same here and in content.
        ChannelRegistration<C>(registry, "Curova.Tray.TrayChannel")
            .Signal<C::ShowTraySignal>("ShowTraySignal")
            .Signal<C::HideTraySignal>("HideTraySignal")
            .Signal<C::OnShowedTraySignal>("OnShowedTraySignal")
            .Signal<C::OnHidedTraySignal>("OnHidedTraySignal")
            .Signal<C::AttachToTraySignal>("AttachToTraySignal");
    }
    {
        using C = Curova::RubbishBox::RubbishBoxChannel;
        // Has the same show and hide signals as the tray, but they are separate types under
        // another channel name, so dispatching one does not reach listeners of the other.
        ChannelRegistration<C>(registry, "Curova.RubbishBox.RubbishBoxChannel")
            .Signal<C::ShowRubbishBoxSignal>("ShowRubbishBoxSignal")
            .Signal<C::HideRubbishBoxSignal>("HideRubbishBoxSignal")
            .Signal<C::OnShowedRubbishBoxSignal>("OnShowedRubbishBoxSignal")
            .Signal<C::OnHidedRubbishBoxSignal>("OnHidedRubbishBoxSignal")
            .Signal<C::OnThrowInRubbishBoxSignal>("OnThrowInRubbishBoxSignal");
    }
    {
        using C = Curova::InfinitySpawner::InfinitySpawnerChannel;
        // Neither signal says which object is meant; a listener has to know that by itself.
        ChannelRegistration<C>(registry, "Curova.InfinitySpawner.InfinitySpawnerChannel")
            .Signal<C::ActivateSpawnableObjectSignal>("ActivateSpawnableObjectSignal")
            .Signal<C::ActivateFirstObject>("ActivateFirstObject");
    }
    {
        using C = Curova::Messages::AddressableSpawnerChannel;
        // This channel is under Messages, while GameStatesChannel is under Messaging; the two
        // prefixes are easily mixed up in content.
        ChannelRegistration<C>(registry, "Curova.Messages.AddressableSpawnerChannel")
            .Signal<C::SpawnSignal>("SpawnSignal");
    }
    {
        using C = Curova::Menu::Signals::MenuChannel;
        // The bridge tests use ToggleLoadingScreen by its full name, with "bool" as the argument
        // description, so renaming it means changing their scene as well.
        ChannelRegistration<C>(registry, "Curova.Menu.Signals.MenuChannel")
            .Signal<C::IconClicked>("IconClicked")
            .Signal<C::BeginScrollSignal>("BeginScrollSignal")
            .Signal<C::LanguageChanged>("LanguageChanged")
            .Signal<C::ToggleLoadingScreen>("ToggleLoadingScreen");
    }
    {
        using C = Curova::Messaging::GameStatesChannel;
        // All five carry nothing; which state is meant is told by the signal's type alone.
        ChannelRegistration<C>(registry, "Curova.Messaging.GameStatesChannel")
            .Signal<C::StartedSignal>("StartedSignal")
            .Signal<C::RestartedSignal>("RestartedSignal")
            .Signal<C::FinishedSignal>("FinishedSignal")
            .Signal<C::ReturnSignal>("ReturnSignal")
            .Signal<C::NextSignal>("NextSignal");
    }
    {
        using C = Curova::DragAndDrop::DragAndDropChannel;
        // DragBeganSceneObject is the one signal here that names the dragged object;
        // BeginedDragSignal reports a start without saying of what.
        ChannelRegistration<C>(registry, "Curova.DragAndDrop.DragAndDropChannel")
            .Signal<C::TappedSignal>("TappedSignal")
            .Signal<C::BeginedDragSignal>("BeginedDragSignal")
            .Signal<C::DragBeganSceneObject>("DragBeganSceneObject")
            .Signal<C::EndedDragSignal>("EndedDragSignal")
            .Signal<C::DestroySignal>("DestroySignal")
            .Signal<C::DraggedFromTray>("DraggedFromTray")
            .Signal<C::ReturnedToTray>("ReturnedToTray")
            .Signal<C::StartedReturningToTray>("StartedReturningToTray")
            .Signal<C::ForceReturnToTray>("ForceReturnToTray");
    }
    {
        using C = Curova::Common::CommonChannel;
        // Shares the prefix "Curova.Common" with the next channel, so the last part of the name
        // keeps them apart.
        ChannelRegistration<C>(registry, "Curova.Common.CommonChannel")
            .Signal<C::FadeSignal>("FadeSignal")
            .Signal<C::ShowInjectionSpotSignal>("ShowInjectionSpotSignal")
            .Signal<C::HideInjectionSpotSignal>("HideInjectionSpotSignal");
    }
    {
        using C = Curova::Common::ScreenParticlesChannel;
        // Both toggles carry a bool, so swapping their names would not show in the argument types.
        ChannelRegistration<C>(registry, "Curova.Common.ScreenParticlesChannel")
            .Signal<C::ToggleDragParticlesStateSignal>("ToggleDragParticlesStateSignal")
            .Signal<C::ToggleTapParticlesStateSignal>("ToggleTapParticlesStateSignal")
            .Signal<C::SimpleTapSignal>("SimpleTapSignal");
    }
    {
        using C = Curova::CameraFocus::CameraFocusChannel;
        // The order of the two arguments is part of the signal's type: first the Transform
        // pointer, then the float.
        ChannelRegistration<C>(registry, "Curova.CameraFocus.CameraFocusChannel")
            .Signal<C::FocusSignal>("FocusSignal");
    }
    {
        using C = Curova::Dog::DogChannel;
        // The two X-ray signals carry nothing; the four for pieces and stickers carry the
        // GameObject concerned.
        ChannelRegistration<C>(registry, "Curova.Dog.DogChannel")
            .Signal<C::ShowXRay>("ShowXRay")
            .Signal<C::HideXRay>("HideXRay")
            .Signal<C::PieceBeginDrag>("PieceBeginDrag")
            .Signal<C::PieceEndDrag>("PieceEndDrag")
            .Signal<C::StickerEndDrag>("StickerEndDrag")
            .Signal<C::StickerSpawned>("StickerSpawned");
    }
    {
        using C = Curova::CabinetCat::TongsChannel;
        ChannelRegistration<C>(registry, "Curova.CabinetCat.TongsChannel")
            .Signal<C::TakeSplinter>("TakeSplinter");
    }
    {
        using C = Curova::Elephant::NeedleChannel;
        // Three signals without data, so listeners depend on the name being paired with the right
        // type.
        ChannelRegistration<C>(registry, "Curova.Elephant.NeedleChannel")
            .Signal<C::PlayAnimationSignal>("PlayAnimationSignal")
            .Signal<C::SewedSignal>("SewedSignal")
            .Signal<C::PlayWoundAnimationSignal>("PlayWoundAnimationSignal");
    }
    {
        using C = Curova::AnimatorModule::Heroes::Fox::HeroFoxChannel;
        // Nested namespaces appear in full: leaving out "Heroes.Fox" would make a different name
        // that the registry does not find.
        ChannelRegistration<C>(registry, "Curova.AnimatorModule.Heroes.Fox.HeroFoxChannel")
            .Signal<C::ClosedMouthSignal>("ClosedMouthSignal");
    }
    {
        using C = Curova::ActivityStepSystem::ActivityStepChannel;
        // The step signals pass their identifiers by const reference, and the test expects exactly
        // that type; the three action signals carry nothing.
        ChannelRegistration<C>(registry, "Curova.ActivityStepSystem.ActivityStepChannel")
            .Signal<C::ActivityStepStartSignal>("ActivityStepStartSignal")
            .Signal<C::ActivityStepEndSignal>("ActivityStepEndSignal")
            .Signal<C::ActionDoneSignal>("ActionDoneSignal")
            .Signal<C::ActionStartSignal>("ActionStartSignal")
            .Signal<C::ActionCompletedSignal>("ActionCompletedSignal");
    }
}

}  // namespace Curova::Channels
