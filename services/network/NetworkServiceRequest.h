#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/TypeName.h"
#include "engine/json/JsonSerializer.h"
#include "engine/net/ClientCertificate.h"
#include "services/network/Detail/AnswerReading.h"
#include "services/network/HttpMethod.h"
#include "services/network/ServiceAnswer.h"

namespace Engine::Net {
class WebRequest;
}

namespace Runtime::Network {

namespace Detail {
// An answer before it is read as a typed envelope.
struct RawAnswer {
    std::optional<Engine::Text::JsonNode> firstLine;  // when it is JSON
    long statusCode = 0;
    std::string path;
};
}  // namespace Detail

// Sends one JSON request to the maker's backend over HTTPS and reads the first line of the
// answer as a response envelope. Every request presents the client certificate, verifies the
// server against the CA file (peer and host), carries "Content-Type: application/json" and the
// stored service cookie, and is bounded by its time-out. Every failure to get an answer is a
// RequestException: an HTTP status of 400 or more gives that status and "ProtocolError", the
// time-out 408 and "Timeout", any other transport failure 400 and the failure's name
// ("ConnectFailure", "TrustFailure", ...); its path is the request's absolute path. An envelope
// carrying an error record is logged as a warning and still yielded. With logging on, requests
// and answers are logged with passwords and sign-in tokens masked; headers, cookies,
// certificates and keys never are.
//
// Main thread; any number of requests may be in flight (they share only the stored cookie, last
// writer wins). The client may be destroyed while requests are in flight.
class NetworkServiceRequest {
public:
    static constexpr int DefaultTimeOut = 10000;  // milliseconds
    // The engine preference that keeps the service cookie between runs.
    static constexpr const char* kCookieKey = "service-cookie";

    // `baseUrl` is put before every path unchanged. `caFile` is the PEM file of the authorities
    // the backend's certificate is checked against (empty: the system's). Throws
    // std::invalid_argument for a certificate without bytes.
    NetworkServiceRequest(std::string baseUrl, Engine::Net::ClientCertificate clientCertificate,
                          std::filesystem::path caFile, bool sendLogs);

    // The client of a game that names no backend: every request fails at once with a
    // RequestException (400, "NoBackend") and nothing is sent.
    static std::unique_ptr<NetworkServiceRequest> WithoutBackend(std::string baseUrl);

    // Sends `data` as the compact JSON body to base address + `url`. With `saveCookie` the
    // cookies of an answer with data and no error record become the stored service cookie (a
    // refused or malformed answer leaves the stored one). `timeOut` in milliseconds bounds the
    // whole exchange, counted on the frame loop's real-time clock.
    template <class TResponse, Engine::Text::JsonDescribed TRequest>
    Engine::Async::Task<ServiceAnswer<TResponse>> SendAsync(std::string url, HttpMethod httpMethod,
                                                            const TRequest& data, bool saveCookie = false,
                                                            int timeOut = DefaultTimeOut) {
        return ReadAsync<TResponse>(SendTextAsync(std::move(url), httpMethod,
                                                  Engine::Text::JsonSerializer::Serialize(data), saveCookie,
                                                  timeOut, Engine::DemangledTypeName(typeid(TResponse))));
    }

    // The same without a body.
    template <class TResponse>
    Engine::Async::Task<ServiceAnswer<TResponse>> SendAsync(std::string url, HttpMethod httpMethod,
                                                            bool saveCookie = false,
                                                            int timeOut = DefaultTimeOut) {
        return ReadAsync<TResponse>(SendTextAsync(std::move(url), httpMethod, std::nullopt, saveCookie,
                                                  timeOut, Engine::DemangledTypeName(typeid(TResponse))));
    }

    // The stored service cookie: the name=value pairs the last kept answer set, joined by "; "
    // ("" when none is stored). Read afresh for every request.
    static std::string CookiePrefs();
    static void SetCookiePrefs(std::string cookie);

private:
    explicit NetworkServiceRequest(std::string baseUrl);

    Engine::Async::Task<Detail::RawAnswer> SendTextAsync(std::string url, HttpMethod httpMethod,
                                                         std::optional<std::string> body, bool saveCookie,
                                                         int timeOut, std::string typeName);
    std::unique_ptr<Engine::Net::WebRequest> CreateWebRequest(const std::string& url,
                                                              HttpMethod httpMethod) const;

    template <class T>
    static Engine::Async::Task<ServiceAnswer<T>> ReadAsync(Engine::Async::Task<Detail::RawAnswer> sending) {
        Detail::RawAnswer raw = co_await std::move(sending);
        co_return ServiceAnswer<T>{Detail::ReadEnvelope<T>(raw.firstLine), raw.statusCode,
                                   std::move(raw.path)};
    }

    std::string _baseUrl;
    Engine::Net::ClientCertificate _clientCertificate;
    std::filesystem::path _caFile;
    bool _sendLogs;
    bool _hasBackend = true;
};

}  // namespace Runtime::Network
