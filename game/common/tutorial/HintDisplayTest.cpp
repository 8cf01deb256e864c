/*
 * Checks showing, hiding and counting of hints on a small scene written as JSON. The scene's
 * events are wired to recorder objects, so a test calls a handler and compares the notes, in
 * order, with the expected list. Position notes carry the coordinates, which tells the drag hint
 * (1, 2) from the tap hint (3, 4). Where nothing should happen, the tests look for missing notes
 * and, in most cases, for one logged warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/LogCapture.h"
#include "framework/behaviours/Counter.h"
#include "game/common/channels/ChannelsTypes.h"
#include "game/common/tutorial/CountersMaxValueSetter.h"
#include "game/common/tutorial/HideHandler.h"
#include "game/common/tutorial/HintProvider.h"
#include "game/common/tutorial/ShowHandler.h"
#include "game/common/tutorial/TutorialTypes.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/hints/DragHintPositionsSetter.h"
#include "gameplay/hints/TapHintPositionSetter.h"
#include "gameplay/testing/SceneFixture.h"

namespace Curova::Tutorial::Hint {
namespace {

using CoreFramework::CommonBehaviourModule::Counters::Counter;
using Engine::GameObject;

// A hint provider with drag and tap hint objects (their position setters note what they hand
// out), a show handler whose position configuring is noted, a hide handler, and two hint
// counters with their maximum values in data assets.
class HintDisplayTest : public Gameplay::Testing::SceneFixture {
protected:
    HintDisplayTest() {
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // Types are registered before Load because the scene and the assets name them by string.
        Gameplay::RegisterGameplayTypes(registry);
        Channels::RegisterChannelsTypes(registry);
        RegisterTutorialTypes(registry);
        // The two maxima differ, so a counter that was given the other's data would be noticed in
        // the last test.
        _content.Write("shows.asset.json", R"({"$type": "Curova.Hint.Data.HintCounterData", "MaxCount": 2})");
        _content.Write("mistakes.asset.json", R"({"$type": "Curova.Hint.Data.HintCounterData", "MaxCount": 3})");
        const std::string setters = "HintFramework.CoreModule.";
        const std::string hint = "Curova.Tutorial.Hint.";
        // The two Counter components carry ids of their own, since a reference to the object they
        // share could not tell them apart. The provider lists a hide behaviour for Drag alone,
        // which the test of a kind without a behaviour relies on.
        Load(R"({"objects": [)" + RecorderObject("shown") + "," + RecorderObject("configure") + "," + RecorderObject("hidden") + "," +
             RecorderObject("counted") + R"(,
            {"id": "dragHint", "name": "DragHint", "components": [
              {"type": ")" + setters + R"(DragHint.DragHintPositionsSetter", "_startPosition": [1, 2],
               "_startPositionDispatched": )" + NoteCall("shown") + R"(},
              {"type": ")" + hint + R"(ShowDragBehaviour", "_positionSetter": "#dragHint"}]},
            {"id": "tapHint", "name": "TapHint", "components": [
              {"type": ")" + setters + R"(TapHint.TapHintPositionSetter", "_hintPosition": [3, 4],
               "_positionDispatched": )" + NoteCall("shown") + R"(},
              {"type": ")" + hint + R"(ShowTapBehaviour", "_positionSetter": "#tapHint"}]},
            {"id": "hideDrag", "name": "HideDrag", "components": [
              {"type": "CoreFramework.ActionModule.SimpleAction",
               "_actionInvoked": [{"target": "#hidden/Tests.Framework.Recorder", "method": "Note", "arg": "drag"}]},
              {"type": ")" + hint + R"(HideBaseBehaviour", "_hideAction": "#hideDrag"}]},
            {"id": "provider", "name": "Provider", "components": [
              {"type": ")" + hint + R"(HintProvider", "_hideBehavioursSerializable": [{"Type": "Drag", "Behaviour": "#hideDrag"}]},
              {"type": ")" + hint + R"(ShowHandler", "hintProvider": "#provider",
               "_configurePositions": [{"target": "#configure/Tests.Framework.Recorder", "method": "Note"}]},
              {"type": ")" + hint + R"(HideHandler", "hintProvider": "#provider"}]},
            {"id": "counters", "name": "Counters", "components": [
              {"type": "CoreFramework.FiltersModule.DefaultFilter", "_permissionState": true},
              {"id": "shows", "type": "CoreFramework.CommonBehaviourModule.Counters.Counter", "_changerFilter": "#counters",
               "_counted": [{"target": "#counted/Tests.Framework.Recorder", "method": "Note", "arg": "shows"}]},
              {"id": "mistakes", "type": "CoreFramework.CommonBehaviourModule.Counters.Counter", "_changerFilter": "#counters",
               "_counted": [{"target": "#counted/Tests.Framework.Recorder", "method": "Note", "arg": "mistakes"}]},
              {"type": ")" + hint + R"(CountersMaxValueSetter", "_counterContainer": [
                {"Key": "ShowTimes", "Value": {"CounterData": "shows.asset.json", "Counter": "#shows"}},
                {"Key": "WrongActions", "Value": {"CounterData": "mistakes.asset.json", "Counter": "#mistakes"}}]}]}
        ]})");
        _world.Step();
    }
    template <class T>
    static T& On(const char* name) {
        // Looks up by the object's "name", such as "Provider", not by its "id". Neither result is
        // checked, so the object must exist and carry a T.
        return *GameObject::Find(name)->GetComponent<T>();
    }

    // As a member it is constructed before the constructor body loads the scene, and each test has
    // its own, so warning counts do not carry over.
    Engine::Testing::LogCapture _log;
};

TEST_F(HintDisplayTest, AShowConfiguresThePositionsThenShowsThroughTheHintObject) {
    auto& show = On<ShowHandler>("Provider");
    // The hint object is set on the provider first, because the show handler gets its show
    // behaviour from there.
    On<HintProvider>("Provider").ConfigureDefault(GameObject::Find("TapHint"));
    show.Show(HintBehaviourType::None);
    EXPECT_TRUE(Notes().empty()) << "None neither configures nor shows";

    show.ShowTap();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"configure", "shown (3, 4)"}));
    Notes().clear();
    // ShowCurrent is expected to show once before the positions are configured and once after, so
    // the tap position is noted on both sides of "configure".
    show.ShowCurrent();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"shown (3, 4)", "configure", "shown (3, 4)"}));

    Notes().clear();
    // The provider now points at the other hint object; the same show handler must then reach the
    // drag setter and note (1, 2) instead of (3, 4).
    On<HintProvider>("Provider").ConfigureDefault(GameObject::Find("DragHint"));
    show.ShowDrag();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"configure", "shown (1, 2)"})) << "a drag hint shows its start position";
    EXPECT_EQ(show.Current(), HintBehaviourType::Drag);
}

TEST_F(HintDisplayTest, AHintObjectWithoutAShowBehaviourShowsNothing) {
    // HideDrag serves as the hint object here because it carries an action and a hide behaviour
    // but no show behaviour. The "configure" note is still expected, so the lack of a show
    // behaviour must not stop the positions from being configured.
    On<HintProvider>("Provider").ConfigureDefault(GameObject::Find("HideDrag"));
    On<ShowHandler>("Provider").ShowTap();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"configure"}));
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[ShowHandler] The hint provider has no show behaviour"), 1);
}

TEST_F(HintDisplayTest, AHideUsesTheChosenKindAndAKindWithoutABehaviourChangesNothing) {
    auto& provider = On<HintProvider>("Provider");
    auto& hide = On<HideHandler>("Provider");
    // No kind has been chosen yet, so this call must end in the handler's warning and leave the
    // recorder empty.
    hide.HideHint();
    EXPECT_TRUE(Notes().empty());
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[HideHandler] No hide behaviour chosen for the hint"), 1);

    provider.SetDragHideBehaviour();
    // Drag has a behaviour and is chosen; Tap has none, so the second call logs a warning and must
    // keep Drag. The hide that follows proves it, running from the handler through
    // HideBaseBehaviour to the action that notes "drag".
    provider.SetTapHideBehaviour();
    EXPECT_EQ(_log.Count(Engine::LogLevel::Warning, "[HintProvider] No hide behaviour for hint type Tap"), 1);
    hide.HideHint();
    EXPECT_EQ(Notes(), (std::vector<std::string>{"hidden drag"})) << "the drag kind stayed chosen";
}

TEST_F(HintDisplayTest, TheCountersGetTheirMaximaFromTheirData) {
    // The indexes used below follow the order of the components in the scene: 0 is shows, 1 is
    // mistakes.
    auto counters = GameObject::Find("Counters")->GetComponents<Counter>();
    ASSERT_EQ(counters.size(), 2u);
    On<CountersMaxValueSetter>("Counters").SetMaxValues();
    // Round one notes nothing. Round two brings both to 2, which is the maximum of shows only. In
    // round three shows is noted again and mistakes reaches 3, with shows first because it is
    // raised first.
    for (int count = 1; count <= 3; ++count) {
        counters[0]->AddValue(1);
        counters[1]->AddValue(1);
    }
    EXPECT_EQ(Notes(), (std::vector<std::string>{"counted shows", "counted shows", "counted mistakes"}))
        << "shows reach 2 at the second count, mistakes 3 at the third";
}

}  // namespace
}  // namespace Curova::Tutorial::Hint
