#pragma once

// For the parents' area tests (header only, not part of a library).

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "game/shell/services/LocalMonetizationHelper.h"
#include "game/shell/services/ServicesTypes.h"
#include "parents/testing/RecordingWebViewService.h"
#include "services/web/plaxi/PlaxiProxy.h"
#include "services/web/plaxi/PlaxiServiceFixture.h"

namespace Parents::Testing {

// The placement services of a run as the parents' area reaches them: a placement service over a
// recording web-view service (or another the test names), a proxy injected with it and the
// recording events, and the shell's local monetization helper for the idle timer. Launch()
// starts a run; Relaunch() ends it (its world saves the preferences) and launches the next over
// the same preferences file.
class ParentsServicesFixture : public Runtime::Plaxi::Testing::PlaxiServiceFixture {
protected:
    ~ParentsServicesFixture() override { EndRun(); }

    void Launch(External::WV::WebView::IWebViewService* webView = nullptr) {
        Curova::Shell::RegisterServicesTypes(Engine::TypeRegistry::Instance());
        Start();
        opener = &Engine::RecordingUrlOpener::Install();
        recording.emplace();
        IWebView& view = webView != nullptr ? *webView : static_cast<IWebView&>(*recording);
        plaxi.emplace(view, &run->messaging, run->messaging, run->config, services->analytics, services->fakeAccount,
                      services->tests, services->events, services->check, services->data);
        plaxi->Initialize();
        Engine::GameObject* shell = Engine::GameObject::Create("Shell");
        helper = shell->AddComponent<Curova::Shell::LocalMonetizationHelper>();
        proxy = shell->AddComponent<Runtime::Plaxi::PlaxiProxy>();
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(*plaxi).AsSelf();
        builder.RegisterInstance(services->events).As<Analytics::IEventService>();
        _container = builder.Build();
        proxy->Inject(*_container);
    }
    void Relaunch(External::WV::WebView::IWebViewService* webView = nullptr) {
        NewRun();
        Launch(webView);
    }
    // Ends the run and makes the next one's world, not launched yet.
    void NewRun() {
        EndRun();
        run = std::make_unique<External::WV::WebView::Testing::ServiceRun>();
    }
    // Ends the run: its services go, its world saves the preferences.
    void EndRun() {
        _container.reset();
        if (plaxi) plaxi->Dispose();
        plaxi.reset();
        services.reset();
        run.reset();
        recording.reset();
    }

    using IWebView = External::WV::WebView::IWebViewService;

    std::optional<RecordingWebViewService> recording;  // the run's, unless it names another
    std::optional<Runtime::Plaxi::PlaxiService> plaxi;
    Curova::Shell::LocalMonetizationHelper* helper = nullptr;
    Runtime::Plaxi::PlaxiProxy* proxy = nullptr;
    Engine::RecordingUrlOpener* opener = nullptr;

private:
    std::unique_ptr<Engine::DI::Container> _container;
};

}  // namespace Parents::Testing
