/*
 * Exercises the scene's proxy as a thin layer over the placement service: which proxy counts as
 * current, what passes through before injection, after it and after the service is disposed, which
 * placements are requested, and the events the proxy raises itself. A test calls Start() first,
 * then makes its proxy and, where the service matters, wires it with Inject. Effects are mostly
 * read from outside, as log lines and as messages sent to the page.
 */
#include "services/web/plaxi/PlaxiProxy.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/di/ContainerBuilder.h"
#include "game/shell/services/CurrentInstance.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"

namespace Runtime::Plaxi {
namespace {

using Engine::Text::JsonNode;

// A proxy of the scene, injected by a scope that holds the placement service and the events.
class PlaxiProxyTest : public Testing::PlaxiServiceFixture {
protected:
    // The proxy lives on its game object and not in the fixture, so the reference is good only
    // until that object is destroyed.
    PlaxiProxy& MakeProxy(const char* name = "Proxy") {
        return *Engine::GameObject::Create(name)->AddComponent<PlaxiProxy>();
    }
    void Inject(PlaxiProxy& proxy) {
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(services->plaxi).AsSelf();
        builder.RegisterInstance(services->events).As<Analytics::IEventService>();
        // Kept in a member so that the container outlives this call. As a member of the derived
        // class it is destroyed before the base fixture's own members.
        _container = builder.Build();
        proxy.Inject(*_container);
    }
    // What reached the web-view service's banner and consent hooks, read from the log lines the
    // placement service writes, and the messages the page got.
    std::vector<std::string> NonBannerLines() {
        std::vector<std::string> lines;
        for (const std::string& message : log.messages()) {
            // The prefix is 20 characters long, so "non banner area set True" yields "True".
            if (message.starts_with("non banner area set ")) lines.push_back(message.substr(20));
        }
        // Reading empties the whole log, so a test that needs other lines must look at them before
        // calling this.
        log.Clear();
        return lines;
    }

    std::unique_ptr<Engine::DI::Container> _container;
};

TEST_F(PlaxiProxyTest, TheLastProxyMadeIsTheInstanceAndTheScenesProxy) {
    Start();
    PlaxiProxy& first = MakeProxy("First");
    EXPECT_EQ(PlaxiProxy::Instance(), &first);
    PlaxiProxy& second = MakeProxy("Second");
    EXPECT_EQ(PlaxiProxy::Instance(), &second);
    EXPECT_EQ(Curova::Shell::CurrentInstance<Curova::Shell::IPlaxiProxy>::Get(), &second);
    // The first proxy is still alive at this point, yet Instance() is expected to become null and
    // not to fall back to it.
    Engine::World::Current().Destroy(&second.gameObject());
    run->world.Step();
    EXPECT_EQ(PlaxiProxy::Instance(), nullptr) << "a weak handle";
}

TEST_F(PlaxiProxyTest, OperationsReachTheServiceOnlyOnceItIsInjectedAndWhileItLives) {
    Start();
    PlaxiProxy& proxy = MakeProxy();
    // Each case gives the "non banner area" values and the number of snapshots expected when the
    // service can be reached. An empty list with 0 snapshots means that the call leaves neither
    // trace, so such a case only checks that the call is harmless to both.
    struct Case { const char* name; std::function<void(PlaxiProxy&)> call; std::vector<std::string> nonBanner; int snapshots; } cases[] = {
        {"SetNonBannerArea(true)", [](PlaxiProxy& p) { p.SetNonBannerArea(true); }, {"True"}, 0},
        {"SetNonBannerArea(false)", [](PlaxiProxy& p) { p.SetNonBannerArea(false); }, {"False"}, 0},
        {"HideBanner(false) also marks the area", [](PlaxiProxy& p) { p.HideBanner(false); }, {"True"}, 0},
        {"HideBanner(true)", [](PlaxiProxy& p) { p.HideBanner(true); }, {}, 0},
        {"BlockBanner", [](PlaxiProxy& p) { p.BlockBanner(true); }, {}, 0},
        {"ShowConsent", [](PlaxiProxy& p) { p.ShowConsent(); }, {}, 0},
        {"ShowConsentForm", [](PlaxiProxy& p) { p.ShowConsentForm(); }, {}, 0},
        {"SendCurrentDataToPlaxi", [](PlaxiProxy& p) { p.SendCurrentDataToPlaxi(); }, {}, 1},
    };
    // Runs the whole table in one of two modes. With `injected` false, every case must leave no
    // area line and no snapshot, whatever its row says.
    const auto play = [&](bool injected) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (injected ? ", injected" : ", not injected"));
            // Messages and log lines of the previous case are dropped first; otherwise its
            // snapshot or area line would be counted for this one.
            TakeSent();
            log.Clear();
            c.call(proxy);
            run->world.Step();
            EXPECT_EQ(NonBannerLines(), injected ? c.nonBanner : std::vector<std::string>{});
            EXPECT_EQ(TakeSnapshots().size(), injected ? static_cast<std::size_t>(c.snapshots) : 0u);
        }
    };
    play(false);
    EXPECT_EQ(proxy.plaxiService(), nullptr);
    EXPECT_EQ(proxy.eventService(), nullptr);

    Inject(proxy);
    EXPECT_EQ(proxy.plaxiService(), &services->plaxi);
    EXPECT_EQ(proxy.eventService(), &services->events);
    play(true);

    // Disposes the service while the proxy still holds its injection, so the last pass shows that
    // the proxy notices the disposal by itself.
    services->plaxi.Dispose();
    EXPECT_EQ(proxy.plaxiService(), nullptr) << "a disposed service is never reached";
    play(false);
}

TEST_F(PlaxiProxyTest, TheAuthPlacementIsAskedForAndTheCustomOnesAreNot) {
    Start();
    PlaxiProxy& proxy = MakeProxy();
    // Without a service the task is already complete when it is returned, so a caller that awaits
    // it does not hang.
    auto beforeInjection = proxy.ShowPlacementAuthAsync({});
    EXPECT_TRUE(beforeInjection.IsCompleted());
    Inject(proxy);
    TakeSent();

    // This source is never cancelled, so the tasks below cannot owe their completion to
    // cancellation.
    Engine::Async::CancellationTokenSource caller;
    auto custom = proxy.ShowCustomPlacementAsync("mainScreenReturn", caller.token(), "back");
    auto start = proxy.ShowPlacementMainScreenStartAsync(caller.token());
    // Both are complete before the world is stepped, which shows that they do not wait for the
    // page.
    EXPECT_TRUE(custom.IsCompleted());
    EXPECT_TRUE(start.IsCompleted());
    auto auth = proxy.ShowPlacementAuthAsync(caller.token(), "content-7");
    run->world.Step();
    EXPECT_TRUE(log.Contains("Showing PlacementAuth."));
    std::vector<JsonNode> asked;
    // Other messages may be sent in the same step, so only the page requests are kept for
    // counting.
    for (JsonNode& message : TakeMessages()) {
        if (message.at("eventName") == "openPageByPlacement") asked.push_back(message.at("payload"));
    }
    ASSERT_EQ(asked.size(), 1u) << "only the auth placement asks for a page";
    // Comparing the dumped text fixes the order of the keys as well as their values.
    EXPECT_EQ(asked[0].dump(), R"({"placement":"authButtonTap","contentId":"content-7"})");
    EXPECT_FALSE(auth.IsCompleted());
    // The auth task stays open until the page reports that it closed, and one step then lets it
    // complete successfully.
    Page("close");
    run->world.Step();
    EXPECT_TRUE(auth.IsCompletedSuccessfully());
}

TEST_F(PlaxiProxyTest, TheProxysOwnEventsAreRaisedWithTheirLogLines) {
    Start();
    PlaxiProxy& proxy = MakeProxy();
    int authorized = 0;
    std::vector<bool> processing;
    proxy.UserAuthorized().Add(Engine::Listener<>::Of([&] { ++authorized; }));
    proxy.ProcessingShown().Add(Engine::Listener<bool>::Of([&](bool shown) { processing.push_back(shown); }));
    // No injection is needed here: the proxy raises both events from its own calls.
    proxy.OnUserAuthorized();
    proxy.OnShowProcessing(true);
    proxy.OnShowProcessing(false);
    EXPECT_EQ(authorized, 1);
    EXPECT_EQ(processing, (std::vector<bool>{true, false}));
    EXPECT_TRUE(log.Contains("Calls UserAuthorized event."));
    // One line per call, so showing and hiding together give two.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Calls ProcessingShown event."), 2);
}

}  // namespace
}  // namespace Runtime::Plaxi
