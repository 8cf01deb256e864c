#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/di/LifetimeScope.h"
#include "services/account/KeychainConfigs.h"
#include "services/network/ServiceAddress.h"

namespace Analytics {
class AnalyticsConfig;
}
namespace External::WV::Data {
class WebViewConfig;
}
namespace External::WV::Mock {
class MockWebViewConfig;
}
namespace Engine {
class Component;
template <class T>
class TypeBuilder;
}  // namespace Engine
namespace Runtime::User {
class LocalDevice;
}

namespace Runtime::Network {
class NetworkRequests;
class NetworkServiceRequest;
}

namespace Runtime::Network::Scope {

struct BackendConfig;

// The composition root of the application services, on an object of the first scene: when it
// wakes it registers every service (single instances for the whole run), builds the container,
// marks its object to survive scene loads and starts the account: once the connectivity checker
// reports a connection, the user account service's InitAsync. A start-up that fails with a
// RequestException (a time-out, a 5xx) is tried again after the next connectivity wait, 10 s
// apart, until it succeeds or the scope ends; any other failure is logged once.
//
// The backend is the content's (service address, client certificate, CA file, guest domain) or,
// when the run names one, BackendConfig::ForRun(). Without a client certificate no backend is
// configured: the services are built, every backend request fails at once without being sent, the
// account is not started, and one line says so. A configured certificate that cannot be read
// fails the scope: no service is available.
class MonetizationLifetimeScope final : public Engine::DI::LifetimeScope {
public:
    static constexpr const char* kNoBackend =
        "[MonetizationLifetimeScope] No backend is configured: the account stays offline and nothing leaves "
        "this machine";
    // Seconds of real time between a failed account start-up and the next connectivity wait.
    static constexpr float kStartUpRetryPause = 10.f;

    // Which web-view set the scope builds: the embedded one (the placement page in a web view)
    // or the desktop stand-in (a simulated page in a window of the game).
    enum class WebViewSet { Embedded, Desktop };

    static void Reflect(Engine::TypeBuilder<MonetizationLifetimeScope>& t);

    // The set of every scope built from now on in this process; none goes back to the default:
    // the embedded set when the world has a web-view backend, the desktop set otherwise.
    static void UseWebViewSetForRun(std::optional<WebViewSet> set);
    // The set a scope built now gets.
    static WebViewSet CurrentWebViewSet();

    MonetizationLifetimeScope();
    ~MonetizationLifetimeScope() override;

    void Awake() override;

    // The account start-up: completes when InitAsync succeeded; cancelled when the scope ends;
    // a completed empty task when no backend is configured or the build failed.
    const Engine::Async::Task<>& accountStartUp() const { return _accountStartUp; }

protected:
    void Configure(Engine::DI::ContainerBuilder& builder) override;

private:
    // What the services are connected with: the run's backend or the content's.
    struct Connection;
    Connection ResolveConnection() const;
    static std::unique_ptr<NetworkServiceRequest> CreateClient(const Connection& connection);
    // Steps 22 to 28: the web-view configuration, the web-view set, the placement service and its
    // A/B tests, the installed-apps check.
    void ConfigureWebPlacements(Engine::DI::ContainerBuilder& builder);

    // Content settings.
    Engine::Ref<Engine::Component> _connectionErrorPopup;  // parents' area: registered as its own class
    Engine::Ref<Engine::Component> _processingScreen;      // parents' area: registered as its own class
    Engine::Ref<Analytics::AnalyticsConfig> _analyticsConfig;
    Monetization::Account::TokenHolders::KeychainConfigs _keychainConfigs;
    ServiceAddress _serviceAddress;
    // Client certificate: a PEM certificate with its PEM key, or a PKCS#12 bundle without a
    // password. Paths are relative to the content folder unless absolute.
    std::string _clientCertificate;
    std::string _clientKey;
    std::string _clientBundle;
    std::string _caFile;  // PEM of the backend's authorities; empty: the system's
    std::string _guestEmailDomain;
    Engine::Ref<External::WV::Data::WebViewConfig> _webViewConfig;
    Engine::Ref<External::WV::Mock::MockWebViewConfig> _mockWebViewConfig;

    // Built by Configure; they outlive the container (destroyed after it).
    std::unique_ptr<NetworkRequests> _networkRequests;
    std::unique_ptr<Runtime::User::LocalDevice> _localDevice;
    bool _hasBackend = false;
    Engine::Async::Task<> _accountStartUp;
};

}  // namespace Runtime::Network::Scope
