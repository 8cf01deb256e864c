/*
 * Probes an HTTP address once, or again and again until a probe succeeds. AwaitConnectionAsync
 * starts one ProbeUntilConnectedAsync loop and hands its task to callers that join; the loop runs
 * CheckConnectionAsync and sleeps after a failure. On a live checker,
 * _connectionTaskCompletionSource is set while a wait is in progress. Disposal cancels the token,
 * which ends the loop and the wait.
 */
#include "utils/net/InternetChecker.h"

#include <exception>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"

namespace Utils::InternetConnection {

using Engine::Net::NetworkReachability;
using Engine::Net::Reachability;

InternetChecker::InternetChecker(std::string checkUrl) : _checkUrl(std::move(checkUrl)) {}

InternetChecker::~InternetChecker() {
    if (!IsDisposed()) Dispose();
}

bool InternetChecker::IsNetworkReachable() const {
    return Reachability::internetReachability() != NetworkReachability::NotReachable;
}

bool InternetChecker::IsLocalAreaNetwork() const {
    return Reachability::internetReachability() == NetworkReachability::ReachableViaLocalAreaNetwork;
}

Engine::Async::Task<bool> InternetChecker::CheckConnectionAsync() {
    if (IsDisposed() || !IsNetworkReachable()) co_return false;
    // Only locals from here on: the checker may be gone when the probe ends.
    const std::unique_ptr<Engine::Net::WebRequest> request = CreateWebRequest();
    bool sent = true;
    try {
        co_await request->SendAsync(Token());
    } catch (...) {
        // Cancellation lands here too, so the caller sees false rather than an exception.
        sent = false;
    }
    co_return sent&& HasConnection(*request);
}

Engine::Async::Task<> InternetChecker::AwaitConnectionAsync() {
    if (IsDisposed()) return Engine::Async::Task<>::FromCanceled();
    if (_connectionTaskCompletionSource) return _connectionTaskCompletionSource->task();
    Engine::Async::TaskCompletionSource<> done;
    // Stored before the loop starts because the loop clears it on success; stored later, it could
    // outlive its wait.
    _connectionTaskCompletionSource = done;
    ProbeUntilConnectedAsync(done, Token()).Forget();
    return done.task();
}

Engine::Async::Task<> InternetChecker::ProbeUntilConnectedAsync(Engine::Async::TaskCompletionSource<> done,
                                                                Engine::Async::CancellationToken token) {
    const float delay = _delay;
    // `this` is touched only while the token says the checker is not disposed.
    while (true) {
        const bool connected = co_await CheckConnectionAsync();
        // The token is the coroutine's own copy, readable after the checker is gone. It is tested
        // before `connected` because the success branch writes a member.
        if (token.IsCancellationRequested()) break;
        if (connected) {
            // Cleared before the waiters are resumed: one that waits again at once would otherwise
            // join the finished task.
            _connectionTaskCompletionSource.reset();
            done.TrySetResult();
            co_return;
        }
        try {
            co_await Engine::Async::Delay(delay, Engine::Async::TimeKind::Scaled,
                                          Engine::Async::Timing::Update, token);
        } catch (const Engine::Async::OperationCanceledException&) {
            break;
        }
    }
    done.TrySetCanceled();
}

std::unique_ptr<Engine::Net::WebRequest> InternetChecker::CreateWebRequest() const {
    auto request = Engine::Net::WebRequest::Get(_checkUrl);
    request->SetTimeoutMilliseconds(TimeOut * 1000);
    return request;
}

bool InternetChecker::HasConnection(const Engine::Net::WebRequest& request) {
    return request.result() == Engine::Net::WebRequestResult::Success && request.responseCode() == 200;
}

}  // namespace Utils::InternetConnection
