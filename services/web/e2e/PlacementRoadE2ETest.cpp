/*
 * Takes one placement request through the services scope, a real WebKit view and a backend in the
 * same process, from the sign-up to the uploaded analytics event. SetUp puts the folders, web
 * views, content files and backend in place before the scene is loaded, because the scope builds
 * its container from them during the load. The test then steps the world until a condition holds
 * or a time limit passes, as page and network answers arrive after no fixed number of frames.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/FileSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/di/DITypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebView.h"
#include "engine/web/WebViewBackend.h"
#include "engine/web/webkit/WebKitBackend.h"
#include "services/ServicesTypes.h"
#include "services/network/NetworkServiceRequest.h"
#include "services/network/scope/BackendConfig.h"
#include "services/network/scope/MonetizationLifetimeScope.h"
#include "services/web/IWebViewHelper.h"
#include "services/web/messaging/IMessagesFromWeb.h"
#include "services/web/messaging/IWebMessaging.h"
#include "services/web/plaxi/PlaxiProxy.h"
#include "services/web/plaxi/PlaxiService.h"
#include "tools/backend/Database.h"
#include "tools/backend/LocalBackend.h"
#include "utils/UtilsTypes.h"

namespace Runtime::Plaxi {
namespace {

using Engine::Text::JsonNode;
using Runtime::Network::Scope::BackendConfig;
using Runtime::Network::Scope::MonetizationLifetimeScope;

// The first scene's services object as the game has it: the scope with the web placements, the
// placement proxy and the monetization helper, injected by the scope.
constexpr const char* kScene = R"({"objects": [{"id": "services", "name": "Services", "components": [
    {"type": "Runtime.Network.Scope.MonetizationLifetimeScope",
     "_autoInjectGameObjects": ["#services"],
     "_analyticsConfig": "settings/Analytics.asset.json",
     "_keychainConfigs": {"KeychainConfigSync": "settings/KeychainSync.asset.json",
                          "LocalKeychainConfig": "settings/KeychainLocal.asset.json"},
     "_serviceAddress": {"_name": "Backend", "_url": "https://api.curova.invalid", "_apiVersion": "v1",
                         "_storeKey": "curova-kids-clinic"},
     "_guestEmailDomain": "guest.curova.invalid",
     "_webViewConfig": "settings/WebView.asset.json"},
    {"type": "Runtime.Plaxi.PlaxiProxy"},
    {"type": "Runtime.Monetization.MonetizationHelper"}]}]})";

// The whole placement road on the real web view: the services scope against the local backend in
// this process, whose page listener serves our placement page.
class PlacementRoadE2ETest : public ::testing::Test {
protected:
    // GoogleTest calls TearDown even after a skip or a failed assertion here, so TearDown uses
    // nothing that this method may not have created yet.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs a display: run through scripts/with-xvfb";
        Engine::Application::SetDataFolders(_folder / "data", _folder / "cache");
        // The store lies in the temporary folder and starts empty, so the run counts as a fresh
        // install and has to sign up.
        Engine::PlayerPrefs::UseStore(Engine::PlayerPrefsStore::AtFile(_folder / "data" / "PlayerPrefs.json"));
        auto webViews = Engine::Web::WebKit::WebKitBackend::Create({_folder / "webkit-data", _folder / "webkit-cache", {}});
        ASSERT_NE(webViews, nullptr);
        Engine::Web::WebViewBackend::Install(std::move(webViews));

        WriteContent();
        // In place before the backend is constructed on the same folder.
        Engine::FileSystem::WriteAtomically(_folder / "backend" / "backend-settings.json", R"({"passwordIterations": 1000})");
        _backend = std::make_unique<Backend::LocalBackend>(_folder / "backend", CUROVA_BACKEND_SEED);
        // Points this run at the local backend. The address in the scene is under ".invalid", a
        // name reserved never to resolve, so without this the sign-up could not get through.
        // TearDown clears it again.
        BackendConfig::Load(_backend->folder().GameConfigFile()).UseForRun();

        Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
        // The scene and the content files name their types by text, so the types are registered
        // before either is loaded.
        Engine::DI::RegisterDITypes(registry);
        Utils::RegisterUtilsTypes(registry);
        Services::RegisterServicesTypes(registry);
        // Game time stands still until the page has asked for its data: frames run far faster
        // than a real page loads, and the 6 s reload must not cut the first load short.
        Engine::Time::SetTimeScale(0.f);
        const std::vector<Engine::GameObject*> roots = _world.LoadObjects(kScene);
        // The scene's only root is the services object that carries the scope.
        _scope = roots.at(0)->GetComponent<MonetizationLifetimeScope>();
        ASSERT_NE(_scope->container(), nullptr) << _log.Dump();
        // Subscribed before the first step of the world, so the page's first request for data
        // cannot be missed. Later requests set the same scale again, which changes nothing.
        _scope->container()->Resolve<External::WV::Messaging::IMessagesFromWeb>().GetData().Add(
            Engine::Listener<>::Of([] { Engine::Time::SetTimeScale(1.f); }));
    }
    void TearDown() override {
        // One last frame runs while the content root and the backend's configuration are still
        // set.
        _world.StepFrames(1);
        // The time scale is shared by the whole process, and it is still 0 if the test failed
        // before the page asked for its data.
        Engine::Time::SetTimeScale(1.f);
        BackendConfig::ClearForRun();
        Engine::Assets::SetContentRoot({});
        Engine::Application::SetDataFolders({}, {});
    }

    void Write(const std::string& path, const std::string& text) { Engine::FileSystem::WriteAtomically(_content / path, text); }
    // The paths must match those in kScene and those the files use among themselves: the web-view
    // settings, for example, name "prefabs/V.prefab.json". The hosts are all under ".invalid", so
    // nothing here can reach an outside server.
    void WriteContent() {
        Write("settings/Analytics.asset.json", R"({"$type": "Analytics.AnalyticsConfig",
            "address": "https://analytics.curova.invalid/track", "token": "tok-app-road", "commonMoreAppsToken": "tok-common-road",
            "sendDelay": 1})");
        Write("settings/KeychainSync.asset.json", R"({"$type": "iOSKeychain.KeychainConfig", "IsSync": true})");
        Write("settings/KeychainLocal.asset.json", R"({"$type": "iOSKeychain.KeychainConfig"})");
        Write("settings/Connectivity.asset.json",
              R"({"$type": "Utils.InternetConnection.ConnectivitySettings", "probeUrl": "http://probe.curova.invalid/"})");
        Write("settings/AppIdCheck.asset.json", R"({"$type": "External.WV.CheckInstalledApps.AppIdCheck"})");
        Write("prefabs/V.prefab.json", R"({"objects": [{"name": "V", "components": [{"type": "Engine.Web.WebView"}]}]})");
        Write("settings/WebView.asset.json", R"({"$type": "External.WV.Data.WebViewConfig", "webViewTemplate": "prefabs/V.prefab.json",
            "fade": false, "transitionEdge": "None", "plaxiAddress": "https://plaxi.curova.invalid/",
            "qelHost": "https://qel.curova.invalid", "notepadAddress": "https://notepad.curova.invalid/auth/"})");
        // Switched over once the files exist, before the scene looks them up.
        Engine::Assets::SetContentRoot(_content.path());
    }

    // StepWhile goes on as long as its condition is true, hence the negation. The result is false
    // when the limit passes first, which is what the assertions rely on.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return _world.StepWhile([&] { return !done(); }, limit);
    }
    // The text of the page's element `id`, read by a script; empty until it is known.
    std::string PageText(const std::string& id) {
        // Unset means the script has not answered yet. A failed script sets an empty text, so the
        // wait below ends early and a polling caller can simply ask again.
        std::optional<std::string> text;
        view()->EvaluateJavaScript("document.getElementById('" + id + "').textContent",
                                   [&text](const Engine::Web::ScriptResult& result) { text = result.success ? result.value : ""; });
        // The answer arrives while the world is stepped, so this steps it even when called from
        // inside another StepUntil condition.
        StepUntil([&] { return text.has_value(); }, std::chrono::seconds(5));
        return text.value_or("");
    }
    Engine::Web::WebView* view() {
        return _scope->container()->Resolve<External::WV::Messaging::IWebMessaging>().WebView();
    }
    // Reads the backend's records anew on each call, as an event turns up there some frames after
    // it was sent.
    bool Ingested(const std::string& eventName) {
        for (const std::string& record : _backend->database().EventRecords()) {
            if (nlohmann::json::parse(record)["event"] == eventName) return true;
        }
        return false;
    }

    Engine::Testing::LogCapture _log;  // outlives the backend's threads
    // The folders are declared before the backend and the world, so they are removed after both
    // have gone and no file is deleted under a running backend.
    Engine::Testing::TempFolder _folder;
    Engine::Testing::TempFolder _content;
    std::unique_ptr<Backend::LocalBackend> _backend;
    Engine::Testing::TestWorld _world;
    MonetizationLifetimeScope* _scope = nullptr;
};

TEST_F(PlacementRoadE2ETest, ThePageShowsTheAccountAndOpensAndClosesTheLogInPlacement) {
    // The install signs up; the page gets the snapshot with its account and shows it.
    ASSERT_TRUE(StepUntil([&] { return _scope->accountStartUp().IsCompleted(); })) << _log.Dump();
    // Exactly one: a second account would mean the install signed up twice.
    ASSERT_EQ(_backend->database().Accounts().size(), 1u);
    const std::string accountId = std::to_string(_backend->database().Accounts()[0].id);
    // The page starts without the id and gets it with the snapshot, so its text is read again
    // until the two agree.
    ASSERT_TRUE(StepUntil([&] { return PageText("accountId") == accountId; })) << PageText("accountId") << "\n" << _log.Dump();
    EXPECT_NE(PageText("token").find("characters, stored"), std::string::npos) << "the token is there, masked";
    // The page has loaded and exchanged its data while hidden; it appears only for a placement.
    EXPECT_FALSE(view()->isShown());

    // The log-in placement, as the account tab asks for it.
    PlaxiProxy* proxy = PlaxiProxy::Instance();
    ASSERT_NE(proxy, nullptr);
    ASSERT_NE(proxy->plaxiService(), nullptr);
    // Never cancelled in this test, so the request can end with true only through the page's
    // Close.
    Engine::Async::CancellationTokenSource tab;
    Engine::Async::Task<bool> logIn = proxy->plaxiService()->ShowOnPlacementAsync("authButtonTap", tab.token());
    ASSERT_TRUE(StepUntil([&] { return view()->isShown(); })) << _log.Dump();
    // Showing the page does not complete the request; it stays pending while the placement is
    // open.
    EXPECT_FALSE(logIn.IsCompleted());

    // The page's Close ends the request with true and the view hides.
    bool clicked = false;
    // Clicks the page's own button, so the close has to travel the real way from the page's script
    // to the waiting request.
    view()->EvaluateJavaScript("document.getElementById('close').click()",
                               [&clicked](const Engine::Web::ScriptResult&) { clicked = true; });
    ASSERT_TRUE(StepUntil([&] { return logIn.IsCompleted(); })) << _log.Dump();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(logIn.GetResult());
    // Waited for separately, because the request may complete before the view has finished hiding.
    EXPECT_TRUE(StepUntil([&] { return !view()->isShown(); }));

    // Its "plaxi_show" is uploaded at once.
    EXPECT_TRUE(StepUntil([&] { return Ingested("plaxi_show"); })) << _log.Dump();

    const std::string stored = Engine::PlayerPrefs::GetString("userService.ajwt");
    ASSERT_FALSE(stored.empty());
    // The token is stored as JSON text with quotes around it. Parsing strips them; a search for
    // the quoted form would miss a bare token in the log.
    const std::string token = nlohmann::json::parse(stored).get<std::string>();
    const std::string cookie = Runtime::Network::NetworkServiceRequest::CookiePrefs();
    for (const std::string& line : _log.messages()) {
        EXPECT_EQ(line.find(token), std::string::npos) << "the token in the log: " << line;
        // An empty text is found at position 0 of any line, so without this check a run with no
        // cookie would fail on the first line.
        if (!cookie.empty()) {
            EXPECT_EQ(line.find(cookie), std::string::npos) << "the cookie in the log: " << line;
        }
    }
}

}  // namespace
}  // namespace Runtime::Plaxi
