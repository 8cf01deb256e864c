/*
 * Copies the outcome of an ended request into an exception, so the error stays readable after the
 * request itself is destroyed.
 */
#include "engine/net/WebRequestException.h"

namespace Engine::Net {
namespace {

std::string MessageOf(const WebRequest& request) {
    // An empty body adds no line feed: what() is then the error alone.
    std::string body = request.text();
    return body.empty() ? request.error() : request.error() + "\n" + body;
}

}  // namespace

WebRequestException::WebRequestException(const WebRequest& request)
    : std::runtime_error(MessageOf(request)),
      _result(request.result()),
      _failure(request.failure()),
      _error(request.error()),
      _text(request.text()),
      _responseCode(request.responseCode()),
      _responseHeaders(request.responseHeaders()) {}

}  // namespace Engine::Net
