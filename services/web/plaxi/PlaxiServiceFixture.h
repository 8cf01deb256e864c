#pragma once

// For the placement tests (header only, not part of the library).

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeRegistry.h"
#include "engine/testing/TempFolder.h"
#include "engine/text/Localization.h"
#include "services/account/KeychainConfig.h"
#include "services/account/LocalDevice.h"
#include "services/account/TokenHolder.h"
#include "services/account/UserAccountService.h"
#include "services/analytics/AbTestController.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/EventDataService.h"
#include "services/web/AppIdCheck.h"
#include "services/web/messaging/InstalledAppsCheckService.h"
#include "services/web/plaxi/FakeAccountService.h"
#include "services/web/plaxi/PlaxiAbTests.h"
#include "services/web/plaxi/PlaxiService.h"
#include "services/web/plaxi/PlaxiTestBackend.h"
#include "services/web/plaxi/RecordingEventService.h"
#include "services/web/webview/WebViewServiceFixture.h"

namespace Runtime::Plaxi::Testing {

// The placement services of one run as the services scope builds them, over the web-view set of
// WebViewServiceFixture on the fake web view, with the game's analytics settings, an account set
// by the test (or the real account service on the backend), the local backend in process for the
// A/B tests and two languages, "en" and "de". Start() initialises them in the scope's order.
class PlaxiServiceFixture : public External::WV::WebView::Testing::WebViewServiceFixture {
protected:
    struct Services {
        Services(PlaxiServiceFixture& fixture, bool realAccount)
            : analytics(*Engine::Assets::Current().Load<Analytics::AnalyticsConfig>(Analytics::AnalyticsConfig::kPath)),
              data(analytics, ""),
              requests(RequestsTo(*fixture._backend)),
              device(keychain),
              tokens(keychain, keychain),
              userAccount(*requests, events, data, device, tokens, fixture._backend->folder().settings().guestEmailDomain),
              controller(Analytics::AbTestController::Settings{}, events,
                         [this](std::int32_t id) { return requests->GetAbTestVariant(id); }),
              tests(*requests, data, events, controller, fixture._backend->ProbeUrl(), PlaxiAbTests::Platform{}),
              check(fixture.run->messaging, fixture.service(),
                    *Engine::Assets::Current().Load<External::WV::CheckInstalledApps::AppIdCheck>(
                        External::WV::CheckInstalledApps::AppIdCheck::kPath)),
              plaxi(fixture.service(), &fixture.run->messaging, fixture.run->messaging, fixture.run->config, analytics,
                    realAccount ? static_cast<User::IUserAccountService&>(userAccount) : fakeAccount, tests, events,
                    check, data) {}

        const Analytics::AnalyticsConfig& analytics;
        Analytics::EventDataService data;
        RecordingEventService events;
        FakeAccountService fakeAccount;
        std::unique_ptr<Network::NetworkRequests> requests;
        iOSKeychain::KeychainConfig keychain;
        User::LocalDevice device;
        ::Monetization::Account::TokenHolders::TokenHolder tokens;
        User::UserAccountService userAccount;
        Analytics::AbTestController controller;
        PlaxiAbTests tests;
        External::WV::CheckInstalledApps::InstalledAppsCheckService check;
        PlaxiService plaxi;
    };

    PlaxiServiceFixture() {
        Analytics::RegisterAnalyticsTypes(Engine::TypeRegistry::Instance());
        External::WV::RegisterWebTypes(Engine::TypeRegistry::Instance());
        for (const char* code : {"en", "de"}) {
            Engine::FileSystem::WriteAtomically(_languages / "localization" / (std::string(code) + ".json"),
                                                R"({"name": ")" + std::string(code) + R"(", "code": ")" + code +
                                                    R"(", "terms": {}})");
        }
        Engine::Assets::SetContentRoot(_languages.path());
        Engine::Text::Localization::SetCurrentLanguage("en");  // reads the world's languages
        Engine::Assets::SetContentRoot({});
    }
    ~PlaxiServiceFixture() override {
        services.reset();
        _backend.reset();
        Engine::Net::WebRequest::SetDefaultCaFile({});
    }

    // The scope's start: the analytics state's launch, then the entry points' Initialize in
    // registration order (account, web-view service, placement service), then the installed-apps
    // check. With `realAccount` the placement service reads the account service on the backend.
    void Start(bool realAccount = false) {
        services = std::make_unique<Services>(*this, realAccount);
        services->data.Init();
        services->userAccount.Initialize();
        service().Initialize();
        services->plaxi.Initialize();
        services->check.Start();
        run->world.Step();
    }
    // Signs in at the backend as a new guest, as the account does before the A/B tests run.
    void SignInAtTheBackend() {
        auto signUp = services->requests->SilentSignAsync();
        ASSERT_TRUE(run->world.StepWhile([&] { return !signUp.IsCompleted(); }));
        auto logIn = services->requests->SilentLoginAsync(signUp.GetResult().Data->Ajwt);
        ASSERT_TRUE(run->world.StepWhile([&] { return !logIn.IsCompleted(); }));
        logIn.GetResult();
    }
    // The messages the page got since the last call, parsed.
    std::vector<Engine::Text::JsonNode> TakeMessages() {
        std::vector<Engine::Text::JsonNode> messages;
        for (const std::string& json : TakeSent()) messages.push_back(Engine::Text::JsonNode::parse(json));
        return messages;
    }
    // The "data" messages among them.
    std::vector<Engine::Text::JsonNode> TakeSnapshots() {
        std::vector<Engine::Text::JsonNode> snapshots;
        for (Engine::Text::JsonNode& message : TakeMessages()) {
            if (message.at("eventName") == "data") snapshots.push_back(std::move(message));
        }
        return snapshots;
    }

    Engine::Testing::TempFolder _backendFolder;
    std::unique_ptr<Backend::LocalBackend> _backend = StartPlaxiBackend(_backendFolder.path());
    Engine::Testing::TempFolder _languages;
    std::unique_ptr<Services> services;
};

}  // namespace Runtime::Plaxi::Testing
