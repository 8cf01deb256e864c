/*
 * Checks that the game's channels can be reached by the names used in content, and that a signal
 * travels through the bridge components. The first test walks a table of full signal names, looks
 * each one up in the type registry, fetches the signal object for that type and checks its
 * argument types. The other two load a scene with a dispatching bridge, a listening bridge and a
 * recorder, and read what was heard from the recorder's notes. The fixture registers the types
 * first, because both the lookups and the scene depend on them.
 */
#include "game/common/channels/ChannelsTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "framework/signals/Bus.h"
#include "framework/signals/InspectorEventToSignal.h"
#include "framework/signals/SignalTypes.h"
#include "framework/testing/Recorder.h"
#include "game/common/channels/ActivityStepChannel.h"
#include "game/common/channels/CameraFocusChannel.h"
#include "game/common/channels/MenuChannel.h"
#include "game/common/channels/StarsParticleChannel.h"
#include "game/common/channels/TutorialChannel.h"
#include "game/common/channels/WatchingEyesChannel.h"

namespace Curova::Channels {
namespace {

using Quen::SimpleIoC::Modules::Signals::ASignal;
using Quen::SimpleIoC::Modules::Signals::BaseChannel;
using Quen::SimpleIoC::Modules::Signals::Bus;
using Quen::SimpleIoC::Modules::Signals::ISignal;

// Tells whether a signal was declared with exactly these argument types. Each signal struct
// derives from one ASignal instantiation, so the cast succeeds for that one and gives null for
// another: a signal of GameObject* passes Carries<Engine::GameObject*> but not Carries<>.
// References and const count as part of the type.
template <class... Args>
bool Carries(ISignal* signal) {
    return dynamic_cast<ASignal<Args...>*>(signal) != nullptr;
}

// Gives each test its own world and log capture, while the type registry and the recorder's notes
// are reached through static calls.
class ChannelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Quen::SimpleIoC::Modules::Signals::RegisterSignalsTypes(registry);
        Framework::Testing::RegisterTestingTypes(registry);
        RegisterChannelsTypes(registry);
        // The notes are compared as a whole list, so entries from an earlier test would make a
        // later one fail.
        Framework::Testing::Recorder::Notes().clear();
    }

    Engine::Testing::TestWorld _world;
    Engine::Testing::LogCapture _log;
};

// Ties three things together for each signal: the name in the registry, the signal object kept for
// that type, and the arguments its listeners receive. A signal whose arguments change needs its
// row changed too.
TEST_F(ChannelsTest, EverySignalNameResolvesToASignalOfItsArguments) {
    // Rows of one channel must stay next to each other, because the channel count further down
    // merges only neighbouring repeats.
    struct Case {
        const char* name;
        // A plain function pointer, so that checks for different argument lists fit into one
        // array; each row points to its own instantiation of Carries.
        bool (*carries)(ISignal*);
    } cases[] = {
        {"Curova.ThermometerChannel+ChangeTemperature", &Carries<>},
        {"Curova.ThermometerChannel+MoveToPosition", &Carries<Engine::GameObject*>},
        {"Curova.WatchingEyes.Signals.WatchingEyesChannel+EnableWatchSignal", &Carries<>},
        {"Curova.WatchingEyes.Signals.WatchingEyesChannel+OnWatchSignal", &Carries<Engine::Vector2>},
        {"Curova.WatchingEyes.Signals.WatchingEyesChannel+DisableWatchSignal", &Carries<>},
        {"Curova.WatchingEyes.Signals.WatchingEyesChannel+OnPermittedWatchSignal", &Carries<bool>},
        {"Curova.WatchingEyes.Signals.WatchingEyesChannel+OnSetWatchingEyes",
         &Carries<Curova::WatchingEyes::WatchingEyes*>},
        {"Curova.Hint.Messaging.HintChannel+HideSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+RestartInactiveTimerSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+FadeOutSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+HiddenSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+CorrectActionSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+WrongActionSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+CorrectItemTouchedSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+TapOnScreenSignal", &Carries<>},
        {"Curova.Hint.Messaging.HintChannel+ResetHintSignal", &Carries<bool>},
        {"Curova.Tutorial.Messaging.TutorialChannel+RemoveIdSignal",
         &Carries<TaskBasedGameplayFramework::CoreModule::IObjectIdentifier*>},
        {"Curova.Tutorial.Messaging.TutorialChannel+BeginShownHintIdSignal",
         &Carries<TaskBasedGameplayFramework::CoreModule::IObjectIdentifier*>},
        {"Curova.Tutorial.Messaging.TutorialChannel+TutorialStateSignal", &Carries<bool>},
        {"Curova.Tutorial.Messaging.TutorialChannel+InteractiveTouch", &Carries<>},
        {"Curova.Tutorial.Messaging.TutorialChannel+StartInteractiveTimer", &Carries<>},
        {"Curova.Tutorial.Messaging.TutorialChannel+StopInteractiveTimer", &Carries<>},
        {"Curova.Tutorial.Messaging.TutorialChannel+ShadowItemSignal", &Carries<Engine::GameObject*>},
        {"Curova.Tutorial.Messaging.TutorialChannel+DeactivateTutorial", &Carries<>},
        {"Curova.Tutorial.Messaging.TutorialChannel+HintPositionsSet",
         &Carries<const std::vector<Engine::Vector3>&>},
        {"Curova.Tutorial.Messaging.TutorialChannel+HintDurationSequenceSet", &Carries<float>},
        {"Curova.SpriteEraser.Signals.SpriteEraserChannel+ErasingSignal", &Carries<Engine::Vector2>},
        {"Curova.SpriteEraser.Signals.SpriteEraserChannel+OnErasingSignal", &Carries<float>},
        {"Curova.SpriteEraser.Signals.SpriteEraserChannel+SpriteCompletedEraseSignal", &Carries<>},
        {"Curova.Particles.StarsParticleChannel+ConfigureSignal",
         &Carries<const Curova::Particles::Data::CircleShapeParticleData*>},
        {"Curova.Particles.StarsParticleChannel+PlaySignal", &Carries<>},
        {"Curova.Particles.StarsParticleChannel+OnStoppedSignal", &Carries<>},
        {"Curova.Tray.TrayChannel+ShowTraySignal", &Carries<>},
        {"Curova.Tray.TrayChannel+HideTraySignal", &Carries<>},
        {"Curova.Tray.TrayChannel+OnShowedTraySignal", &Carries<>},
        {"Curova.Tray.TrayChannel+OnHidedTraySignal", &Carries<>},
        {"Curova.Tray.TrayChannel+AttachToTraySignal", &Carries<Engine::GameObject*>},
        {"Curova.RubbishBox.RubbishBoxChannel+ShowRubbishBoxSignal", &Carries<>},
        {"Curova.RubbishBox.RubbishBoxChannel+HideRubbishBoxSignal", &Carries<>},
        {"Curova.RubbishBox.RubbishBoxChannel+OnShowedRubbishBoxSignal", &Carries<>},
        {"Curova.RubbishBox.RubbishBoxChannel+OnHidedRubbishBoxSignal", &Carries<>},
        {"Curova.RubbishBox.RubbishBoxChannel+OnThrowInRubbishBoxSignal", &Carries<>},
        {"Curova.InfinitySpawner.InfinitySpawnerChannel+ActivateSpawnableObjectSignal", &Carries<>},
        {"Curova.InfinitySpawner.InfinitySpawnerChannel+ActivateFirstObject", &Carries<>},
        {"Curova.Messages.AddressableSpawnerChannel+SpawnSignal", &Carries<Engine::GameObject*>},
        {"Curova.Menu.Signals.MenuChannel+IconClicked", &Carries<>},
        {"Curova.Menu.Signals.MenuChannel+BeginScrollSignal", &Carries<>},
        {"Curova.Menu.Signals.MenuChannel+LanguageChanged", &Carries<>},
        {"Curova.Menu.Signals.MenuChannel+ToggleLoadingScreen", &Carries<bool>},
        {"Curova.Messaging.GameStatesChannel+StartedSignal", &Carries<>},
        {"Curova.Messaging.GameStatesChannel+RestartedSignal", &Carries<>},
        {"Curova.Messaging.GameStatesChannel+FinishedSignal", &Carries<>},
        {"Curova.Messaging.GameStatesChannel+ReturnSignal", &Carries<>},
        {"Curova.Messaging.GameStatesChannel+NextSignal", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+TappedSignal", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+BeginedDragSignal", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+DragBeganSceneObject", &Carries<Engine::GameObject*>},
        {"Curova.DragAndDrop.DragAndDropChannel+EndedDragSignal", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+DestroySignal", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+DraggedFromTray", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+ReturnedToTray", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+StartedReturningToTray", &Carries<>},
        {"Curova.DragAndDrop.DragAndDropChannel+ForceReturnToTray", &Carries<>},
        {"Curova.Common.CommonChannel+FadeSignal", &Carries<>},
        {"Curova.Common.CommonChannel+ShowInjectionSpotSignal", &Carries<>},
        {"Curova.Common.CommonChannel+HideInjectionSpotSignal", &Carries<>},
        {"Curova.Common.ScreenParticlesChannel+ToggleDragParticlesStateSignal", &Carries<bool>},
        {"Curova.Common.ScreenParticlesChannel+ToggleTapParticlesStateSignal", &Carries<bool>},
        {"Curova.Common.ScreenParticlesChannel+SimpleTapSignal", &Carries<>},
        {"Curova.CameraFocus.CameraFocusChannel+FocusSignal", &Carries<Engine::Transform*, float>},
        {"Curova.Dog.DogChannel+ShowXRay", &Carries<>},
        {"Curova.Dog.DogChannel+HideXRay", &Carries<>},
        {"Curova.Dog.DogChannel+PieceBeginDrag", &Carries<Engine::GameObject*>},
        {"Curova.Dog.DogChannel+PieceEndDrag", &Carries<Engine::GameObject*>},
        {"Curova.Dog.DogChannel+StickerEndDrag", &Carries<Engine::GameObject*>},
        {"Curova.Dog.DogChannel+StickerSpawned", &Carries<Engine::GameObject*>},
        {"Curova.CabinetCat.TongsChannel+TakeSplinter", &Carries<>},
        {"Curova.Elephant.NeedleChannel+PlayAnimationSignal", &Carries<>},
        {"Curova.Elephant.NeedleChannel+SewedSignal", &Carries<>},
        {"Curova.Elephant.NeedleChannel+PlayWoundAnimationSignal", &Carries<>},
        {"Curova.AnimatorModule.Heroes.Fox.HeroFoxChannel+ClosedMouthSignal", &Carries<>},
        {"Curova.ActivityStepSystem.ActivityStepChannel+ActivityStepStartSignal",
         &Carries<const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData&>},
        {"Curova.ActivityStepSystem.ActivityStepChannel+ActivityStepEndSignal",
         &Carries<const TaskBasedGameplayFramework::CoreModule::Data::IdentifiersData&>},
        {"Curova.ActivityStepSystem.ActivityStepChannel+ActionDoneSignal", &Carries<>},
        {"Curova.ActivityStepSystem.ActivityStepChannel+ActionStartSignal", &Carries<>},
        {"Curova.ActivityStepSystem.ActivityStepChannel+ActionCompletedSignal", &Carries<>},
    };
    // Guards against rows lost by accident. It counts the table, not the registry, so a signal
    // registered without a row here goes unnoticed.
    EXPECT_EQ(std::size(cases), 86u);
    const Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // Collects the distinct channel names in table order.
    std::vector<std::string> channels;
    for (const Case& c : cases) {
        // Adds the signal's name to a failure message, which would otherwise point to the same
        // line for all rows.
        SCOPED_TRACE(c.name);
        const Engine::TypeInfo* type = registry.Find(c.name);
        // An assertion rather than an expectation, since the pointer is dereferenced next. A
        // failure ends the whole test, so the remaining rows are not checked.
        ASSERT_NE(type, nullptr);
        // The lookup goes by type information found from a string, not by a C++ type as in
        // Bus::GetChannel and GetSignal.
        ISignal* signal = BaseChannel::signals().Get(*type);
        ASSERT_NE(signal, nullptr);
        EXPECT_TRUE(c.carries(signal));
        // The hash must be the full name, with the channel and the plus sign, not just the
        // signal's short name.
        EXPECT_EQ(signal->Hash(), c.name);
        // Cuts the name before the plus sign: "Curova.Dog.DogChannel+ShowXRay" gives
        // "Curova.Dog.DogChannel".
        const std::string channel = std::string(c.name).substr(0, std::string(c.name).find('+'));
        // Comparing with the last entry is enough while a channel's rows are adjacent; a channel
        // split into two groups would be counted twice.
        if (channels.empty() || channels.back() != channel) channels.push_back(channel);
        // The channel itself has to be registered under its own name, besides its signals.
        EXPECT_NE(registry.Find(channel), nullptr);
    }
    // A new channel raises this number by one, and the row count above by the number of its
    // signals.
    EXPECT_EQ(channels.size(), 21u);
}

// A scene that hears the loading-screen signal through one bridge and dispatches it through another.
constexpr const char* kBridges = R"({"objects": [
    {"id": "meter", "name": "Meter", "components": [{"type": "Tests.Framework.Recorder", "_label": "heard"}]},
    {"id": "ear", "name": "Ear", "components": [{"type": "SimpleIoC.Modules.Signals.SignalToInspectorEvent",
        "_channelDesc": "Curova.Menu.Signals.MenuChannel",
        "_signalDesc": "Curova.Menu.Signals.MenuChannel+ToggleLoadingScreen", "_genericSignalDesc": "bool",
        "_eventWithBooleanData": [{"target": "#meter/Tests.Framework.Recorder", "method": "Note", "dynamic": true}]}]},
    {"id": "mouth", "name": "Mouth", "components": [{"type": "SimpleIoC.Modules.Signals.InspectorEventToSignal",
        "_channelDesc": "Curova.Menu.Signals.MenuChannel",
        "_signalDesc": "Curova.Menu.Signals.MenuChannel+ToggleLoadingScreen"}]}
]})";

// Follows a value both ways into the listening bridge: once from the dispatching component, once
// straight from code through the bus. Both reach the same signal object, so the recorder notes
// them alike and in order.
TEST_F(ChannelsTest, BridgesInContentHearAndDispatchAGameSignal) {
    const auto roots = _world.LoadObjects(kBridges);
    // The roots come in the order of the scene's objects: 0 is the meter, 1 the ear, 2 the mouth.
    auto* mouth = roots[2]->GetComponent<::SimpleIoC::Modules::Signals::InspectorEventToSignal>();
    // The path is mouth, ToggleLoadingScreen, ear, then the recorder's Note, which puts its label
    // "heard" before the value.
    mouth->DispatchSignal(true);
    Bus::GetChannel<Menu::Signals::MenuChannel>()
        .GetSignal<Menu::Signals::MenuChannel::ToggleLoadingScreen>()
        .Dispatch(false);
    EXPECT_EQ(Framework::Testing::Recorder::Notes(), (std::vector<std::string>{"heard true", "heard false"}));
    // Catches problems that a bridge would only log, such as a description it cannot resolve.
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

// Switching a listener off and on must neither lose its subscription nor add a second one. A
// leftover subscription would show up as a doubled note.
TEST_F(ChannelsTest, AReactivatedListenerHearsEachLaterDispatchOnce) {
    const auto roots = _world.LoadObjects(kBridges);
    Engine::GameObject* ear = roots[1];
    // Holds a reference to the signal itself, so the dispatches below do not depend on the mouth
    // bridge.
    auto& toggle = Bus::GetChannel<Menu::Signals::MenuChannel>()
                       .GetSignal<Menu::Signals::MenuChannel::ToggleLoadingScreen>();
    ear->SetActive(false);
    // Sent while the ear is inactive, so this value must be missing from the notes; it is not
    // delivered later either.
    toggle.Dispatch(true);
    ear->SetActive(true);
    // A second off and on cycle, so that subscriptions piling up with each activation would be
    // noticed.
    ear->SetActive(false);
    ear->SetActive(true);
    toggle.Dispatch(false);
    toggle.Dispatch(true);
    // Three dispatches so far, but two notes: the first went unheard, and the other two were heard
    // once each.
    EXPECT_EQ(Framework::Testing::Recorder::Notes(), (std::vector<std::string>{"heard false", "heard true"}));
    _world.world().Destroy(ear);
    // Lets the world take a step after the request to destroy, before the last dispatch is made.
    // The ear pointer is not used from here on.
    _world.Step();
    toggle.Dispatch(false);
    // The count stays at the two notes from before.
    EXPECT_EQ(Framework::Testing::Recorder::Notes().size(), 2u) << "a destroyed listener hears nothing";
}

}  // namespace
}  // namespace Curova::Channels
