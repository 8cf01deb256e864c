/*
 * Tests the position gates through a loaded scene and by direct calls. In the scene, injected
 * touches hit a button's collider, its proxies raise pixel positions, and the gates on a second
 * object ask one shared filter and transferer before recorders note the result. Notes() shows what
 * came through and in which order, while the transferer's counter shows whether a conversion was
 * made at all. The missing-reference test skips input and calls two incomplete gates directly.
 */
#include "gameplay/tap/PositionGate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/LogCapture.h"
#include "framework/filters/ToggledFilter.h"
#include "gameplay/tap/PointerDown.h"
#include "gameplay/tap/PointerUp.h"
#include "gameplay/tap/TapTypes.h"
#include "gameplay/testing/CountingTransferer.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::TapModule {
namespace {

using Gameplay::Testing::CountingTransferer;
using Strings = std::vector<std::string>;

class TapGatesTest : public Gameplay::Testing::SceneFixture {
protected:
    // Scene JSON names the tap types by string, so they are registered before a test loads its
    // scene.
    TapGatesTest() { RegisterTapTypes(Engine::TypeRegistry::Instance()); }

    // A button at the world origin (pixel (960, 540)) whose three proxies feed the press, release
    // and click gates of one object; the gates note "down", "up" and "click".
    void LoadButton() {
        // Builds the JSON for one event listener. It is marked dynamic because the gate methods
        // take the position that the proxy raises.
        const auto call = [](const char* target, const char* method) {
            return std::string(R"([{"target": ")") + target + R"(", "method": ")" + method +
                   R"(", "dynamic": true}])";
        };
        const auto roots =
            Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("down") + "," +
                 RecorderObject("up") + "," + RecorderObject("click") + R"(,
            {"name": "Button", "components": [
              {"type": "Engine.Physics2D.BoxCollider2D"},
              {"type": "CoreFramework.TapModule.Proxies.PointerDownProxy", "_pointerDown": )" +
                 call("#gates/TapModule.PointerDown", "PointingDown") + R"(},
              {"type": "CoreFramework.TapModule.Proxies.PointerUpProxy", "_pointerUp": )" +
                 call("#gates/TapModule.PointerUp", "PointingUp") + R"(},
              {"type": "CoreFramework.TapModule.PointerClickProxy", "_onPointerClick": )" +
                 call("#gates/CoreFramework.TapModule.PointerClick", "ClickedOnPosition") + R"(}]},
            {"id": "gates", "name": "Gates", "components": [
              {"type": "CoreFramework.FiltersModule.ToggledFilter", "_isPermitted": true},
              {"type": "Tests.Gameplay.CountingTransferer"},
              {"type": "TapModule.PointerDown", "_filter": "#gates", "_valueTransferer": "#gates",
               "_pointingDown": )" +
                 NoteCall("down") + R"(},
              {"type": "TapModule.PointerUp", "_filter": "#gates", "_valueTransferer": "#gates",
               "_pointingDown": )" +
                 NoteCall("up") + R"(},
              {"type": "CoreFramework.TapModule.PointerClick", "_filter": "#gates", "_valueTransferer": "#gates",
               "_onClickedOnPosition": )" +
                 NoteCall("click") + "}]}]}");
        // The gates object must stay last in the JSON, because roots.back() is how both components
        // are found.
        _filter = roots.back()->GetComponent<FiltersModule::ToggledFilter>();
        _transferer = roots.back()->GetComponent<CountingTransferer>();
    }

    // Stepping the world lets the touch be handled before the call returns. A test can then change
    // the filter between Press and Release and affect the release alone.
    void Press(Engine::Vector2 pixel) {
        Engine::InputInjector::BeginTouch(1, pixel);
        _world.Step();
    }
    void Release(Engine::Vector2 pixel) {
        Engine::InputInjector::EndTouch(1, pixel);
        _world.Step();
    }

    // Both pointers stay null until LoadButton runs, so a test that builds its own scene must look
    // up its own components.
    FiltersModule::ToggledFilter* _filter = nullptr;
    CountingTransferer* _transferer = nullptr;
};

TEST_F(TapGatesTest, ATapOnTheColliderReachesEveryGateConverted) {
    LoadButton();
    Press({960, 540});
    Release({960, 540});
    // The transferer halves each axis here, so pixel (960, 540) arrives as (480, 270). The release
    // is noted before the click, and three events make three conversions.
    EXPECT_EQ(Notes(), (Strings{"down (480, 270)", "up (480, 270)", "click (480, 270)"}));
    EXPECT_EQ(_transferer->calls, 3);

    // Clearing the notes first means that the empty check below covers the miss alone.
    Notes().clear();
    Press({100, 100});  // beside the button
    Release({100, 100});
    EXPECT_TRUE(Notes().empty());
}

// Zero calls, not just zero notes, proves that the filter is asked before the conversion.
TEST_F(TapGatesTest, ARefusingFilterLeavesTheConverterUntouched) {
    LoadButton();
    _filter->SetCondition(false);
    Press({960, 540});
    Release({960, 540});
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(_transferer->calls, 0);
}

// The press passes while the filter permits. The release then refuses both the up gate and the
// click gate, which leaves one note and one conversion.
TEST_F(TapGatesTest, TheFilterIsAskedForEachEventOnItsOwn) {
    LoadButton();
    Press({960, 540});
    _filter->SetCondition(false);
    Release({960, 540});
    EXPECT_EQ(Notes(), (Strings{"down (480, 270)"}));
    EXPECT_EQ(_transferer->calls, 1);
}

// The press gate lacks a filter and the release gate lacks a transferer, so each error text
// appears once. The filter present on the object permits, so a refusal can't be what keeps the
// notes empty.
TEST_F(TapGatesTest, AGateMissingItsFilterOrConverterReportsItAndRaisesNothing) {
    const auto roots = Load(R"({"objects": [)" + RecorderObject("rec") + R"(,
        {"id": "gate", "name": "Gate", "components": [
          {"type": "CoreFramework.FiltersModule.ToggledFilter", "_isPermitted": true},
          {"type": "Tests.Gameplay.CountingTransferer"},
          {"type": "TapModule.PointerDown", "_valueTransferer": "#gate", "_pointingDown": )" +
                            NoteCall("rec") + R"(},
          {"type": "TapModule.PointerUp", "_filter": "#gate", "_pointingDown": )" +
                            NoteCall("rec") + "}]}]}");
    // Capturing starts after the scene is loaded, so the counts cover just the two direct calls.
    Engine::Testing::LogCapture log;
    roots[1]->GetComponent<::TapModule::PointerDown>()->PointingDown({1, 2});
    roots[1]->GetComponent<::TapModule::PointerUp>()->PointingUp({1, 2});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[PointerDown] No filter to ask"), 1) << log.Dump();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[PointerUp] No value transferer"), 1) << log.Dump();
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(roots[1]->GetComponent<CountingTransferer>()->calls, 0);
}

}  // namespace
}  // namespace CoreFramework::TapModule
