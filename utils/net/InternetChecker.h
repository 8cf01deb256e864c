#pragma once

#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "utils/net/ConnectivitySettings.h"
#include "utils/threading/DisposableWithCts.h"

namespace Engine::Net {
class WebRequest;
}

namespace Utils::InternetConnection {

// Answers whether the internet can be used now, and when it next can, by probing a plain HTTP
// address (success is status 200). Each user makes its own checker; two checkers never share a
// probe. Disposing the checker (or destroying it) ends its probes: a wait in progress then ends
// cancelled. Main thread.
class InternetChecker final : public Threading::DisposableWithCts {
public:
    // The probe address of the content's connectivity settings (see ConnectivitySettings).
    static std::string DefaultUrl() { return ConnectivitySettings::ProbeUrl(); }
    // Time-out of one probe, in whole seconds.
    static constexpr int TimeOut = 1;

    InternetChecker() : InternetChecker(DefaultUrl()) {}
    explicit InternetChecker(std::string checkUrl);
    ~InternetChecker() override;

    // The platform's word that a route exists (carrier data or local network), not a proof of
    // internet access.
    bool IsNetworkReachable() const;
    bool IsLocalAreaNetwork() const;

    // True when a probe succeeds now; false at once, without a request, when the network is not
    // reachable. Every failure (connection, HTTP status other than 200, time-out) gives false.
    Engine::Async::Task<bool> CheckConnectionAsync();

    // Completes once a probe has succeeded: probes at once, then every 10 s of scaled game time
    // until one succeeds. Callers that come while a wait is in progress join it (one probe loop
    // per checker); the wait is over before they resume, so a caller that waits again gets a new
    // probe.
    Engine::Async::Task<> AwaitConnectionAsync();

private:
    std::unique_ptr<Engine::Net::WebRequest> CreateWebRequest() const;
    static bool HasConnection(const Engine::Net::WebRequest& request);
    Engine::Async::Task<> ProbeUntilConnectedAsync(Engine::Async::TaskCompletionSource<> done,
                                                   Engine::Async::CancellationToken token);

    std::string _checkUrl;
    float _delay = 10.f;  // seconds of scaled time between two failed probes of a wait
    std::optional<Engine::Async::TaskCompletionSource<>> _connectionTaskCompletionSource;
};

}  // namespace Utils::InternetConnection
