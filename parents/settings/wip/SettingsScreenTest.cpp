/*
 * Drives the settings screen in a simulated world through injected touches and checks what reaches
 * the recorded services. The fixture builds a temporary content folder, registers the types and
 * loads a JSON scene into which the game's own gate and chooser prefabs are placed. A test calls
 * Open first and, if it needs the panel, OpenPanel, which passes the gate as a user would. Results
 * are read from the labels, the popup's counter, the recorded banner calls, the event names and
 * the list of opened links. Touch positions are computed from the layout, so the scene's
 * coordinates and the numbers in the tests have to change together.
 */
#include "parents/settings/SettingsScreen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/data/Json.h"
#include "engine/data/ObjectLoader.h"
#include "engine/data/TypeBuilder.h"
#include "engine/delegates/Listener.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputTypes.h"
#include "engine/net/Reachability.h"
#include "engine/text/Localization.h"
#include "engine/text/TextTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITypes.h"
#include "game/shell/services/IConnectionErrorPopup.h"
#include "parents/ParentsTypes.h"
#include "parents/gate/ParentGateScreen.h"
#include "parents/testing/ParentsServicesFixture.h"
#include "services/network/scope/GameServicesProxy.h"
#include "services/network/scope/ScopeTypes.h"
#include "services/web/monetization/MonetizationHelper.h"
#include "services/web/monetization/MonetizationTypes.h"
#include "services/web/monetization/SoundPlayer.h"
#include "services/web/plaxi/PlaxiTypes.h"
#include "utils/net/ConnectivitySettings.h"
#include "utils/net/NetTypes.h"

namespace Molarix::UI {
namespace {

using Engine::Text::Localization;

// Counts the times it is shown.
class CountingPopup : public Engine::Behaviour, public Curova::Shell::IConnectionErrorPopup {
public:
    // Declares the popup interface as a base, because the helper and the screen know this
    // component only as an IConnectionErrorPopup.
    static void Reflect(Engine::TypeBuilder<CountingPopup>& t) { t.Base<Curova::Shell::IConnectionErrorPopup>(); }
    // Returns an empty task at once, so showing the popup takes no world time and the counter is
    // the only trace of it.
    Engine::Async::Task<> ShowAsync(Engine::Async::CancellationToken) override {
        ++shows;
        return {};
    }
    int shows = 0;
};

// A second of silence as a WAV file.
std::string SilentWav() {
    // 8000 samples at 8000 per second make one second; at two bytes each that is 16000 bytes of
    // data.
    const std::uint32_t samples = 8000, rate = 8000, dataBytes = samples * 2;
    std::string wav;
    // WAV numbers are stored with the lowest byte first: 8000 is 0x1F40 and is written as 40 1F 00
    // 00.
    const auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
    const auto u16 = [&](std::uint16_t v) { wav.push_back(static_cast<char>(v)); wav.push_back(static_cast<char>(v >> 8)); };
    // The RIFF size counts all that follows its own field: 36 bytes of headers and 16000 of data
    // give 16036, for a file of 16044 bytes.
    wav += "RIFF"; u32(36 + dataBytes); wav += "WAVE";
    // The format block: uncompressed samples, one channel, 8000 samples and 16000 bytes per
    // second, two bytes per sample, 16 bits. These values have to agree with the sample count
    // above.
    wav += "fmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    wav += "data"; u32(dataBytes);
    // In signed 16-bit samples zero is the middle of the wave, so zero bytes are silence.
    wav.append(dataBytes, '\0');
    return wav;
}

// The services the settings reach (the helper with its voice and popup, the game-services proxy)
// and, over them, the settings button, the game's gate and chooser, and a panel with the labels
// and the seven buttons, in the middle of the 1920 by 1080 screen.
constexpr const char* kScene = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "Engine.EventSystems.EventSystem"}]},
  {"id": "m", "name": "Monetization", "components": [
    {"type": "Test.CountingPopup"}, {"type": "Engine.Audio.AudioSource"},
    {"type": "Runtime.Monetization.SoundPlayer", "_source": "#m/Engine.Audio.AudioSource",
     "_clips": ["sounds/parents_en.wav", "sounds/parents_ru.wav"]},
    {"type": "Runtime.Monetization.MonetizationHelper", "_soundPlayer": "#m/Runtime.Monetization.SoundPlayer",
     "_connectionError": "#m/Test.CountingPopup"},
    {"type": "Runtime.Network.Scope.GameServicesProxy"}]},
  {"id": "canvas", "name": "Canvas", "rect": {}, "components": [{"type": "Engine.UI.Canvas"}, {"type": "Engine.UI.GraphicRaycaster"}],
   "children": [
    {"id": "settingsButton", "name": "SettingsButton", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [200, 200], "anchoredPosition": [120, -120]},
     "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
    {"id": "settings", "name": "Settings", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, "components": [
      {"type": "Molarix.UI.SettingsScreen", "_content": "#panel", "_fadeScreen": "#fade/Engine.UI.CanvasGroup",
       "_parentGateScreen": "@GATE", "_languageChoosePopup": "@CHOOSER",
       "_privacyPolicyUrl": "https://curova.invalid/privacy", "_termsOfUseUrl": "https://curova.invalid/terms",
       "_settingsButton": "#settingsButton/Engine.UI.Button", "_closeButton": "#close/Engine.UI.Button",
       "_languageButton": "#language/Engine.UI.Button", "_contactUsButton": "#contact/Engine.UI.Button",
       "_privacyPolicyButton": "#privacy/Engine.UI.Button", "_termsOfUseButton": "#terms/Engine.UI.Button",
       "_consent": "#consent/Engine.UI.Button", "_version": "#version/Engine.UI.Text", "_versionTerm": "Settings/Version",
       "_yourID": "#id/Engine.UI.Text", "_yourIDTerm": "Parents/AccountId", "_mailConfiguration": "settings/ContactMail.asset.json"}],
     "children": [
      {"id": "fade", "name": "Fade", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       "components": [{"type": "Engine.UI.CanvasGroup", "blocksRaycasts": false}, {"type": "Engine.UI.Image"}]},
      {"id": "panel", "name": "Panel", "active": false, "rect": {"sizeDelta": [1400, 900]}, "components": [{"type": "Engine.UI.Image"}], "children": [
        {"id": "version", "name": "Version", "rect": {"sizeDelta": [600, 80], "anchoredPosition": [0, 380]}, "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]},
        {"id": "id", "name": "Id", "rect": {"sizeDelta": [600, 80], "anchoredPosition": [0, 300]}, "components": [{"type": "Engine.UI.Text", "raycastTarget": false}]},
        {"id": "close", "name": "Close", "rect": {"sizeDelta": [150, 150], "anchoredPosition": [600, 350]}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
        {"id": "language", "name": "Language", "rect": {"sizeDelta": [300, 150], "anchoredPosition": [-450, 0]}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
        {"id": "contact", "name": "Contact", "rect": {"sizeDelta": [300, 150], "anchoredPosition": [-100, 0]}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
        {"id": "privacy", "name": "Privacy", "rect": {"sizeDelta": [300, 150], "anchoredPosition": [250, 0]}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
        {"id": "terms", "name": "Terms", "rect": {"sizeDelta": [300, 150], "anchoredPosition": [-450, -250]}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}]},
        {"id": "consent", "name": "Consent", "rect": {"sizeDelta": [300, 150], "anchoredPosition": [-100, -250]}, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button", "onClick": [
          {"target": "#settings/Molarix.UI.SettingsScreen", "method": "OpenConsent"}]}]}]}]}]}]})";

// Holds one run of the world together with shortcuts into its scene. The constructor prepares
// content, types and overrides, but loads nothing; the scene exists only after Open.
class SettingsScreenTest : public Parents::Testing::ParentsServicesFixture {
protected:
    SettingsScreenTest() {
        // The game's content, with the voice in two languages and a mail of the settings.
        const std::filesystem::path game = Engine::Assets::ContentRoot();
        // The folders are linked, not copied. The targets are made absolute because a relative
        // link would be resolved from the temporary folder. The sounds folder isn't linked, so the
        // clips written next stay out of the game's content.
        for (const char* folder : {"settings", "localization", "prefabs", "sprites"}) {
            std::filesystem::create_directory_symlink(std::filesystem::absolute(game / folder), _content / folder);
        }
        for (const char* clip : {"sounds/parents_en.wav", "sounds/parents_ru.wav"}) Engine::FileSystem::WriteAtomically(_content / clip, SilentWav());
        // The scene names its components by registered type name, so all of these registrations
        // come before the first load.
        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        Engine::UI::RegisterUITypes(registry);
        Engine::EventSystems::RegisterInputTypes(registry);
        Engine::Text::RegisterTextTypes(registry);
        Engine::Audio::RegisterAudioTypes(registry);
        Utils::InternetConnection::RegisterNetTypes(registry);
        Runtime::Plaxi::RegisterPlaxiTypes(registry);
        Runtime::Monetization::RegisterMonetizationTypes(registry);
        Runtime::Network::Scope::RegisterScopeTypes(registry);
        Parents::RegisterParentsTypes(registry);
        // The name must match the "type" string of the popup in kScene.
        registry.Register<CountingPopup>("Test.CountingPopup");
        NewRun();
        // From here on content paths lead into the temporary folder; the links above had to be
        // made while the root still pointed to the game's content.
        Engine::Assets::SetContentRoot(_content.path());
        // The connection check asks the fixture's own backend instead of a public address.
        Utils::InternetConnection::ConnectivitySettings::OverrideProbeUrl(_backend->ProbeUrl());
    }
    // The run ends while the overrides still hold. They are static settings, so they are cleared
    // afterwards to keep them from reaching later tests.
    ~SettingsScreenTest() override {
        EndRun();
        Utils::InternetConnection::ConnectivitySettings::OverrideProbeUrl({});
        Engine::Assets::SetContentRoot({});
    }

    // Launches the run with the scene; `withAccount` injects the account into the game-services
    // proxy as the services scope does.
    void Open(bool withAccount = true) {
        // The language is static state and one test switches it to Russian, so each opening goes
        // back to English, on which the expected labels and the name of the voice clip depend.
        Localization::SetCurrentLanguage("English");
        Launch();
        // Has to be set before the screen starts, since Start reads the consent requirement only
        // once.
        recording->consentRequired = recordingConsentRequired;
        const auto roots = run->world.LoadObjects(Placed(kScene));
        // The roots come in the order of kScene: 0 is the event system, 1 the services, 2 the
        // canvas. An object inserted before them shifts these indices.
        Engine::GameObject& m = *roots.at(1);
        helper = m.GetComponent<Runtime::Monetization::MonetizationHelper>();
        popup = m.GetComponent<CountingPopup>();
        source = m.GetComponent<Engine::Audio::AudioSource>();
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(*plaxi).AsSelf();
        builder.RegisterInstance(services->events).As<Analytics::IEventService>();
        // Left out for the test of a missing account: the proxy is then still in the scene, but
        // has no account to ask.
        if (withAccount) builder.RegisterInstance(services->fakeAccount).As<Runtime::User::IUserAccountService>();
        _scope = builder.Build();
        // Injected by hand before the world first steps, so the services are in place when the
        // screen's Start asks for them.
        helper->Inject(*_scope);
        m.GetComponent<Runtime::Network::Scope::GameServicesProxy>()->Inject(*_scope);
        Engine::Transform& root = roots.at(2)->transform();
        settings = root.Find("Settings")->gameObject().GetComponent<SettingsScreen>();
        panel = &root.Find("Settings/Panel")->gameObject();
        version = root.Find("Settings/Panel/Version")->gameObject().GetComponent<Engine::UI::Text>();
        id = root.Find("Settings/Panel/Id")->gameObject().GetComponent<Engine::UI::Text>();
        consent = &root.Find("Settings/Panel/Consent")->gameObject();
        gate = root.Find("ParentGate")->gameObject().GetComponent<ParentGateScreen>();
        gatePanel = &root.Find("ParentGate/Panel")->gameObject();
        for (int i = 0; i < 4; ++i) {
            answers.push_back(root.Find("ParentGate/Panel/Answer" + std::to_string(i) + "/Label")->gameObject().GetComponent<Engine::UI::Text>());
        }
        sum = root.Find("ParentGate/Panel/Sum")->gameObject().GetComponent<Engine::UI::Text>();
        chooserButtons = &root.Find("LanguageChooser/Panel")->transform();
        // Tests read the labels directly after Open, so the first frame, which fills them, is run
        // here.
        run->world.Step();
    }
    // The scene with the game's gate and chooser prefabs placed in its canvas (before the
    // settings, which refer to them).
    std::string Placed(const std::string& scene) {
        Engine::Json document = Engine::Json::parse(scene);
        // Index 2 is the canvas. Both prefabs go to the end of its children, behind the settings
        // button and the settings object.
        Engine::Json& children = document["objects"][2]["children"];
        for (const char* prefab : {"prefabs/parents/ParentGate.prefab.json", "prefabs/parents/LanguageChooser.prefab.json"}) {
            std::ifstream file(_content / prefab);
            // Only the first object of each prefab file is taken over.
            children.push_back(Engine::Json::parse(file)["objects"][0]);
        }
        std::string text = document.dump();
        // The markers include their quotes, so the whole JSON string is exchanged for a reference
        // by id. Only the first occurrence is replaced, and a marker missing from the scene makes
        // replace throw std::out_of_range.
        for (const auto& [marker, reference] : {std::pair<std::string, std::string>{"\"@GATE\"", "\"#gate/Molarix.UI.ParentGateScreen\""},
                                                {"\"@CHOOSER\"", "\"#chooser/Molarix.UI.LanguageChanger\""}}) {
            text.replace(text.find(marker), marker.size(), reference);
        }
        return text;
    }

    // Press and release each get a frame of their own, so that the input system sees both states.
    // A tap therefore takes two world steps, and its click has been handled on return.
    void Tap(Engine::Vector2 at) {
        Engine::InputInjector::BeginTouch(1, at);
        run->world.Step();
        Engine::InputInjector::EndTouch(1, at);
        run->world.Step();
    }
    // The scene places the button 120 down from the top left corner, while touches count upwards
    // from the bottom: the point is (120, 960).
    static Engine::Vector2 SettingsButton() { return {120, 1080 - 120}; }
    // Centre of the gate's answer button on the screen (the canvas is not scaled here).
    static Engine::Vector2 GateAnswer(int index) { return {960.f - 390 + 260.f * index, 540.f - 170}; }
    // Takes the anchoredPosition of a panel button in kScene and adds the screen's centre: close,
    // at (600, 350), is tapped at (1560, 890).
    static Engine::Vector2 PanelButton(float x, float y) { return {960 + x, 540 + y}; }
    // Works out the sum shown by the gate and returns the index of the button with that number, or
    // -1 if none has it. std::stoi skips leading spaces and stops at the first character that
    // isn't a digit, so "3 + 4 = ?" is read as 3 and 4 and the button labelled 7 is sought.
    int RightAnswer() const {
        const std::string& text = sum->text();
        const std::size_t plus = text.find('+');
        const int right = std::stoi(text.substr(0, plus)) + std::stoi(text.substr(plus + 1));
        for (int i = 0; i < 4; ++i) {
            if (std::stoi(answers[i]->text()) == right) return i;
        }
        return -1;
    }
    // Being active isn't enough: a panel that is still sliding is active too, but has not reached
    // y 0.
    bool Shown(const Engine::GameObject& object) const { return object.activeSelf() && object.transform().localPosition().y == 0; }
    // Opens the panel the way a parent does: the settings button, then the right answer.
    void OpenPanel() {
        // Each half second lets a slide finish, as the answer buttons are at their computed places
        // only when the gate has arrived. A failed ASSERT_TRUE leaves just this helper, and the
        // calling test continues.
        Tap(SettingsButton());
        run->world.StepSeconds(0.5f);
        Tap(GateAnswer(RightAnswer()));
        run->world.StepSeconds(0.5f);
        ASSERT_TRUE(Shown(*panel));
    }
    // Gives the clip's name, or "nothing" when the source is silent, so that a failed expectation
    // prints something readable.
    std::string Playing() const { return source->isPlaying() && source->clip() ? source->clip()->name() : "nothing"; }

    Engine::Testing::TempFolder _content;
    // Set it before Open, which copies it to the recording.
    bool recordingConsentRequired = false;
    // Kept as a member so that the container the services were injected from outlives Open.
    std::unique_ptr<Engine::DI::Container> _scope;
    // The pointers from here on don't own anything: they point into the loaded scene and are null
    // until Open has looked the objects up.
    Runtime::Monetization::MonetizationHelper* helper = nullptr;
    CountingPopup* popup = nullptr;
    Engine::Audio::AudioSource* source = nullptr;
    SettingsScreen* settings = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::UI::Text* version = nullptr;
    Engine::UI::Text* id = nullptr;
    Engine::GameObject* consent = nullptr;
    ParentGateScreen* gate = nullptr;
    Engine::GameObject* gatePanel = nullptr;
    std::vector<Engine::UI::Text*> answers;
    Engine::UI::Text* sum = nullptr;
    Engine::Transform* chooserButtons = nullptr;
};

TEST_F(SettingsScreenTest, TheButtonCallsTheParentsAndOnlyTheRightAnswerOpensThePanel) {
    Open();
    Tap(SettingsButton());
    EXPECT_NE(Playing().find("parents_en"), std::string::npos) << Playing();
    run->world.StepSeconds(0.5f);
    ASSERT_TRUE(Shown(*gatePanel));
    // Picks the button after the right one, wrapping round from 3 to 0.
    Tap(GateAnswer((RightAnswer() + 1) % 4));
    run->world.StepSeconds(0.5f);
    EXPECT_FALSE(gatePanel->activeSelf());
    EXPECT_FALSE(panel->activeSelf()) << "a wrong answer leaves the panel closed";
    // A wrong answer sends no event at all, neither for the settings nor for the gate.
    EXPECT_TRUE(services->events.events.empty());

    source->Stop();
    Tap(SettingsButton());
    run->world.StepSeconds(0.5f);
    Tap(GateAnswer(RightAnswer()));
    run->world.StepSeconds(0.5f);
    EXPECT_TRUE(Shown(*panel));
    // The screen sends its event from inside the Passed handler, so it comes before the gate's
    // own; the expected order fixes this sequence.
    EXPECT_EQ(services->events.Names(), (std::vector<std::string>{"settings_opened", "parent_gate_completed"}));
}

TEST_F(SettingsScreenTest, WhileShownTheBannerIsAwayAndTheIdleTimerOff) {
    Open();
    OpenPanel();
    EXPECT_EQ(recording->calls, (std::vector<std::string>{"BlockBanner(true)", "SetNonBannerArea(true)"}));
    EXPECT_TRUE(helper->isInterstitialTimerDisabled());
    // Drops the calls made on opening, so that only those of the closing are compared below.
    recording->calls.clear();
    Tap(PanelButton(600, 350));  // close
    // Checked directly after the tap, with no time in between: banner and timer come back when the
    // hiding begins, while the panel becomes inactive only once the slide is over.
    EXPECT_EQ(recording->calls, (std::vector<std::string>{"BlockBanner(false)", "SetNonBannerArea(false)"}));
    EXPECT_FALSE(helper->isInterstitialTimerDisabled());
    run->world.StepSeconds(0.5f);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(SettingsScreenTest, TheIdShowsZeroUntilTheAccountKnowsIt) {
    Open();
    EXPECT_EQ(id->text(), "Account id: 0");
    EXPECT_EQ(version->text(), "Version " + Engine::Application::version());
    // The screen is already polling for an id other than 0; two frames are enough for the wait to
    // notice the new one and rewrite the label.
    services->fakeAccount.userId = 4711;
    run->world.StepFrames(2);
    EXPECT_EQ(id->text(), "Account id: 4711");
}

TEST_F(SettingsScreenTest, ALanguageChangeWhileShownRewritesTheVersionAndTheId) {
    Open();
    OpenPanel();
    Tap(PanelButton(-450, 0));  // language
    run->world.StepSeconds(0.5f);
    // The chooser isn't part of kScene: this offset of 130 above the centre follows the layout of
    // its prefab.
    Tap({960.f, 540.f + 130});  // Русский, the chooser's second button
    EXPECT_EQ(Localization::currentLanguageName(), "Russian");
    EXPECT_EQ(version->text(), "Версия " + Engine::Application::version());
    // The account isn't given an id in this test, so the number stays 0 and only the wording
    // around it shows that the label was written again.
    EXPECT_EQ(id->text(), "ID аккаунта: 0");
}

TEST_F(SettingsScreenTest, LinksOpenOnlyOnlineAndOfflineShowTheConnectionPopup) {
    Open();
    // Set before the links are tapped, because the mail request takes the account id at the moment
    // of the tap.
    services->fakeAccount.userId = 12;
    OpenPanel();
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    // Contact mail, privacy policy and terms of use in turn: the mail link is held back offline
    // just like the web pages.
    for (Engine::Vector2 link : {PanelButton(-100, 0), PanelButton(250, 0), PanelButton(-450, -250)}) {
        Tap(link);
        run->world.StepFrames(2);
    }
    EXPECT_EQ(popup->shows, 3);
    EXPECT_TRUE(opener->opened.empty());

    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork);
    // The mail comes last this time, so the entries 0 and 1 are the web pages and entry 2 is the
    // mail.
    for (Engine::Vector2 link : {PanelButton(250, 0), PanelButton(-450, -250), PanelButton(-100, 0)}) {
        const std::size_t before = opener->opened.size();
        Tap(link);
        // An online check needs an answer from the probe, so the world steps until one more link
        // is recorded instead of for a fixed number of frames. Waiting for each link before the
        // next tap also keeps the order of the list certain.
        ASSERT_TRUE(run->world.StepWhile([&] { return opener->opened.size() == before; }));
    }
    ASSERT_EQ(opener->opened.size(), 3u);
    EXPECT_EQ(opener->opened[0], "https://curova.invalid/privacy");
    EXPECT_EQ(opener->opened[1], "https://curova.invalid/terms");
    EXPECT_TRUE(opener->opened[2].starts_with("mailto:")) << opener->opened[2];
    // Spaces are percent-encoded in a mailto link: this is "Account ID 12", with the id set at the
    // start of the test.
    EXPECT_NE(opener->opened[2].find("Account%20ID%2012"), std::string::npos) << opener->opened[2];
    // Still the three from the offline part: no online tap showed the popup.
    EXPECT_EQ(popup->shows, 3);
}

TEST_F(SettingsScreenTest, TheConsentButtonShowsWhereConsentApplies) {
    for (bool required : {false, true}) {
        SCOPED_TRACE(required ? "required" : "not required");
        // A fresh run for each round, since the screen decides about the button only in its Start.
        NewRun();
        recordingConsentRequired = required;
        Open();
        EXPECT_EQ(consent->activeSelf(), required);
        if (required) {
            OpenPanel();
            // Opening the panel records the banner calls, which would otherwise stand before the
            // consent call.
            recording->calls.clear();
            Tap(PanelButton(-100, -250));
            EXPECT_EQ(recording->calls, std::vector<std::string>{"ShowConsentForm"});
        }
    }
}

TEST_F(SettingsScreenTest, WithoutAnAccountTheIdTaskFailsAndIsLogged) {
    Open(false);
    // The id is read before anything is written, so a failed read leaves the label empty instead
    // of showing 0.
    EXPECT_EQ(id->text(), "");
    EXPECT_GE(log.Count(Engine::LogLevel::Exception) + log.Count(Engine::LogLevel::Error), 1) << log.Dump();
    // The failed id task doesn't keep the gate or the panel from working.
    OpenPanel();
}

// The parents' area as a child plays it: the settings button, then seeded taps at random points
// of the screen until the gate has hidden; then the panel, if it opened, is closed again.
TEST_F(SettingsScreenTest, RandomTapsOpenThePanelOnlyAfterARightAnswer) {
    Open();
    int settingsTaps = 0;
    // Adds a counter beside the screen's own handlers, so clicks are counted whether or not they
    // lead to anything.
    settings->gameObject().transform().parent()->Find("SettingsButton")->gameObject().GetComponent<Engine::UI::Button>()->onClick().AddListener(
        Engine::Listener<>::Of([&] { ++settingsTaps; }));
    bool lastAnswer = false;
    int answers = 0;
    // Counts right and wrong answers alike and keeps the latest result for comparison with the
    // panel.
    gate->Passed().Add(Engine::Listener<bool>::Of([&](bool right) {
        lastAnswer = right;
        ++answers;
    }));
    // The fixed seed repeats the same taps on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 taps(41);
    std::uniform_real_distribution<float> x(0.f, 1919.f), y(0.f, 1079.f);
    constexpr int kShows = 2000;
    int opened = 0;
    for (int show = 0; show < kShows; ++show) {
        Tap(SettingsButton());
        const int answersBefore = answers;
        // Ends when the gate has hidden; the limit of 2000 taps keeps a gate that never closes
        // from hanging the test.
        for (int tap = 0; tap < 2000 && gatePanel->activeSelf(); ++tap) {
            // Noted before the tap: an answer may count only while the gate stands in place and
            // hasn't been answered in this show. The assertion below exempts the first show.
            const bool gateTakesAnswers = Shown(*gatePanel) && answers == answersBefore;
            const int before = answers;
            Tap({x(taps), y(taps)});
            if (answers > before) ASSERT_TRUE(gateTakesAnswers || show == 0) << "show " << show << ": an answer while the gate slid";
        }
        run->world.StepSeconds(0.5f);
        // Catches both a second answer taken while the gate leaves and a gate that used up its
        // 2000 taps without one.
        ASSERT_EQ(answers, answersBefore + 1) << "one answer per show";
        ASSERT_EQ(panel->activeSelf(), lastAnswer) << "show " << show;
        if (panel->activeSelf()) {
            ++opened;
            // The panel is closed so that each show starts from the same state, with only the
            // settings button to tap.
            Tap(PanelButton(600, 350));  // close
            run->world.StepSeconds(0.5f);
            ASSERT_FALSE(panel->activeSelf());
        }
    }
    // The loop itself taps the button once per show, 2000 times in all; a random tap that got
    // through to it would push the count above that.
    EXPECT_EQ(settingsTaps, kShows) << "no tap reaches the settings button through the gate's backdrop";
    // One of four answers is right: opens ~ Binomial(2000, 1/4), at most a quarter plus five
    // standard deviations.
    EXPECT_LE(opened, kShows / 4.0 + 5 * std::sqrt(kShows * 0.25 * 0.75));
}

}  // namespace
}  // namespace Molarix::UI
