#include "engine/net/WebRequest.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstdlib>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequestEngine.h"
#include "engine/net/WebRequestException.h"

namespace Engine::Net {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsToken(std::string_view name) {
    static constexpr std::string_view kSeparators = "()<>@,;:\\\"/[]?={} \t";
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x7F && kSeparators.find(c) == std::string_view::npos;
    });
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    return text;
}

std::unique_ptr<WebRequest> WithBody(std::string url, std::string method, std::string_view body, std::string contentType) {
    auto request = std::make_unique<WebRequest>(std::move(url), std::move(method));
    request->SetBody(body);
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

}  // namespace

WebRequest::WebRequest(std::string url, std::string method) : _url(std::move(url)), _method(std::move(method)) {}

WebRequest::~WebRequest() {
    if (_engine != nullptr) _engine->Remove(*this);
}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_unique<WebRequest>(std::move(url), "GET"); }
std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string_view body, std::string contentType) {
    return WithBody(std::move(url), "POST", body, std::move(contentType));
}
std::unique_ptr<WebRequest> WebRequest::Put(std::string url, std::string_view body, std::string contentType) {
    return WithBody(std::move(url), "PUT", body, std::move(contentType));
}
std::unique_ptr<WebRequest> WebRequest::Delete(std::string url) {
    return std::make_unique<WebRequest>(std::move(url), "DELETE");
}

bool WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (!IsToken(name) || value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
        Log::Error("[WebRequest] Refused a request header with a bad name or value");
        return false;
    }
    auto same = [&](const auto& header) { return EqualsIgnoringCase(header.first, name); };
    std::erase_if(_requestHeaders, same);
    _requestHeaders.emplace_back(std::move(name), std::move(value));
    return true;
}

void WebRequest::SetBody(std::vector<std::uint8_t> body) {
    _requestBody = std::move(body);
    _hasBody = true;
}

void WebRequest::SetBody(std::string_view body) { SetBody(std::vector<std::uint8_t>(body.begin(), body.end())); }
void WebRequest::SetTimeoutMilliseconds(int milliseconds) { _timeoutMilliseconds = std::max(0, milliseconds); }
void WebRequest::SetClientCertificate(ClientCertificate certificate) { _certificate = std::move(certificate); }
void WebRequest::SetCaFile(std::filesystem::path file) { _caFile = std::move(file); }

namespace {
std::filesystem::path& DefaultCaFile() {
    static std::filesystem::path file;
    return file;
}
}  // namespace

void WebRequest::SetDefaultCaFile(std::filesystem::path file) { DefaultCaFile() = std::move(file); }

const std::filesystem::path& WebRequest::defaultCaFile() { return DefaultCaFile(); }
void WebRequest::SetCompleted(std::function<void(WebRequest&)> completed) { _completed = std::move(completed); }

void WebRequest::Send() {
    assert(!_sent && "WebRequest::Send: a request is sent once; make a new one to send again");
    if (_sent) return;
    _sent = true;
    if (!IsToken(_method)) {
        // Its text is not shown: a method that is not a token may hold anything.
        Log::Error("[WebRequest] Refused a request whose method is not an HTTP token");
        WebRequestEngine::Current().Refuse(*this);
        return;
    }
    WebRequestEngine::Current().Start(*this);
}

Async::Task<> WebRequest::SendAsync(Async::CancellationToken token) {
    if (token.IsCancellationRequested()) return Async::Task<>::FromCanceled();
    Async::TaskCompletionSource<> source;
    Async::SharedCancellationRegistration registration;
    SetCompleted([source, registration, token](WebRequest& done) mutable {
        registration.Dispose();
        if (done.result() == WebRequestResult::Success) {
            source.TrySetResult();
        } else if (done.failure() == WebFailure::Aborted && token.IsCancellationRequested()) {
            source.TrySetCanceled();
        } else {
            source.TrySetException(std::make_exception_ptr(WebRequestException(done)));
        }
    });
    Async::Task<> task = source.task();
    Send();
    registration.Set(token.Register([this] { Abort(); }));
    return task;
}

void WebRequest::Abort() {
    if (_engine == nullptr) return;
    _engine->Remove(*this);
    Finish(WebRequestResult::ConnectionError, WebFailure::Aborted, "Request aborted");
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : _responseHeaders) {
        if (EqualsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

std::vector<std::string> WebRequest::GetResponseHeaders(std::string_view name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : _responseHeaders) {
        if (EqualsIgnoringCase(key, name)) values.push_back(value);
    }
    return values;
}

void WebRequest::OnHeaderLine(std::string_view line) {
    line = Trim(line);
    if (line.rfind("HTTP/", 0) == 0) {  // a new answer (after 100 Continue, or the first)
        _responseHeaders.clear();
        const auto space = line.find(' ');
        _responseCode = space != std::string_view::npos ? std::strtol(std::string(line.substr(space + 1, 3)).c_str(), nullptr, 10) : 0;
        _statusLine = std::string(line);
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    _responseHeaders.emplace_back(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
}

void WebRequest::Finish(WebRequestResult result, WebFailure failure, std::string error) {
    _result = result;
    _failure = failure;
    _error = std::move(error);
    if (!_completed) return;
    auto completed = std::move(_completed);
    completed(*this);
}

}  // namespace Engine::Net
