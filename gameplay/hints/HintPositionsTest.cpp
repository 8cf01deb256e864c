/*
 * Checks the hint position setters and the touch proxy through signals rather than direct calls.
 * The fixture registers the types, then loads a scene whose recorder objects note the events that
 * the components raise. A test dispatches signals on the Bus channels: listeners store the
 * positions, bridges turn show and hide signals into calls of the setters' dispatch methods, and
 * the recorders note the results in call order. The tests compare that list, so both content and
 * order count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "framework/signals/Bus.h"
#include "gameplay/hints/DragHintPositionsSetter.h"
#include "gameplay/hints/HintDragChannel.h"
#include "gameplay/hints/HintTapChannel.h"
#include "gameplay/hints/HintTypes.h"
#include "gameplay/hints/TapHintPositionSetter.h"
#include "gameplay/hints/TouchStatesChannel.h"
#include "gameplay/hints/TouchStatesProxy.h"
#include "gameplay/testing/SceneFixture.h"

namespace HintFramework::CoreModule {
namespace {

using Messaging::HintDragChannel;
using Messaging::HintTapChannel;
using Messaging::TouchStatesChannel;
using Quen::SimpleIoC::Modules::Signals::Bus;
using Strings = std::vector<std::string>;

// Ends in a dot so that names append directly, and must stay equal to the prefix used in
// RegisterHintTypes.
const std::string kNs = "HintFramework.CoreModule.";

// A bridge that calls `method` of `target` whenever the signal `signal` of `channel` is dispatched.
std::string OnSignal(const std::string& channel, const std::string& signal, const std::string& target,
                     const std::string& method) {
    // A signal is described by its channel, a plus sign and its own name: HintTapChannel with
    // ShowSignal gives HintFramework.CoreModule.Messaging.HintTapChannel+ShowSignal.
    const std::string channelName = kNs + "Messaging." + channel;
    return R"({"type": "SimpleIoC.Modules.Signals.SignalToInspectorEvent", "_channelDesc": ")" + channelName +
           R"(", "_signalDesc": ")" + channelName + "+" + signal + R"(", "_genericSignalDesc": "void",
              "_event": [{"target": ")" +
           target + R"(", "method": ")" + method + R"("}]})";
}

// The tap and drag hints' position setters, asked for their positions when the hints show and
// hide (through bridges), and a touch proxy; everything they raise is noted.
class HintPositionsTest : public Gameplay::Testing::SceneFixture {
protected:
    HintPositionsTest() {
        // The scene below names its components by type strings, so these are registered before
        // Load.
        RegisterHintTypes(Engine::TypeRegistry::Instance());
        // A target is a hash, the object's id, a slash and the component's type name; the ids here
        // must match those given to the objects in the scene.
        const std::string tap = "#tap/" + kNs + "TapHint.TapHintPositionSetter";
        const std::string drag = "#drag/" + kNs + "DragHint.DragHintPositionsSetter";
        Load(R"({"objects": [)" + RecorderObject("tap at") + "," + RecorderObject("drag from") + "," +
             RecorderObject("drag to") + "," + RecorderObject("simple") + "," +
             RecorderObject("interactive") + R"(,
            {"id": "tap", "name": "TapHint", "components": [
                {"type": ")" +
             kNs + R"(TapHint.TapHintPositionSetter", "_positionDispatched": )" + NoteCall("tap at") + "}, " +
             OnSignal("HintTapChannel", "ShowSignal", tap, "DispatchPosition") + R"(]},
            {"id": "drag", "name": "DragHint", "components": [
                {"type": ")" +
             kNs + R"(DragHint.DragHintPositionsSetter",
                 "_startPositionDispatched": )" +
             NoteCall("drag from") + R"(,
                 "_endPositionDispatched": )" +
             NoteCall("drag to") + "}, " +
             OnSignal("HintDragChannel", "ShowSignal", drag, "DispatchStartPosition") + "," +
             OnSignal("HintDragChannel", "HideSignal", drag, "DispatchEndPosition") + R"(]},
            {"id": "touch", "name": "Touch", "components": [{"type": ")" +
             kNs + R"(Touching.TouchStatesProxy",
                "_simpleTouched": [{"target": "#simple/Tests.Framework.Recorder", "method": "Note"}],
                "_interactiveTouched": [{"target": "#interactive/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
    }

    static HintTapChannel& Tap() { return Bus::GetChannel<HintTapChannel>(); }
    static HintDragChannel& Drag() { return Bus::GetChannel<HintDragChannel>(); }

    // Being a member, it exists before the constructor's body runs, so it also covers what loading
    // the scene logs.
    Engine::Testing::LogCapture _log;
};

TEST_F(HintPositionsTest, TheTapHintShowsAtTheLatestPositionSent) {
    // Storing a position notes nothing by itself. Both shows that follow note (1.5, -2), since
    // dispatching leaves the stored value in place.
    Tap().GetSignal<HintTapChannel::PositionSetterSignal>().Dispatch({1.5f, -2});
    Tap().GetSignal<HintTapChannel::ShowSignal>().Dispatch();
    Tap().GetSignal<HintTapChannel::ShowSignal>().Dispatch();
    Tap().GetSignal<HintTapChannel::PositionSetterSignal>().Dispatch({3, 4});
    Tap().GetSignal<HintTapChannel::ShowSignal>().Dispatch();
    EXPECT_EQ(Notes(), (Strings{"tap at (1.5, -2)", "tap at (1.5, -2)", "tap at (3, 4)"}));
    EXPECT_EQ(_log.failureCount(), 0) << _log.Dump();
}

TEST_F(HintPositionsTest, TheDragHintRunsBetweenTheLatestPositionsSent) {
    Drag().GetSignal<HintDragChannel::BeginPositionSignal>().Dispatch({-1, 0});
    Drag().GetSignal<HintDragChannel::EndPositionSignal>().Dispatch({2, 1});
    Drag().GetSignal<HintDragChannel::ShowSignal>().Dispatch();
    // HideSignal is bridged to DispatchEndPosition, so each hide notes the end: (2, 1) here, then
    // (5, 5) once a new end was sent. The start is noted once, for the single show.
    Drag().GetSignal<HintDragChannel::HideSignal>().Dispatch();
    Drag().GetSignal<HintDragChannel::EndPositionSignal>().Dispatch({5, 5});
    Drag().GetSignal<HintDragChannel::HideSignal>().Dispatch();
    EXPECT_EQ(Notes(), (Strings{"drag from (-1, 0)", "drag to (2, 1)", "drag to (5, 5)"}));
}

TEST_F(HintPositionsTest, InactiveSettersKeepTheirPositions) {
    Tap().GetSignal<HintTapChannel::PositionSetterSignal>().Dispatch({1, 1});
    Engine::GameObject* hint = Engine::GameObject::Find("TapHint");
    // Deactivation removes the setter's listener, so the (9, 9) sent meanwhile is missed and (1,
    // 1) stays stored. The bridge sits on the same object, which is active again before the show.
    hint->SetActive(false);
    Tap().GetSignal<HintTapChannel::PositionSetterSignal>().Dispatch({9, 9});
    hint->SetActive(true);
    Tap().GetSignal<HintTapChannel::ShowSignal>().Dispatch();
    EXPECT_EQ(Notes(), Strings{"tap at (1, 1)"});
}

TEST_F(HintPositionsTest, TouchesSplitIntoSimpleAndInteractive) {
    auto& touched = Bus::GetChannel<TouchStatesChannel>().GetSignal<TouchStatesChannel::TouchedSignal>();
    touched.Dispatch(false);
    EXPECT_EQ(Notes(), Strings{"simple"});
    touched.Dispatch(true);
    // Notes accumulate within a test, so the first touch is still listed ahead of the second.
    EXPECT_EQ(Notes(), (Strings{"simple", "interactive"}));
}

}  // namespace
}  // namespace HintFramework::CoreModule
