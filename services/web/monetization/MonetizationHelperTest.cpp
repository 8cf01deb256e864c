/*
 * Runs the helper, its sound player, a counting popup and the placement proxy in a scene loaded
 * from JSON, against a local backend. The fixture's constructor registers the types and writes the
 * clips and probe settings, which must happen before MakeScene loads the objects that name them.
 * MakeScene then injects the services and steps one frame, after which a test sends page messages,
 * changes reachability or sets backend faults. Results are read from the helper's getters, the
 * audio source, the popup's counter and the log.
 */
#include "services/web/monetization/MonetizationHelper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/net/Reachability.h"
#include "game/shell/services/CurrentInstance.h"
#include "game/shell/services/IConnectionErrorPopup.h"
#include "services/web/monetization/MonetizationTypes.h"
#include "services/web/monetization/SoundPlayer.h"
#include "services/web/plaxi/PlaxiTypes.h"
#include "engine/data/TypeBuilder.h"
#include "services/web/plaxi/PlaxiProxy.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"
#include "tools/backend/FaultPlan.h"
#include "utils/net/ConnectivitySettings.h"

namespace Runtime::Monetization {
namespace {

using Engine::Async::Task;

// Counts the times it is shown.
class CountingPopup : public Engine::Behaviour, public Curova::Shell::IConnectionErrorPopup {
public:
    // Declares the popup interface as a base because the helper's "_connectionError" field, which
    // the scene points at this component, has that type.
    static void Reflect(Engine::TypeBuilder<CountingPopup>& t) { t.Base<Curova::Shell::IConnectionErrorPopup>(); }
    Task<> ShowAsync(Engine::Async::CancellationToken) override {
        // Counted in the call itself, so the number is already right when the connection check
        // returns false, although nobody awaits the popup.
        ++shows;
        return {};
    }
    int shows = 0;
};

// A second of silence as a WAV file.
std::string SilentWav() {
    // One second at 8000 samples per second, with two bytes for each 16-bit mono sample: 16000
    // data bytes.
    const std::uint32_t samples = 8000, rate = 8000, dataBytes = samples * 2;
    std::string wav;
    // Writes the low byte first, as WAV requires: 8000 is 0x1F40 and becomes 40 1F 00 00.
    const auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>(v >> (8 * i))); };
    const auto u16 = [&](std::uint16_t v) { wav.push_back(static_cast<char>(v)); wav.push_back(static_cast<char>(v >> 8)); };
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, so the field holds 16036 here.
    wav += "RIFF"; u32(36 + dataBytes); wav += "WAVE";
    // PCM, one channel, then the sample rate, 16000 bytes per second, 2 bytes per sample frame and
    // 16 bits per sample.
    wav += "fmt "; u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
    wav += "data"; u32(dataBytes);
    wav.append(dataBytes, '\0');
    return wav;
}

// A reference such as "#m/Test.CountingPopup" joins an object's id and a component's type name, so
// these names must match the registered ones. The clip paths must match the files that the fixture
// writes.
constexpr const char* kScene = R"({"objects": [{"id": "m", "name": "Monetization", "components": [
    {"type": "Runtime.Plaxi.PlaxiProxy"},
    {"type": "Test.CountingPopup"},
    {"type": "Engine.Audio.AudioSource"},
    {"type": "Runtime.Monetization.SoundPlayer", "_source": "#m/Engine.Audio.AudioSource",
     "_clips": ["sounds/parents_en.wav", "sounds/parents_de.wav"]},
    {"type": "Runtime.Monetization.MonetizationHelper", "_soundPlayer": "#m/Runtime.Monetization.SoundPlayer",
     "_connectionError": "#m/Test.CountingPopup"}]}]})";

// The helper, its sound player, the popup and the proxy in a scene over the placement services
// of the fixture. The helper probes the local backend's probe.
class MonetizationHelperTest : public Plaxi::Testing::PlaxiServiceFixture {
protected:
    MonetizationHelperTest() {
        Engine::Audio::RegisterAudioTypes(Engine::TypeRegistry::Instance());
        Utils::InternetConnection::RegisterNetTypes(Engine::TypeRegistry::Instance());
        Plaxi::RegisterPlaxiTypes(Engine::TypeRegistry::Instance());
        RegisterMonetizationTypes(Engine::TypeRegistry::Instance());
        // This type exists only in the test, so the fixture registers it itself under the name
        // used in kScene.
        Engine::TypeRegistry::Instance().Register<CountingPopup>("Test.CountingPopup");
        for (const char* clip : {"sounds/parents_en.wav", "sounds/parents_de.wav"})
            Engine::FileSystem::WriteAtomically(_content / clip, SilentWav());
        Engine::FileSystem::WriteAtomically(_content / "settings/Connectivity.asset.json",
                                            R"({"$type": "Utils.InternetConnection.ConnectivitySettings", "probeUrl": ")" +
                                                _backend->ProbeUrl() + R"("})");
    }

    // Loads the scene; `withService` first starts the placement services and injects the scope
    // into the proxy and the helper. Steps the frame of their Start.
    void MakeScene(bool withService = true) {
        if (withService) Start();
        // The content root points at the temporary folder only while the scene loads, which is
        // when the clip paths are resolved.
        Engine::Assets::SetContentRoot(_content.path());
        const std::vector<Engine::GameObject*> roots = run->world.LoadObjects(kScene);
        Engine::Assets::SetContentRoot({});
        proxy = roots[0]->GetComponent<Plaxi::PlaxiProxy>();
        popup = roots[0]->GetComponent<CountingPopup>();
        source = roots[0]->GetComponent<Engine::Audio::AudioSource>();
        player = roots[0]->GetComponent<SoundPlayer>();
        helper = roots[0]->GetComponent<MonetizationHelper>();
        if (withService) {
            Engine::DI::ContainerBuilder builder;
            builder.RegisterInstance(services->plaxi).AsSelf();
            // Registered under the interfaces, because Inject asks for IEventService and
            // IUserAccountService and not for the concrete classes.
            builder.RegisterInstance(services->events).As<Analytics::IEventService>();
            builder.RegisterInstance(services->fakeAccount).As<User::IUserAccountService>();
            _container = builder.Build();
            // Both are injected before the step below: the helper's Start reaches the service
            // through the proxy, and would only warn if the proxy had none.
            proxy->Inject(*_container);
            helper->Inject(*_container);
        }
        run->world.Step();
    }
    std::vector<std::string> NonBannerLines() {
        std::vector<std::string> lines;
        for (const std::string& message : log.messages()) {
            // The prefix is 20 characters long with its last space, so "non banner area set True"
            // leaves "True".
            if (message.starts_with("non banner area set ")) lines.push_back(message.substr(20));
        }
        return lines;
    }
    // Gives "nothing" both for a stopped source and for one without a clip, so a clip left over
    // from an earlier request does not count as playing.
    std::string Playing() const { return source->isPlaying() && source->clip() ? source->clip()->name() : "nothing"; }
    template <class T>
    T Await(Task<T> task) {
        // Steps the world until the task ends, since frames move the waits forward. A timeout is
        // reported as a test failure before the result is taken.
        EXPECT_TRUE(run->world.StepWhile([&] { return !task.IsCompleted(); })) << "the task did not end in time";
        return task.GetResult();
    }

    Engine::Testing::TempFolder _content;
    std::unique_ptr<Engine::DI::Container> _container;
    // Null until MakeScene has run.
    Plaxi::PlaxiProxy* proxy = nullptr;
    CountingPopup* popup = nullptr;
    Engine::Audio::AudioSource* source = nullptr;
    SoundPlayer* player = nullptr;
    MonetizationHelper* helper = nullptr;
};

TEST_F(MonetizationHelperTest, ThePagesBrowserSwitchesTheIdleTimerAndTheBannerInOrder) {
    MakeScene();
    EXPECT_EQ(MonetizationHelper::Instance(), helper);
    EXPECT_EQ(Curova::Shell::CurrentInstance<Curova::Shell::IMonetizationHelper>::Get(), helper);
    // Compares addresses, so it shows that the helper returns the very objects registered in the
    // container.
    EXPECT_EQ(helper->EventService(), &services->events);
    EXPECT_EQ(helper->AccountService(), &services->fakeAccount);

    Page("openBrowser", "null", "");
    EXPECT_TRUE(helper->isInterstitialTimerDisabled());
    EXPECT_EQ(helper->interstitialTimer(), 90.f);
    // Each browser event adds one line, so a handler subscribed twice would show here as a second
    // "True".
    EXPECT_EQ(NonBannerLines(), std::vector<std::string>{"True"});
    Page("close");
    EXPECT_FALSE(helper->isInterstitialTimerDisabled());
    EXPECT_EQ(helper->interstitialTimer(), 90.f);
    EXPECT_EQ(NonBannerLines(), (std::vector<std::string>{"True", "False"}));

    // A helper made later does not take the place of the first.
    Engine::GameObject::Create("Second")->AddComponent<MonetizationHelper>();
    EXPECT_EQ(MonetizationHelper::Instance(), helper);
}

TEST_F(MonetizationHelperTest, TheMenuEmptiesTheCharactersAndStartsTheTimerOnce) {
    MakeScene();
    helper->SetLoadedCharacter("Dog");
    helper->SetLoadedCharacter("Dog");
    // Loading the same character twice keeps both entries, in the order they were loaded.
    EXPECT_EQ(helper->lastLoadedCharacters(), (std::vector<std::string>{"Dog", "Dog"}));
    // Switched off first, so that the later check proves the menu switches it on again.
    helper->ChangeInterstitialTimerActivity(true);
    helper->OnMenuLoaded();
    helper->OnMenuLoaded();
    EXPECT_TRUE(helper->lastLoadedCharacters().empty());
    EXPECT_TRUE(helper->isInterstitialTimerStarted());
    EXPECT_FALSE(helper->isInterstitialTimerDisabled());
    EXPECT_TRUE(helper->CheckingTouch());
    helper->ChangeInterstitialTimerActivity(true);
    helper->ChangeInterstitialTimerActivity(false);
    EXPECT_FALSE(helper->isInterstitialTimerDisabled());
    EXPECT_EQ(helper->interstitialTimer(), 90.f);
}

TEST_F(MonetizationHelperTest, TheParentsVoicePlaysInTheCurrentLanguageOnce) {
    MakeScene();
    struct Case { const char* language; const char* request; const char* plays; } cases[] = {
        {"de", "callParents", "parents_de"},
        {"en", "callParents", "parents_en"},
        {"en", "CallParents", "nothing"},
        {"en", "", "nothing"},
    };
    // The request text is compared exactly, so "CallParents" with a capital C plays nothing
    // although the language has a clip.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.request);
        // Without the stop, the voice of the previous case would still be playing and the next
        // request would be dropped: the "en" case would still read "parents_de".
        source->Stop();
        Engine::Text::Localization::SetCurrentLanguage(c.language);
        Page("playSound", Engine::Text::JsonNode{{"sound", c.request}}.dump());
        EXPECT_EQ(Playing(), c.plays);
    }

    // While the voice plays another request is dropped, whatever its language.
    source->Stop();
    // The last case left the language at "en", which is why the English clip is expected.
    helper->PlayCallParentsSound();
    EXPECT_EQ(Playing(), "parents_en");
    Engine::Text::Localization::SetCurrentLanguage("de");
    helper->PlayCallParentsSound();
    EXPECT_EQ(Playing(), "parents_en");
}

TEST_F(MonetizationHelperTest, OfflineTheConnectionCheckShowsThePopup) {
    MakeScene();
    EXPECT_TRUE(Await(helper->CheckInternetWithPopUp()));
    EXPECT_EQ(popup->shows, 0);
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    // Reachability alone has changed since the successful check above, so the false result and the
    // single popup come from being offline.
    EXPECT_FALSE(Await(helper->CheckInternetWithPopUp()));
    EXPECT_EQ(popup->shows, 1);
}

TEST_F(MonetizationHelperTest, ReadinessWaitsOnlineForTheEndOfThePlacementTestsHoweverTheyEnd) {
    MakeScene();
    SignInAtTheBackend();

    // Online: ready once the sequence has ended.
    auto ready = helper->GetMonetizationAsync({});
    // The helper has started and the device is online, so after these frames the wait for the
    // tests is what holds the task back.
    run->world.StepFrames(20);
    EXPECT_FALSE(ready.IsCompleted()) << "the tests have not run yet";
    Await(services->tests.StartAsync({}));
    Await(ready);
    EXPECT_TRUE(services->tests.AbTestsSyncronized());

    // A cancelled wait ends cancelled.
    Engine::Async::CancellationTokenSource leaving;
    auto cancelled = helper->GetMonetizationAsync(leaving.token());
    // The tests have ended by now, so a wait left alone could complete normally; cancelling before
    // another frame is stepped makes it end cancelled.
    leaving.Cancel();
    run->world.Step();
    EXPECT_TRUE(cancelled.IsCanceled());

    // Offline: ready without the tests.
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    // Passes if the wait ends: offline, the method returns before it asks for the placement
    // service.
    Await(helper->GetMonetizationAsync({}));
}

TEST_F(MonetizationHelperTest, AFailedListOfTestsStillLetsTheGameOn) {
    MakeScene();
    // The backend answers the request for the list of tests with status 500, so the start sequence
    // fails.
    _backend->faults().Set(Backend::Listener::Api, "/v1/abtest", {Backend::FaultKind::Status, 500});
    auto ready = helper->GetMonetizationAsync({});
    auto started = services->tests.StartAsync({});
    // Stepped directly and not through Await, which would take the result of a task that is
    // expected to be faulted.
    ASSERT_TRUE(run->world.StepWhile([&] { return !started.IsCompleted(); }));
    EXPECT_TRUE(started.IsFaulted());
    // Readiness depends on the sequence having ended and not on its success, so this wait
    // completes although the tests are not synchronized.
    Await(ready);
    EXPECT_FALSE(services->tests.AbTestsSyncronized());
}

TEST_F(MonetizationHelperTest, WithoutAPlacementServiceTheHelperAndThePlayerWarnOnceAndListenToNothing) {
    MakeScene(false);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[MonetizationHelper] No placement service"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "[SoundPlayer] No placement service"), 1);
    // Nothing was injected, so the guard pointer is null and the accessor returns null.
    EXPECT_EQ(helper->EventService(), nullptr);
    Engine::Net::Reachability::SetForTesting(Engine::Net::NetworkReachability::NotReachable);
    Await(helper->GetMonetizationAsync({}));
    // Neither component has subscribed, so their OnDestroy must skip the removal; the log check
    // below would show a failure on that path.
    Engine::World::Current().Destroy(&helper->gameObject());
    run->world.Step();
    EXPECT_EQ(log.failureCount(), 0) << log.Dump();
}

}  // namespace
}  // namespace Runtime::Monetization
