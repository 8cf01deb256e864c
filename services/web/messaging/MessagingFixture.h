#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/FakeDeviceBridge.h"
#include "engine/testing/FakeWebView.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/TestWorld.h"
#include "engine/web/WebView.h"
#include "services/web/WebTypes.h"
#include "services/web/WebViewConfig.h"
#include "services/web/WebViewHelper.h"
#include "services/web/messaging/WebMessagingService.h"

namespace External::WV::Messaging::Testing {

// The placement view of the game's configuration (its page is https://plaxi.curova.invalid/) on
// the fake backend, wired to one WebMessagingService; a test plays the page.
class MessagingFixture : public ::testing::Test {
protected:
    static constexpr const char* kPage = "https://plaxi.curova.invalid/placement/?lang=en";

    MessagingFixture() {
        view = helper.CreateWebView();
        service.SetWebView(view);
        view->OnMessageReceived().Add(&service, &WebMessagingService::WebViewOnMessageReceived);
    }

    static const Data::WebViewConfig& Config() {
        RegisterWebTypes(Engine::TypeRegistry::Instance());
        return *Engine::Assets::Current().Load<Data::WebViewConfig>(Data::WebViewConfig::kPath);
    }

    static std::string MessageUrl(const std::string& json) {
        return "curova://message?data=" + Engine::Crypto::Base64::Encode(json);
    }

    // The page sends `json` from `sender`'s document; the frame it arrives in is stepped.
    void Receive(const std::string& json, const std::string& sender = kPage, bool mainFrame = true) {
        ReceiveUrl(MessageUrl(json), sender, mainFrame);
    }
    void ReceiveUrl(const std::string& url, const std::string& sender = kPage, bool mainFrame = true) {
        fake.SendMessage(url, sender, mainFrame);
        world.Step();
    }
    // What the page's eventFn got, in order; forgets it.
    std::vector<std::string> TakeSent() {
        std::vector<std::string> sent = fake.last().Signals();
        fake.last().scripts.clear();
        return sent;
    }

    Engine::Testing::TestWorld world;
    Engine::Testing::FakeWebView& fake = Engine::Testing::FakeWebView::Install();
    Engine::Testing::FakeDeviceBridge& device = Engine::Testing::FakeDeviceBridge::Install();
    Engine::Testing::LogCapture log;
    WebView::WebViewHelper helper{Config()};
    WebMessagingService service{Config(), helper};
    Engine::Web::WebView* view = nullptr;
};

}  // namespace External::WV::Messaging::Testing
