#include "parents/privacy/PrivacyPolicyAlert.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputTypes.h"
#include "engine/net/Reachability.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITypes.h"
#include "parents/privacy/PrivacyTypes.h"
#include "parents/testing/ParentsServicesFixture.h"
#include "services/web/desktop/DesktopTypes.h"
#include "services/web/desktop/MockWebViewConfig.h"
#include "services/web/desktop/MockWebViewHelper.h"
#include "services/web/desktop/MockWebViewMessagingService.h"
#include "services/web/desktop/MockWebViewService.h"

namespace Molarix::UI {
namespace {

using Engine::PlayerPrefs;

// The same two addresses as in kScene, where they are written out again; the offline test compares
// them with what was opened, so both places must change together.
constexpr const char* kTerms = "https://curova.invalid/terms";
constexpr const char* kPolicy = "https://curova.invalid/privacy";

// The alert over a backdrop: its panel with the two links and the accept button, and the two
// in-game documents, hidden.
constexpr const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}], "children": [
    {"id": "alert", "name": "Alert", "rect": {}, "components": [
      {"type": "Molarix.UI.PrivacyPolicyAlert", "content": "#panel", "fade": "#fade/Engine.UI.CanvasGroup",
       "termOfUseView": "#termsView", "privacyPolicyView": "#policyView",
       "_termsOfUseLink": "https://curova.invalid/terms", "_privacyPolicyLink": "https://curova.invalid/privacy"}],
     "children": [
      {"id": "fade", "name": "Fade", "rect": {}, "components": [{"type": "Engine.UI.CanvasGroup"}, {"type": "Engine.UI.Image"}]},
      {"id": "panel", "name": "Panel", "rect": {"sizeDelta": [900, 600]}, "components": [{"type": "Engine.UI.Image"}], "children": [
        {"name": "Terms", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button", "onClick": [
          {"target": "#alert/Molarix.UI.PrivacyPolicyAlert", "method": "OpenTermOfUse"}]}]},
        {"name": "Policy", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button", "onClick": [
          {"target": "#alert/Molarix.UI.PrivacyPolicyAlert", "method": "OpenPrivacyOfPolicy"}]}]},
        {"name": "Accept", "rect": {}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button", "onClick": [
          {"target": "#alert/Molarix.UI.PrivacyPolicyAlert", "method": "SavePrefs"}]}]}]},
      {"id": "termsView", "name": "TermsView", "active": false, "rect": {}},
      {"id": "policyView", "name": "PolicyView", "active": false, "rect": {}}]}]}]})";

// The types are registered in the constructor because LoadObjects resolves the type names in
// kScene through the registry.
class PrivacyPolicyAlertTest : public Parents::Testing::ParentsServicesFixture {
protected:
    PrivacyPolicyAlertTest() {
        Engine::UI::RegisterUITypes(Engine::TypeRegistry::Instance());
        Engine::EventSystems::RegisterInputTypes(Engine::TypeRegistry::Instance());
        RegisterPrivacyTypes(Engine::TypeRegistry::Instance());
    }

    // Loads the alert in the current run and lets its start pass.
    void LoadAlert() {
        // The canvas is the scene's one root object, and the paths below start from it. They
        // follow the object names, not the ids that the references in kScene use.
        Engine::Transform& canvas = run->world.LoadObjects(kScene).at(0)->transform();
        _alert = &canvas.Find("Alert")->gameObject();
        _panel = &canvas.Find("Alert/Panel")->transform();
        _fade = canvas.Find("Alert/Fade")->gameObject().GetComponent<Engine::UI::CanvasGroup>();
        _termsView = &canvas.Find("Alert/TermsView")->gameObject();
        _policyView = &canvas.Find("Alert/PolicyView")->gameObject();
        _accept = canvas.Find("Alert/Panel/Accept")->gameObject().GetComponent<Engine::UI::Button>();
        _terms = canvas.Find("Alert/Panel/Terms")->gameObject().GetComponent<Engine::UI::Button>();
        _policy = canvas.Find("Alert/Panel/Policy")->gameObject().GetComponent<Engine::UI::Button>();
        // One step is enough for Start to run, while the pop-up is still at scale 0, as the first
        // test checks.
        run->world.Step();
    }
    // Exact comparison with 1 works only once both tweens have ended, so callers step 0.3 s first,
    // a little more than the default showDuration of 0.25 s.
    bool Up() const { return _alert->activeSelf() && _panel->localScale().x == 1 && _fade->alpha() == 1; }

    // Set by LoadAlert and owned by the loaded world; after a relaunch they must be found again
    // before use.
    Engine::GameObject* _alert = nullptr;
    Engine::Transform* _panel = nullptr;
    Engine::UI::CanvasGroup* _fade = nullptr;
    Engine::GameObject* _termsView = nullptr;
    Engine::GameObject* _policyView = nullptr;
    Engine::UI::Button* _accept = nullptr;
    Engine::UI::Button* _terms = nullptr;
    Engine::UI::Button* _policy = nullptr;
};

// Four runs over the same preferences: a fresh install, a run that accepts, a run that asks for
// the consent and gets it, and a run with both keys stored.
TEST_F(PrivacyPolicyAlertTest, ItShowsAtEveryStartUntilAcceptedAndThenAsksForConsentOnce) {
    Launch();
    LoadAlert();
    EXPECT_EQ(_panel->localScale().x, 0) << "it pops up from nothing";
    EXPECT_TRUE(helper->isInterstitialTimerDisabled());
    run->world.StepSeconds(0.3f);
    EXPECT_TRUE(Up()) << "a fresh install shows the alert";

    Relaunch();
    LoadAlert();
    run->world.StepSeconds(0.3f);
    EXPECT_TRUE(Up()) << "not accepted yet: it shows again";
    // The key is checked right after the press, with no step between, because SavePrefs writes it
    // before the hide animation begins.
    _accept->Press();
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAlert::TermsAcceptedPrefKey), 1);
    run->world.StepSeconds(0.3f);
    EXPECT_FALSE(_alert->activeSelf());
    EXPECT_FALSE(helper->isInterstitialTimerDisabled()) << "the idle timer is on again";
    // Start is the one place that asks for the consent, and in this run it had already taken the
    // branch that shows the alert.
    EXPECT_TRUE(recording->calls.empty()) << "no consent asked in the run that accepted";

    Relaunch();
    LoadAlert();
    EXPECT_FALSE(_alert->activeSelf());
    EXPECT_EQ(recording->calls, std::vector<std::string>{"ShowConsent"});
    // Ten frames with the consent still open show that the wait goes on polling and stores nothing
    // early, even though the alert object is inactive.
    run->world.StepFrames(10);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAlert::ConsentAcceptedPrefKey), 0) << "the consent is not passed yet";
    recording->consentPassed = true;
    // Leaves the pending wait time to see the changed flag and write the key.
    run->world.StepFrames(2);
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAlert::ConsentAcceptedPrefKey), 1);

    Relaunch();
    LoadAlert();
    EXPECT_FALSE(_alert->activeSelf());
    EXPECT_TRUE(recording->calls.empty()) << "both accepted: the start asks for nothing";
}

// With 2 stored, a check for any non-zero value would hide the alert; the comparison with 1 shows
// it.
TEST_F(PrivacyPolicyAlertTest, OnlyAStoredOneCountsAsAccepted) {
    Launch();
    PlayerPrefs::SetInt(PrivacyPolicyAlert::TermsAcceptedPrefKey, 2);
    LoadAlert();
    run->world.StepSeconds(0.3f);
    EXPECT_TRUE(Up());
}

// Swaps the recording service for the desktop mock, whose consent passes without any user action,
// so two frames after the load are enough for the key to be written.
TEST_F(PrivacyPolicyAlertTest, OnTheDesktopSetTheConsentPassesAtOnce) {
    Launch();
    // Stored before the new run so that its Start skips the alert and goes straight to the
    // consent.
    PlayerPrefs::SetInt(PrivacyPolicyAlert::TermsAcceptedPrefKey, 1);
    NewRun();
    External::WV::Mock::RegisterDesktopTypes(Engine::TypeRegistry::Instance());
    const auto& config = *Engine::Assets::Current().Load<External::WV::Mock::MockWebViewConfig>(External::WV::Mock::MockWebViewConfig::kPath);
    // Built in the order of their dependencies: the messaging service takes the helper, and the
    // service takes both.
    External::WV::Mock::MockWebViewHelper desktopHelper(config);
    External::WV::Mock::MockWebViewMessagingService desktopMessaging(desktopHelper);
    External::WV::Mock::MockWebViewService desktop(desktopHelper, desktopMessaging);
    Launch(&desktop);
    LoadAlert();
    run->world.StepFrames(2);
    EXPECT_FALSE(_alert->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt(PrivacyPolicyAlert::ConsentAcceptedPrefKey), 1);
    // The run was launched with a pointer to the local desktop service, so it is ended here,
    // before the locals are destroyed.
    EndRun();
}

// Covers both branches of OpenLink with the same buttons, by changing the reported reachability
// between the presses.
TEST_F(PrivacyPolicyAlertTest, OfflineTheLinksShowTheInGameDocuments) {
    Launch();
    LoadAlert();
    run->world.StepSeconds(0.3f);
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    _terms->Press();
    EXPECT_TRUE(_termsView->activeSelf());
    // Each link must show its own document, so a mix-up of the two views would fail here.
    EXPECT_FALSE(_policyView->activeSelf());
    _policy->Press();
    EXPECT_TRUE(_policyView->activeSelf());
    EXPECT_TRUE(opener->opened.empty());
    // Mobile data counts as online, since only NotReachable selects the in-game views.
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::ReachableViaCarrierDataNetwork);
    _terms->Press();
    _policy->Press();
    // Exactly two entries, in the order of the presses, so the offline presses added none.
    EXPECT_EQ(opener->opened, (std::vector<std::string>{kTerms, kPolicy}));
}

}  // namespace
}  // namespace Molarix::UI
