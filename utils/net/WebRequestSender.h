#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/net/WebRequest.h"
#include "engine/json/JsonSerializer.h"

namespace Utils {

// Fetches a JSON document over HTTP(S) and reads it leniently as a T: members matched exactly,
// then without regard to case; a member whose value does not fit keeps its default; a body that
// is not JSON (or does not fit T at all) gives T{} (empty for an optional or pointer). Each
// request is sent once, with no time-out and no retry. Transport and HTTP failures end the task
// with Engine::Net::WebRequestException, whose message is the error text, then a line break and
// the response body when there is one. Main thread; any number of requests may be in flight.
class WebRequestSender {
public:
    template <class T>
    Engine::Async::Task<T> GetRequest(std::string url) const {
        return SendAsync<T>(Engine::Net::WebRequest::Get(std::move(url)));
    }

    // `json` is sent unchanged as the body, with the header "Content-Type: application/json".
    template <class T>
    Engine::Async::Task<T> PostRequest(std::string url, std::string json) const {
        return SendAsync<T>(Engine::Net::WebRequest::Post(std::move(url), json, "application/json"));
    }

private:
    template <class T>
    static Engine::Async::Task<T> SendAsync(std::unique_ptr<Engine::Net::WebRequest> request) {
        co_await request->SendAsync();
        co_return RequestCallback<T>(*request);
    }

    template <class T>
    static T RequestCallback(const Engine::Net::WebRequest& request) {
        std::optional<T> value = Engine::Text::JsonSerializer::DeserializeLenient<T>(request.text());
        if (!value) return T{};
        return std::move(*value);
    }
};

}  // namespace Utils
