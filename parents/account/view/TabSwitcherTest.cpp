/*
 * Checks the tab switcher in a loaded scene, not in isolation: the fixture registers the component
 * types, loads one JSON scene and keeps its root, and the tests press buttons by path and read
 * back which panels are active and how the labels are coloured. Each test gets its own fixture, so
 * each starts with the main panel active and the account panel inactive. The same scene also
 * serves to check the account panel's enable event and the back button of the log-in form.
 */
#include "parents/account/view/TabSwitcher.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "parents/account/view/AccountTabView.h"
#include "parents/account/view/AccountViewTypes.h"
#include "parents/account/view/LogInView.h"
#include "parents/account/view/TabButtonView.h"

namespace Monetization::Account::View {
namespace {

// Both colours must equal _activeColor and _inactiveColor in the scene below. Neither is white, so
// a label nobody has coloured yet can be told from one the switcher has set.
const Engine::Color kActive{1, 0.5f, 0, 1};
const Engine::Color kInactive{0.5f, 0.5f, 0.5f, 1};

// Two tab buttons with labels over two panels; the account panel holds the tab view and a log-in
// form with its back button. The scene opens the main tab.
constexpr const char* kScene = R"({"objects": [
  {"name": "Screen", "rect": {}, "components": [
     {"type": "Monetization.Account.View.TabSwitcher", "_mainButtonView": "#mainButton/Monetization.Account.View.TabButtonView",
      "_accountButtonView": "#accountButton/Monetization.Account.View.TabButtonView", "_mainTab": "#mainTab",
      "_accountTab": "#accountTab", "_activeColor": [1, 0.5, 0, 1], "_inactiveColor": [0.5, 0.5, 0.5, 1]}],
   "children": [
    {"id": "mainButton", "name": "MainButton", "rect": {}, "components": [{"type": "Engine.UI.Button"},
      {"type": "Monetization.Account.View.TabButtonView", "Type": "Main", "Button": "#mainButton/Engine.UI.Button",
       "Text": "#mainLabel/Engine.UI.Text"}],
     "children": [{"id": "mainLabel", "name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text"}]}]},
    {"id": "accountButton", "name": "AccountButton", "rect": {}, "components": [{"type": "Engine.UI.Button"},
      {"type": "Monetization.Account.View.TabButtonView", "Type": "Account", "Button": "#accountButton/Engine.UI.Button",
       "Text": "#accountLabel/Engine.UI.Text"}],
     "children": [{"id": "accountLabel", "name": "Label", "rect": {}, "components": [{"type": "Engine.UI.Text"}]}]},
    {"id": "mainTab", "name": "MainTab", "rect": {}},
    {"id": "accountTab", "name": "AccountTab", "active": false, "rect": {},
     "components": [{"type": "Monetization.Account.View.AccountTabView"}],
     "children": [
      {"id": "logIn", "name": "LogIn", "rect": {}, "components": [
        {"type": "Monetization.Account.View.LogInView", "BackButton": "#back/Engine.UI.Button"}],
       "children": [{"id": "back", "name": "Back", "rect": {}, "components": [{"type": "Engine.UI.Button"}]}]}]}]}]})";

class TabSwitcherTest : public ::testing::Test {
protected:
    // Types are registered before the load because the scene names its components by registered
    // strings. Object 0 is Screen, the only root, so the paths in the tests start below it.
    TabSwitcherTest() {
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        RegisterAccountViewTypes(Engine::TypeRegistry::Instance());
        _screen = &_world.LoadObjects(kScene).at(0)->transform();
    }

    // The path is relative to Screen and must exist, as the result of the lookup is dereferenced
    // directly.
    Engine::GameObject& Find(const char* path) { return _screen->Find(path)->gameObject(); }
    Engine::UI::Button& ButtonOf(const char* path) { return *Find(path).GetComponent<Engine::UI::Button>(); }
    // Takes the path of the button, not of the label, which is reached through the Text reference
    // of its TabButtonView.
    Engine::Color LabelColor(const char* button) {
        return Find(button).GetComponent<TabButtonView>()->Text->color();
    }

    Engine::Testing::TestWorld _world;
    Engine::Transform* _screen = nullptr;
};

TEST_F(TabSwitcherTest, OpensNoTabByItselfThenEachButtonOpensItsTabAndColoursBothLabels) {
    EXPECT_TRUE(Find("MainTab").activeSelf());
    EXPECT_FALSE(Find("AccountTab").activeSelf());
    EXPECT_EQ(LabelColor("MainButton"), Engine::Color::white) << "no colour set at creation";

    // Each button is pressed twice in a row, so the second press checks that opening an open tab
    // changes nothing. For the first step, mainOpen false expects the main panel inactive, the
    // account panel active, the main label grey and the account label orange.
    struct Step {
        const char* button;
        bool mainOpen;
    } steps[] = {{"AccountButton", false}, {"AccountButton", false}, {"MainButton", true}, {"MainButton", true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(ButtonOf(step.button).Press());
        EXPECT_EQ(Find("MainTab").activeSelf(), step.mainOpen);
        EXPECT_EQ(Find("AccountTab").activeSelf(), !step.mainOpen);
        EXPECT_EQ(LabelColor("MainButton"), step.mainOpen ? kActive : kInactive);
        EXPECT_EQ(LabelColor("AccountButton"), step.mainOpen ? kInactive : kActive);
    }
}

TEST_F(TabSwitcherTest, TheAccountTabViewRaisesOnEnabledEachTimeItOpens) {
    int enabled = 0;
    // Added while the tab is still inactive, so the first opening counts too. The press on the
    // main button closes the tab in between, which makes the second account press a real change:
    // three presses, two openings.
    Find("AccountTab").GetComponent<AccountTabView>()->OnEnabled.AddListener(Engine::Listener<>::Of([&] { ++enabled; }));
    ButtonOf("AccountButton").Press();
    ButtonOf("MainButton").Press();
    ButtonOf("AccountButton").Press();
    EXPECT_EQ(enabled, 2);
}

TEST_F(TabSwitcherTest, TheBackButtonOfAFormHidesTheFormAndNothingElse) {
    // The form is a child of the account tab, which starts inactive, so the tab is opened first.
    ButtonOf("AccountButton").Press();
    Find("AccountTab/LogIn").GetComponent<LogInView>()->Show();
    ASSERT_TRUE(ButtonOf("AccountTab/LogIn/Back").Press());
    EXPECT_FALSE(Find("AccountTab/LogIn").activeSelf());
    EXPECT_TRUE(Find("AccountTab").activeSelf());
    // Showing the form again proves that the back button only hid it and that it can be reused.
    Find("AccountTab/LogIn").GetComponent<LogInView>()->Show();
    EXPECT_TRUE(Find("AccountTab/LogIn").activeSelf());
}

TEST_F(TabSwitcherTest, OnceDestroyedItLeavesTheButtonsAlone) {
    _world.world().Destroy(_screen->gameObject().GetComponent<TabSwitcher>());
    // Lets the world carry out the destruction before the press. The state expected afterwards is
    // the one the scene was loaded with.
    _world.Step();
    ButtonOf("AccountButton").Press();
    EXPECT_TRUE(Find("MainTab").activeSelf());
    EXPECT_FALSE(Find("AccountTab").activeSelf());
}

}  // namespace
}  // namespace Monetization::Account::View
