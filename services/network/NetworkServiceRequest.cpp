#include "services/network/NetworkServiceRequest.h"

#include <cassert>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestException.h"
#include "engine/platform/PlayerPrefs.h"
#include "services/network/Detail/LogMasking.h"
#include "services/network/RequestException.h"

namespace Runtime::Network {
namespace {

using Engine::Async::CancellationToken;
using Engine::Async::CancellationTokenSource;
using Engine::Async::Task;
using Engine::Net::WebRequest;
using Engine::Net::WebRequestException;

constexpr const char* kTag = "[NetworkServiceRequest] ";

void Log(const std::string& message) {
    Engine::Log::Info(kTag + message);
}

// "/v1/user/whoami" of "https://host:8443/v1/user/whoami?x=1".
std::string AbsolutePath(std::string_view url) {
    const std::size_t scheme = url.find("://");
    const std::size_t authority = scheme == std::string_view::npos ? 0 : scheme + 3;
    const std::size_t start = url.find_first_of("/?#", authority);
    if (start == std::string_view::npos || url[start] != '/') return "/";
    return std::string(url.substr(start, url.find_first_of("?#", start) - start));
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The name=value part of every Set-Cookie of the answer, a later cookie replacing an earlier one
// of the same name, joined by "; ". The attributes (Path, Expires, HttpOnly...) are the
// server's instructions to the client, not part of the cookie.
std::string CookieOf(const WebRequest& request) {
    std::vector<std::string> pairs;
    for (const std::string& header : request.GetResponseHeaders("Set-Cookie")) {
        const std::string_view pair = Trim(std::string_view(header).substr(0, header.find(';')));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos || equals == 0) continue;
        const std::string_view name = pair.substr(0, equals + 1);
        std::erase_if(pairs, [&](const std::string& kept) { return kept.starts_with(name); });
        pairs.emplace_back(pair);
    }
    std::string cookie;
    for (const std::string& pair : pairs) cookie += (cookie.empty() ? "" : "; ") + pair;
    return cookie;
}

void SaveCookies(const WebRequest& request) {
    NetworkServiceRequest::SetCookiePrefs(CookieOf(request));
    if (!Engine::PlayerPrefs::Save())
        Engine::Log::Warning(std::string(kTag) + "The service cookie could not be saved");
}

// A backend error record in the envelope is not a failure of the request: the caller decides.
void WarnOfErrorRecord(const std::optional<Engine::Text::JsonNode>& firstLine, const std::string& path) {
    const auto envelope = Detail::ReadEnvelope<Engine::Text::JsonNode>(firstLine);
    if (envelope && envelope->Error)
        Engine::Log::Warning(kTag + path + " answered with an error: " + envelope->Error->ToString());
}

// Whether the answer is one its operation takes: an envelope with data and no error record. Only
// such an answer may replace the stored cookie; a refused sign-in answers with none and would
// otherwise end the session the install already has.
bool IsAccepted(const std::optional<Engine::Text::JsonNode>& firstLine) {
    const auto envelope = Detail::ReadEnvelope<Engine::Text::JsonNode>(firstLine);
    return envelope && !envelope->Error && envelope->Data && !envelope->Data->is_null();
}

ErrorDescription DescribeFailure(const WebRequestException& failure) {
    using Engine::Net::WebFailure;
    using Engine::Net::WebRequestResult;
    if (failure.result() == WebRequestResult::ProtocolError) {
        return {static_cast<int>(failure.responseCode()), failure.error(), "ProtocolError"};
    }
    if (failure.failure() == WebFailure::Timeout) return {408, failure.error(), "Timeout"};
    return {400, failure.error(), std::string(Engine::Net::ToString(failure.failure()))};
}

Task<> CancelAfterAsync(CancellationTokenSource timeout, int milliseconds, CancellationToken finished) {
    co_await Engine::Async::Delay(static_cast<float>(milliseconds) / 1000.f,
                                  Engine::Async::TimeKind::Realtime, Engine::Async::Timing::Update, finished);
    timeout.Cancel();
}

// Sends `request` and reads its answer. The time-out is counted on the frame loop's real-time
// clock (the wall clock in the game, the manual clock in tests) and aborts the transfer.
Task<Detail::RawAnswer> WaitResponseAsync(std::unique_ptr<WebRequest> request, HttpMethod httpMethod,
                                          std::string typeName, bool saveCookie, int timeOut, bool sendLogs) {
    const std::string path = AbsolutePath(request->url());
    CancellationTokenSource timeout;
    CancellationTokenSource finished;
    CancelAfterAsync(timeout, timeOut, finished.token()).Forget();
    std::optional<ErrorDescription> failure;
    try {
        co_await request->SendAsync(timeout.token());
    } catch (const WebRequestException& error) {
        failure = DescribeFailure(error);
    } catch (const Engine::Async::OperationCanceledException&) {
        if (!timeout.IsCancellationRequested()) {  // the world is going away
            finished.Cancel();
            throw;
        }
        failure = ErrorDescription(408, "Timed out after " + std::to_string(timeOut) + " ms", "Timeout");
    }
    finished.Cancel();
    if (failure) throw RequestException(std::move(*failure), path);

    const std::string body = request->text();
    Detail::RawAnswer answer{Detail::ReadFirstLine(body), request->responseCode(), path};
    if (sendLogs) {
        const std::string_view line = std::string_view(body).substr(0, body.find('\n'));
        Log("Received " + request->url() + " | Method : " + std::string(ToString(httpMethod)) + "\n" +
            typeName + ": " + Detail::MaskSecrets(line));
    }
    WarnOfErrorRecord(answer.firstLine, path);
    if (saveCookie && IsAccepted(answer.firstLine)) SaveCookies(*request);
    co_return answer;
}

}  // namespace

NetworkServiceRequest::NetworkServiceRequest(std::string baseUrl,
                                             Engine::Net::ClientCertificate clientCertificate,
                                             std::filesystem::path caFile, bool sendLogs)
    : _baseUrl(std::move(baseUrl)),
      _clientCertificate(std::move(clientCertificate)),
      _caFile(std::move(caFile)),
      _sendLogs(sendLogs) {
    if (_clientCertificate.certificate.empty()) {
        throw std::invalid_argument("NetworkServiceRequest: the client certificate is empty");
    }
}

NetworkServiceRequest::NetworkServiceRequest(std::string baseUrl)
    : _baseUrl(std::move(baseUrl)), _sendLogs(false), _hasBackend(false) {}

std::unique_ptr<NetworkServiceRequest> NetworkServiceRequest::WithoutBackend(std::string baseUrl) {
    return std::unique_ptr<NetworkServiceRequest>(new NetworkServiceRequest(std::move(baseUrl)));
}

std::string NetworkServiceRequest::CookiePrefs() {
    return Engine::PlayerPrefs::GetString(kCookieKey, "");
}

void NetworkServiceRequest::SetCookiePrefs(std::string cookie) {
    Engine::PlayerPrefs::SetString(kCookieKey, std::move(cookie));
}

Task<Detail::RawAnswer> NetworkServiceRequest::SendTextAsync(std::string url, HttpMethod httpMethod,
                                                             std::optional<std::string> body, bool saveCookie,
                                                             int timeOut, std::string typeName) {
    assert(timeOut > 0 && "NetworkServiceRequest: give a time-out above 0 ms");
    if (!_hasBackend) {
        return Task<Detail::RawAnswer>::FromException(std::make_exception_ptr(RequestException(
            ErrorDescription(400, "No backend is configured", "NoBackend"), AbsolutePath(_baseUrl + url))));
    }
    if (_sendLogs) {
        std::string message = "Request " + std::string(ToString(httpMethod)) + " to " + url;
        if (body) message += "\nJson: " + Detail::MaskSecrets(*body);
        Log(message);
    }
    std::unique_ptr<WebRequest> request = CreateWebRequest(url, httpMethod);
    if (body) request->SetBody(*body);
    return WaitResponseAsync(std::move(request), httpMethod, std::move(typeName), saveCookie, timeOut,
                             _sendLogs);
}

std::unique_ptr<WebRequest> NetworkServiceRequest::CreateWebRequest(const std::string& url,
                                                                    HttpMethod httpMethod) const {
    auto request = std::make_unique<WebRequest>(_baseUrl + url, std::string(ToString(httpMethod)));
    request->SetClientCertificate(_clientCertificate);
    if (!_caFile.empty()) request->SetCaFile(_caFile);
    request->SetRequestHeader("Content-Type", "application/json");
    request->SetRequestHeader("Cookie", CookiePrefs());
    return request;
}

}  // namespace Runtime::Network
