#pragma once

#include <stdexcept>
#include <string>

#include "engine/net/WebRequest.h"

namespace Engine::Net {

// A transfer awaited with SendAsync that did not succeed: a connection error, a protocol error (an
// HTTP status of 400 or more) or a data processing error. what() is the transport's error text,
// followed by a line feed and the response body when there is one.
class WebRequestException : public std::runtime_error {
public:
    explicit WebRequestException(const WebRequest& request);

    WebRequestResult result() const { return _result; }
    WebFailure failure() const { return _failure; }
    const std::string& error() const { return _error; }
    const std::string& text() const { return _text; }
    long responseCode() const { return _responseCode; }
    const WebRequest::Headers& responseHeaders() const { return _responseHeaders; }

private:
    WebRequestResult _result;
    WebFailure _failure;
    std::string _error;
    std::string _text;
    long _responseCode;
    WebRequest::Headers _responseHeaders;
};

}  // namespace Engine::Net
