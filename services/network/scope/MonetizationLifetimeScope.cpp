/*
 * Builds the container of the online services: backend client, account, analytics and web
 * placements. Configure chooses the connection, from the run's backend config or else from the
 * scope's content settings, then creates the client and registers the services, most of them
 * through factories that resolve what they need from the container. Awake lets the base class go
 * first and then starts the account sign-in in the background, provided a client certificate is
 * configured. The scope itself owns the requests and the device record and registers them as
 * instances.
 */
#include "services/network/scope/MonetizationLifetimeScope.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/async/DescribeFailure.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Log.h"
#include "engine/data/Assets.h"
#include "engine/data/TypeBuilder.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/net/ClientCertificate.h"
#include "engine/scene/SceneManager.h"
#include "engine/web/WebView.h"
#include "engine/web/WebViewBackend.h"
#include "services/account/AccountService.h"
#include "services/account/LocalDevice.h"
#include "services/account/TokenHolder.h"
#include "services/account/UserAccountService.h"
#include "services/analytics/AbTestController.h"
#include "services/analytics/AnalyticsConfig.h"
#include "services/analytics/AnalyticsService.h"
#include "services/analytics/EventDataService.h"
#include "services/analytics/EventService.h"
#include "services/network/GameCustomDataService.h"
#include "services/network/NetworkRequests.h"
#include "services/network/scope/BackendConfig.h"
#include "services/web/AppIdCheck.h"
#include "services/web/WebViewConfig.h"
#include "services/web/WebViewHelper.h"
#include "services/web/desktop/MockWebViewConfig.h"
#include "services/web/desktop/MockWebViewHelper.h"
#include "services/web/desktop/MockWebViewMessagingService.h"
#include "services/web/desktop/MockWebViewService.h"
#include "services/web/messaging/InstalledAppsCheckService.h"
#include "services/web/messaging/WebMessagingService.h"
#include "services/web/plaxi/PlaxiAbTests.h"
#include "services/web/plaxi/PlaxiService.h"
#include "services/web/webview/WebViewService.h"
#include "utils/net/ConnectivitySettings.h"
#include "utils/net/InternetChecker.h"

namespace Runtime::Network::Scope {

using Engine::Async::CancellationToken;
using Engine::Async::Task;
using Engine::DI::Container;
using Engine::DI::ContainerBuilder;
using Utils::InternetConnection::InternetChecker;

// What ResolveConnection settles for one call of Configure. The client identifies itself with a
// PEM certificate and its key or with one PKCS#12 bundle; when both are named, CreateClient takes
// the bundle. The results are built by position, so a change in the order of these members has to
// be made there too.
struct MonetizationLifetimeScope::Connection {
    ServiceAddress address;
    std::filesystem::path clientCertificate;
    std::filesystem::path clientKey;
    std::filesystem::path clientBundle;
    std::filesystem::path caFile;
    std::string guestEmailDomain;
    std::string analyticsUrl;  // empty: the analytics settings' own

    // Decides whether there is a backend at all. The key is not asked about here; CreateClient
    // reads it when it takes the PEM pair.
    bool HasCertificate() const { return !clientCertificate.empty() || !clientBundle.empty(); }
};

namespace {

constexpr const char* kTag = "[MonetizationLifetimeScope] ";

// The web-view set forced for this process; while it is empty, CurrentWebViewSet decides by what
// is available.
std::optional<MonetizationLifetimeScope::WebViewSet>& RunWebViewSet() {
    static std::optional<MonetizationLifetimeScope::WebViewSet> set;
    return set;
}

// A content path: relative ones are under the content folder.
std::filesystem::path ContentPath(const std::string& path) {
    // An empty path has to stay empty. Joined to the content root it would become the folder
    // itself, and HasCertificate would take that for a certificate.
    if (path.empty()) return {};
    const std::filesystem::path given(path);
    // "certs/client.pem" becomes that path under the content root, while "/b/client.pem" stays as
    // it is.
    return given.is_absolute() ? given : Engine::Assets::ContentRoot() / given;
}

// An empty file is refused like an unreadable one, so the error names the file here and does not
// come up later as a parsing failure. `what` goes into the message.
std::vector<std::uint8_t> ReadCertificateFile(const std::filesystem::path& file, const char* what) {
    std::optional<std::vector<std::uint8_t>> bytes = Engine::FileSystem::ReadBytes(file);
    if (!bytes || bytes->empty())
        throw std::runtime_error(std::string(kTag) + "the " + what + " " + file.string() + " cannot be read");
    // Moves the bytes out of the optional; returning *bytes would copy them.
    return std::move(*bytes);
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Turns a setting that may be empty into a reference, or throws with `which` in the message. The
// reference points at the configuration itself, so it holds only while some Ref keeps that alive.
const iOSKeychain::KeychainConfig& Required(const Engine::Ref<iOSKeychain::KeychainConfig>& config,
                                            const char* which) {
    if (!config)
        throw std::runtime_error(std::string(kTag) + "the keychain settings name no " + which +
                                 " keychain configuration");
    return *config;
}

// Waits for a connection, then signs the install in; a RequestException is tried again after a
// pause and the next wait. Ends cancelled with the scope.
Task<> StartAccountAsync(InternetChecker& internetChecker, Runtime::User::IUserAccountService& account,
                         CancellationToken scopeLifetime) {
    while (true) {
        Task<> connected = internetChecker.AwaitConnectionAsync();
        co_await connected;
        // The scope may have ended during the wait. The account belongs to it, so it is not
        // touched before this check.
        scopeLifetime.ThrowIfCancellationRequested();
        // Carries the error's text out of the handler: C++ allows no co_await inside a catch
        // block, and the pause has to come after it.
        std::optional<std::string> failure;
        try {
            Task<> init = account.InitAsync();
            co_await init;
            co_return;
        } catch (const RequestException& error) {
            failure = error.what();
        }
        // A request that failed while the scope was ending leaves here as cancelled, without a
        // warning or another try.
        scopeLifetime.ThrowIfCancellationRequested();
        Engine::Log::Warning(std::string(kTag) + "The account start-up failed; it is tried again once connected: " +
                             *failure);
        // Being connected does not mean that the backend answers. Without the pause, a failing
        // backend on a working connection would be asked again as soon as the wait for a
        // connection returns.
        auto pause = Engine::Async::Delay(MonetizationLifetimeScope::kStartUpRetryPause,
                                          Engine::Async::TimeKind::Realtime, Engine::Async::Timing::Update,
                                          scopeLifetime);
        co_await pause;
    }
}

// Puts a failed start-up into the log. Apart from cancellation the failure goes no further, so the
// returned task ends normally and does not tell whether the sign-in worked. The task is taken by
// value, which keeps it alive in this coroutine's frame.
Task<> LogFailureAsync(Task<> startUp) {
    try {
        co_await startUp;
    } catch (const Engine::Async::OperationCanceledException&) {
        // This handler has to stand before the catch-all, which would log the ordinary end of the
        // scope as an error.
        throw;
    } catch (...) {
        Engine::Log::Error(std::string(kTag) + "The account start-up failed: " +
                           Engine::Async::DescribeFailure(std::current_exception()));
    }
}

}  // namespace

// The texts are the names under which content stores these fields; a renamed one no longer matches
// content already written.
void MonetizationLifetimeScope::Reflect(Engine::TypeBuilder<MonetizationLifetimeScope>& t) {
    t.Base<Engine::DI::LifetimeScope>()
        .Field("_connectionErrorPopup", &MonetizationLifetimeScope::_connectionErrorPopup)
        .Field("_processingScreen", &MonetizationLifetimeScope::_processingScreen)
        .Field("_analyticsConfig", &MonetizationLifetimeScope::_analyticsConfig)
        .Field("_keychainConfigs", &MonetizationLifetimeScope::_keychainConfigs)
        .Field("_serviceAddress", &MonetizationLifetimeScope::_serviceAddress)
        .Field("_clientCertificate", &MonetizationLifetimeScope::_clientCertificate)
        .Field("_clientKey", &MonetizationLifetimeScope::_clientKey)
        .Field("_clientBundle", &MonetizationLifetimeScope::_clientBundle)
        .Field("_caFile", &MonetizationLifetimeScope::_caFile)
        .Field("_guestEmailDomain", &MonetizationLifetimeScope::_guestEmailDomain)
        .Field("_webViewConfig", &MonetizationLifetimeScope::_webViewConfig)
        .Field("_mockWebViewConfig", &MonetizationLifetimeScope::_mockWebViewConfig);
}

// Both are defined here, where the types of the owned requests and device record are complete, as
// deleting them requires.
MonetizationLifetimeScope::MonetizationLifetimeScope() = default;
MonetizationLifetimeScope::~MonetizationLifetimeScope() = default;

void MonetizationLifetimeScope::Awake() {
    // Has to come first: container() is asked for right after it, and _hasBackend gets its value
    // in Configure.
    Engine::DI::LifetimeScope::Awake();
    Container* built = container();
    // Without a certificate the client is the one from WithoutBackend, so no sign-in is started.
    if (built == nullptr || !_hasBackend) return;
    // The coroutine works on references into the container, so it also gets the container's
    // lifetime token and can stop when that ends. The member keeps the running task.
    _accountStartUp = LogFailureAsync(StartAccountAsync(built->Resolve<InternetChecker>(),
                                                        built->Resolve<Runtime::User::IUserAccountService>(),
                                                        built->lifetimeToken()));
}

MonetizationLifetimeScope::Connection MonetizationLifetimeScope::ResolveConnection() const {
    // The run's config replaces the content's connection as a whole. An empty guestEmailDomain,
    // for example, stays empty and does not fall back to the content's. Its paths are taken as
    // written, not placed under the content root, and the bundle is left empty so that the PEM
    // pair is used.
    if (const std::optional<BackendConfig>& run = BackendConfig::ForRun()) {
        return {ServiceAddress("Local backend", run->url, run->apiVersion, run->storeKey),
                run->clientCertificate,
                run->clientKey,
                {},
                run->caFile,
                run->guestEmailDomain,
                run->analyticsUrl};
    }
    // The last value is the analytics address. Left empty, it makes Configure keep the one in the
    // analytics settings.
    return {_serviceAddress,         ContentPath(_clientCertificate), ContentPath(_clientKey),
            ContentPath(_clientBundle), ContentPath(_caFile),          _guestEmailDomain,
            {}};
}

std::unique_ptr<NetworkServiceRequest> MonetizationLifetimeScope::CreateClient(const Connection& connection) {
    const std::string baseUrl = connection.address.BaseUrl();
    // Returns before a certificate file is read, so a scope without a certificate can still be
    // built.
    if (!connection.HasCertificate()) return NetworkServiceRequest::WithoutBackend(baseUrl);
    // The bundle wins over the PEM pair. A file that cannot be read throws from here through
    // Configure.
    Engine::Net::ClientCertificate certificate =
        connection.clientBundle.empty()
            ? Engine::Net::ClientCertificate::FromPem(
                  AsText(ReadCertificateFile(connection.clientCertificate, "client certificate")),
                  AsText(ReadCertificateFile(connection.clientKey, "client key")))
            : Engine::Net::ClientCertificate::FromPkcs12(
                  ReadCertificateFile(connection.clientBundle, "client certificate bundle"), "");
    return std::make_unique<NetworkServiceRequest>(baseUrl, std::move(certificate), connection.caFile, true);
}

void MonetizationLifetimeScope::Configure(ContainerBuilder& builder) {
    const Connection connection = ResolveConnection();
    // Only a run with its own backend redirects the connectivity probe; otherwise the probe
    // settings are left alone.
    if (const std::optional<BackendConfig>& run = BackendConfig::ForRun())
        Utils::InternetConnection::ConnectivitySettings::OverrideProbeUrl(run->probeUrl);
    const iOSKeychain::KeychainConfig& keychainSync = Required(_keychainConfigs.KeychainConfigSync, "synchronised");
    // Called only for its check. A missing local configuration then fails here, while the scope is
    // being configured, and not first when the token holder is created.
    Required(_keychainConfigs.LocalKeychainConfig, "local");
    if (!_analyticsConfig) throw std::runtime_error(std::string(kTag) + "no analytics settings are set");
    Analytics::AnalyticsConfig& analyticsConfig = *_analyticsConfig;
    // Changes the settings object itself. The same object is registered below, so the services
    // that resolve it see the run's address.
    if (!connection.analyticsUrl.empty()) analyticsConfig.UseAddress(connection.analyticsUrl);

    // 1-4: the settings and the parents' area components, handed on as they are.
    builder.RegisterInstance(analyticsConfig);
    builder.RegisterInstance(_keychainConfigs);
    // These two components are optional: a missing one is just not registered, whereas missing
    // keychain or analytics settings throw above.
    if (_connectionErrorPopup) builder.RegisterComponentAsItsClass(*_connectionErrorPopup);
    if (_processingScreen) builder.RegisterComponentAsItsClass(*_processingScreen);

    // 6-8: the backend client, reachable only through the requests; this device's record.
    _hasBackend = connection.HasCertificate();
    if (!_hasBackend) Engine::Log::Info(kNoBackend);
    // The scope owns the requests and the container gets a reference to them, so they have to
    // outlive the services built on them.
    _networkRequests = std::make_unique<NetworkRequests>(connection.address, CreateClient(connection));
    _localDevice = std::make_unique<Runtime::User::LocalDevice>(keychainSync);
    builder.RegisterInstance(*_localDevice);

    // 9-16: connectivity, custom data and analytics.
    builder.Register<InternetChecker>([](Container&) { return std::make_unique<InternetChecker>(); });
    builder.RegisterInstance(*_networkRequests);
    builder.Register<GameCustomDataService>([](Container& c) {
        return std::make_unique<GameCustomDataService>(c.Resolve<NetworkRequests>());
    });
    builder
        .Register<Analytics::AbTestController>([](Container& c) {
            const auto& settings = c.Resolve<Analytics::AnalyticsConfig>();
            // The variant lookup given to the controller keeps this reference after the factory
            // has returned. That works because the scope owns the requests.
            NetworkRequests& requests = c.Resolve<NetworkRequests>();
            return std::make_unique<Analytics::AbTestController>(
                Analytics::AbTestController::Settings{settings.AbTestConfigs(), settings.UsePlaxiAbTest()},
                c.Resolve<Analytics::IEventService>(),
                [&requests](std::int32_t id) { return requests.GetAbTestVariant(id); });
        })
        .AsSelf()
        .As<Analytics::IAbTestController>();
    builder.Register<AbTestModel>();
    builder
        .Register<Analytics::AnalyticsService>([](Container& c) {
            // Asks for EventService and AbTestController by their classes, which is why both are
            // registered with AsSelf besides their interfaces.
            return std::make_unique<Analytics::AnalyticsService>(
                c.Resolve<NetworkRequests>(), c.Resolve<Analytics::EventService>(),
                c.Resolve<Analytics::AbTestController>(), c.Resolve<Analytics::EventDataService>());
        })
        .AsImplementedInterfaces<Engine::DI::IInitializable>();
    builder.Register<Analytics::EventDataService>([](Container& c) {
        return std::make_unique<Analytics::EventDataService>(c.Resolve<Analytics::AnalyticsConfig>(), "");
    });
    builder.Register<Analytics::EventService>().AsSelf().As<Analytics::IEventService>();

    // 19-21: the account.
    builder
        .Register<Runtime::User::UserAccountService>([guestDomain = connection.guestEmailDomain](Container& c) {
            // The guest domain is captured as a copy, since `connection` is local to Configure and
            // is gone when a later resolve runs this factory.
            return std::make_unique<Runtime::User::UserAccountService>(
                c.Resolve<NetworkRequests>(), c.Resolve<Analytics::IEventService>(),
                c.Resolve<Analytics::EventDataService>(), c.Resolve<Runtime::User::LocalDevice>(),
                c.Resolve<Monetization::Account::TokenHolders::ITokenHolder>(), guestDomain);
        })
        .AsImplementedInterfaces<Runtime::User::IUserAccountService>();
    builder.Register<Monetization::Account::AccountService>().As<Monetization::Account::IAccountService>();
    builder
        .Register<Monetization::Account::TokenHolders::TokenHolder>([configs = _keychainConfigs](Container&) {
            // `configs` is the factory's own copy of the keychain settings, and its Refs keep both
            // configurations alive.
            return std::make_unique<Monetization::Account::TokenHolders::TokenHolder>(
                Required(configs.KeychainConfigSync, "synchronised"), Required(configs.LocalKeychainConfig, "local"));
        })
        .As<Monetization::Account::TokenHolders::ITokenHolder>();

    // May register nothing at all; no factory above asks for a web placement service.
    ConfigureWebPlacements(builder);

    // 29.
    Engine::DontDestroyOnLoad(gameObject());
}

// Affects only scopes configured afterwards, because the set is read while the services are
// registered. An empty value returns the choice to CurrentWebViewSet.
void MonetizationLifetimeScope::UseWebViewSetForRun(std::optional<WebViewSet> set) { RunWebViewSet() = set; }

MonetizationLifetimeScope::WebViewSet MonetizationLifetimeScope::CurrentWebViewSet() {
    if (RunWebViewSet()) return *RunWebViewSet();
    // With no forced set, the embedded services are used exactly when a web-view backend is
    // available.
    return Engine::Web::WebViewBackend::IsAvailable() ? WebViewSet::Embedded : WebViewSet::Desktop;
}

void MonetizationLifetimeScope::ConfigureWebPlacements(ContainerBuilder& builder) {
    using namespace External::WV;
    const bool embedded = CurrentWebViewSet() == WebViewSet::Embedded;
    // The desktop set needs the mock settings as well, the embedded one does not. Leaving the
    // placements out is a warning and no error, so the other services still come up.
    if (!_webViewConfig || (!embedded && !_mockWebViewConfig)) {
        Engine::Log::Warning(std::string(kTag) + "No web-view settings are set: the web placements are left out");
        return;
    }
    Data::WebViewConfig& webViewConfig = *_webViewConfig;
    // The page address alone decides: while it is empty the content's page stays, and the auth
    // check address is passed on only together with a page.
    if (const std::optional<BackendConfig>& run = BackendConfig::ForRun(); run && !run->plaxiAddress.empty()) {
        webViewConfig.UsePlacementPage(run->plaxiAddress, run->notepadAddress);
    }

    // 22-25: the configuration and the web-view set.
    builder.RegisterInstance(webViewConfig);
    // Both branches have to offer the same five interfaces, the web-view service, its helper and
    // the three for messages, since the factories below resolve some of them without knowing which
    // set is in use.
    if (embedded) {
        builder.RegisterEntryPoint<WebView::WebViewService>().As<WebView::IWebViewService>();
        builder.Register<WebView::WebViewHelper>().As<WebView::IWebViewHelper>();
        builder.Register<Messaging::WebMessagingService>()
            .As<Messaging::IWebMessaging>()
            .As<Messaging::IMessagesToWeb>()
            .As<Messaging::IMessagesFromWeb>();
    } else {
        builder.RegisterInstance(*_mockWebViewConfig);
        // The desktop service takes the same interface as the embedded one, so callers stay
        // unchanged.
        builder.RegisterEntryPoint<Mock::MockWebViewService>().As<WebView::IWebViewService>();
        builder.Register<Mock::MockWebViewHelper>().AsSelf().As<WebView::IWebViewHelper>();
        builder.Register<Mock::MockWebViewMessagingService>()
            .AsSelf()
            .As<Messaging::IWebMessaging>()
            .As<Messaging::IMessagesToWeb>()
            .As<Messaging::IMessagesFromWeb>();
    }

    // 26-28: the placement service, its A/B tests and the installed-apps check.
    builder
        .Register<Runtime::Plaxi::PlaxiService>([](Container& c) {
            // PlaxiAbTests and the installed-apps check are registered only further down. That
            // works because this factory runs when the service is resolved, not while it is being
            // registered.
            return std::make_unique<Runtime::Plaxi::PlaxiService>(
                c.Resolve<WebView::IWebViewService>(), &c.Resolve<Messaging::IMessagesToWeb>(),
                c.Resolve<Messaging::IMessagesFromWeb>(), c.Resolve<Data::WebViewConfig>(),
                c.Resolve<Analytics::AnalyticsConfig>(), c.Resolve<Runtime::User::IUserAccountService>(),
                c.Resolve<Runtime::Plaxi::PlaxiAbTests>(), c.Resolve<Analytics::IEventService>(),
                c.Resolve<CheckInstalledApps::IInstalledAppsCheck>(), c.Resolve<Analytics::EventDataService>());
        })
        .AsImplementedInterfaces<Runtime::Plaxi::PlaxiService>();
    builder
        .Register<Runtime::Plaxi::PlaxiAbTests>([](Container& c) {
            // Uses the AbTestController class registered in Configure, so it shares the analytics
            // settings' A/B tests and does not set up its own.
            return std::make_unique<Runtime::Plaxi::PlaxiAbTests>(
                c.Resolve<NetworkRequests>(), c.Resolve<Analytics::EventDataService>(),
                c.Resolve<Analytics::IEventService>(), c.Resolve<Analytics::AbTestController>());
        })
        .AsImplementedInterfaces<Runtime::Plaxi::PlaxiAbTests>();
    builder
        .Register<CheckInstalledApps::InstalledAppsCheckService>([](Container& c) {
            // The list is loaded when the check is created, so Configure itself succeeds without
            // it.
            const auto* apps = Engine::Assets::Current().Load<CheckInstalledApps::AppIdCheck>(CheckInstalledApps::AppIdCheck::kPath);
            // A missing list also keeps PlaxiService from being created, because its factory
            // resolves this check.
            if (apps == nullptr) throw std::runtime_error(std::string(kTag) + "the installed-app list cannot be loaded");
            return std::make_unique<CheckInstalledApps::InstalledAppsCheckService>(
                c.Resolve<Messaging::IMessagesToWeb>(), c.Resolve<WebView::IWebViewService>(), *apps);
        })
        .AsImplementedInterfaces<CheckInstalledApps::IInstalledAppsCheck>();
}

}  // namespace Runtime::Network::Scope
