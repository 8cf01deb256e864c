#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/net/ClientCertificate.h"
#include "engine/net/WebRequestResult.h"

namespace Engine::Net {

class WebRequestEngine;

// One HTTP(S) transfer, driven by the world's WebRequestEngine in the frame loop (no threads of
// its own). Build it, Send() it, then read the result once isDone(): from the completion
// callback, or by checking in later frames. TLS peers and host names are always verified (the
// system's trust store, or the CA file given). Redirects are not followed; only http and https
// addresses are accepted. A method must be an HTTP token (letters, digits and !#$%&'*+-.^_`|~):
// any other is refused with an error line and the request ends as ConnectionError / BadMethod
// without anything being sent. Destroying a request in flight aborts it.
class WebRequest {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    WebRequest(std::string url, std::string method);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    static std::unique_ptr<WebRequest> Get(std::string url);
    static std::unique_ptr<WebRequest> Post(std::string url, std::string_view body, std::string contentType);
    static std::unique_ptr<WebRequest> Put(std::string url, std::string_view body, std::string contentType);
    static std::unique_ptr<WebRequest> Delete(std::string url);

    // Settings; only before Send. A header name or value holding CR, LF or NUL (or a name that
    // is not an HTTP token) is refused with an error line and returns false.
    bool SetRequestHeader(std::string name, std::string value);
    void SetBody(std::vector<std::uint8_t> body);
    void SetBody(std::string_view body);
    // Bounds the whole transfer (connect, send, wait, receive); 0 (the default) waits forever.
    void SetTimeoutMilliseconds(int milliseconds);
    void SetClientCertificate(ClientCertificate certificate);
    // PEM file of the authorities to trust instead of the system's.
    void SetCaFile(std::filesystem::path file);
    // PEM file of the authorities that requests setting no CA file of their own trust instead of
    // the system's (a build that talks to a private authority, such as the local backend's, sets
    // it at start); empty, the default, keeps the system's. Process-wide; main thread.
    static void SetDefaultCaFile(std::filesystem::path file);
    static const std::filesystem::path& defaultCaFile();
    // Runs once when the transfer ends, in the frame loop (also after Abort).
    void SetCompleted(std::function<void(WebRequest&)> completed);

    // Starts the transfer on the current world's engine. Sending twice is a programmer error.
    void Send();
    // Sends and completes when the transfer ends: normally on success; with a WebRequestException
    // for a connection, protocol or data processing error; cancelled (the transfer aborted) when
    // `token` is cancelled first, or when the request or its world goes away before the end. Uses
    // the completion callback: do not set one of your own.
    Async::Task<> SendAsync(Async::CancellationToken token = {});
    // Ends a transfer in flight as ConnectionError / Aborted; harmless when done or unsent.
    void Abort();

    const std::string& url() const { return _url; }
    const std::string& method() const { return _method; }
    bool isDone() const { return _result != WebRequestResult::InProgress; }
    WebRequestResult result() const { return _result; }
    WebFailure failure() const { return _failure; }
    // The transport's message ("HTTP/1.1 404 Not Found", "Connection refused", ...); empty on success.
    const std::string& error() const { return _error; }
    // The final answer's status; 0 when no answer arrived.
    long responseCode() const { return _responseCode; }
    // Every header of the final answer, in order, repeated names kept (several Set-Cookie).
    const Headers& responseHeaders() const { return _responseHeaders; }
    // The first value of the header, compared without regard to case.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    std::vector<std::string> GetResponseHeaders(std::string_view name) const;
    const std::vector<std::uint8_t>& data() const { return _body; }
    std::string text() const { return std::string(_body.begin(), _body.end()); }

private:
    friend class WebRequestEngine;

    void Finish(WebRequestResult result, WebFailure failure, std::string error);
    void OnHeaderLine(std::string_view line);

    std::string _url;
    std::string _method;
    Headers _requestHeaders;
    std::vector<std::uint8_t> _requestBody;
    bool _hasBody = false;
    int _timeoutMilliseconds = 0;
    std::optional<ClientCertificate> _certificate;
    std::filesystem::path _caFile;
    std::function<void(WebRequest&)> _completed;

    WebRequestEngine* _engine = nullptr;  // set while in flight
    void* _handle = nullptr;              // the transfer's curl handle while in flight
    void* _headerList = nullptr;
    bool _sent = false;

    WebRequestResult _result = WebRequestResult::InProgress;
    WebFailure _failure = WebFailure::None;
    std::string _error;
    long _responseCode = 0;
    std::string _statusLine;  // "HTTP/1.1 404 Not Found" of the final answer
    Headers _responseHeaders;
    std::vector<std::uint8_t> _body;
};

}  // namespace Engine::Net
