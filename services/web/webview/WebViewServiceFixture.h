#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/Application.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/FakeWebView.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebView.h"
#include "services/web/WebTypes.h"
#include "services/web/WebViewConfig.h"
#include "services/web/WebViewHelper.h"
#include "services/web/messaging/WebMessagingService.h"
#include "services/web/webview/WebViewService.h"

namespace External::WV::WebView::Testing {

// One run of the game: a world on the manual clock with the fake web view and device, the
// configured helper and page message service, and the web-view service over them (not yet
// initialised). Runs made one after the other share the fixture's preferences file.
struct ServiceRun {
    // The game's configuration, or the one of `asset` (a path under `contentRoot`).
    explicit ServiceRun(const std::filesystem::path& contentRoot = {}, const std::string& asset = Data::WebViewConfig::kPath)
        : config(Load(contentRoot, asset)) {}

    static const Data::WebViewConfig& Load(const std::filesystem::path& contentRoot, const std::string& asset) {
        RegisterWebTypes(Engine::TypeRegistry::Instance());
        if (!contentRoot.empty()) Engine::Assets::SetContentRoot(contentRoot);
        const Data::WebViewConfig* loaded = Engine::Assets::Current().Load<Data::WebViewConfig>(asset);
        if (!contentRoot.empty()) Engine::Assets::SetContentRoot({});
        EXPECT_NE(loaded, nullptr) << asset;
        return *loaded;
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::FakeWebView& fake = Engine::Testing::FakeWebView::Install();
    Engine::Testing::FakeDeviceBridge& device = Engine::Testing::FakeDeviceBridge::Install();
    const Data::WebViewConfig& config;
    WebViewHelper helper{config};
    Messaging::WebMessagingService messaging{config, helper};
    WebViewService service{helper, messaging, messaging, messaging, config};
};

class WebViewServiceFixture : public ::testing::Test {
protected:
    static constexpr const char* kPage = "https://plaxi.curova.invalid/";

    WebViewServiceFixture() { Engine::Application::SetDataFolders(_folder / "data", _folder / "cache"); }
    ~WebViewServiceFixture() override {
        run.reset();
        Engine::Application::SetDataFolders({}, {});
    }

    // Ends the run (its world saves the preferences) and starts the next, initialised.
    void Restart() {
        run.reset();
        run = std::make_unique<ServiceRun>();
        run->service.Initialize();
    }

    // The page sends {"eventName", "instance", "reqId", "payload"}; the frame it arrives in is stepped.
    void Page(const std::string& eventName, const std::string& payload = "null", const std::string& reqId = "r1") {
        const std::string json = R"({"eventName":")" + eventName + R"(","instance":"page","reqId":")" + reqId +
                                 R"(","payload":)" + payload + "}";
        run->fake.SendMessage("curova://message?data=" + Engine::Crypto::Base64::Encode(json), kPage);
        run->world.Step();
    }
    // The event names the page's eventFn got since the last call, in order.
    std::vector<std::string> TakeSentNames() {
        std::vector<std::string> names;
        for (const std::string& json : TakeSent()) {
            names.push_back(Engine::Text::JsonNode::parse(json).at("eventName").get<std::string>());
        }
        return names;
    }
    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent = run->fake.last().Signals();
        run->fake.last().scripts.clear();
        return sent;
    }

    Engine::Testing::TempFolder _folder;
    Engine::Testing::LogCapture log;
    std::unique_ptr<ServiceRun> run = std::make_unique<ServiceRun>();
    WebViewService& service() { return run->service; }
};

}  // namespace External::WV::WebView::Testing
