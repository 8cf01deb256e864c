/*
 * Tests the tap gate from injected touch to recorder, and alone without a filter. In the scene,
 * one button object carries the collider, the click proxy, the filter and the gate, so a click
 * travels from the proxy to Tap and, if permitted, on to the recorder.
 */
#include "gameplay/tap/SimpleTap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputInjector.h"
#include "engine/testing/LogCapture.h"
#include "framework/filters/ToggledFilter.h"
#include "gameplay/tap/TapTypes.h"
#include "gameplay/testing/SceneFixture.h"

namespace CoreFramework::TapModule {
namespace {

class SimpleTapTest : public Gameplay::Testing::SceneFixture {
protected:
    SimpleTapTest() { RegisterTapTypes(Engine::TypeRegistry::Instance()); }
};

TEST_F(SimpleTapTest, AClickTapsWhileTheFilterPermits) {
    // The proxy's listener isn't marked dynamic, since Tap takes no argument and the click
    // position is dropped.
    const auto roots = Load(R"({"objects": [)" + PointerSceneObjects() + "," + RecorderObject("tap") + R"(,
        {"id": "button", "name": "Button", "components": [
          {"type": "Engine.Physics2D.BoxCollider2D"},
          {"type": "CoreFramework.TapModule.PointerClickProxy",
           "_onPointerClick": [{"target": "#button/CoreFramework.TapModule.SimpleTap", "method": "Tap"}]},
          {"type": "CoreFramework.FiltersModule.ToggledFilter", "_isPermitted": true},
          {"type": "CoreFramework.TapModule.SimpleTap", "_filter": "#button",
           "_onTap": [{"target": "#tap/Tests.Framework.Recorder", "method": "Note"}]}]}]})");
    // The world is stepped after the touch begins and again after it ends, so the press and the
    // release are handled in separate steps and make a click.
    auto tap = [&] {
        Engine::InputInjector::BeginTouch(1, {960, 540});
        _world.Step();
        Engine::InputInjector::EndTouch(1, {960, 540});
        _world.Step();
    };
    tap();
    roots.back()->GetComponent<FiltersModule::ToggledFilter>()->SetCondition(false);
    tap();
    // Only the first tap leaves a note; the second was refused, so the list still has one entry.
    EXPECT_EQ(Notes(), std::vector<std::string>{"tap"});

    roots.back()->GetComponent<SimpleTap>()->Tap();  // from code, still refused
    EXPECT_EQ(Notes(), std::vector<std::string>{"tap"});
}

TEST_F(SimpleTapTest, WithoutAFilterItReportsItAndRaisesNothing) {
    // A gate added from code starts with no filter reference, which is the case under test.
    auto* tap = Engine::GameObject::Create("Tap")->AddComponent<SimpleTap>();
    Engine::Testing::LogCapture log;
    tap->Tap();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "[SimpleTap] No filter to ask"), 1);
}

}  // namespace
}  // namespace CoreFramework::TapModule
