#pragma once

#include <string_view>

namespace Engine::Net {

// How a finished transfer ended.
enum class WebRequestResult {
    InProgress,           // not sent yet, or not finished
    Success,              // an answer with a status below 400
    ConnectionError,      // no complete answer: see WebFailure
    ProtocolError,        // the server answered with a status of 400 or more
    DataProcessingError,  // the answer arrived but its body could not be decoded
};

// Why a transfer failed, for ConnectionError and DataProcessingError.
enum class WebFailure {
    None,
    Timeout,                // the time-out ran out
    NameResolutionFailure,  // the host name could not be resolved
    ConnectFailure,         // nobody accepted the connection
    TrustFailure,           // the server's certificate is not trusted or not for this host
    SecureChannelFailure,   // TLS failed otherwise (handshake, client certificate)
    SendFailure,
    ReceiveFailure,         // the connection broke while the answer was read
    Aborted,                // Abort() or a cancelled token
    BadAddress,             // malformed URL or a scheme other than http / https
    BadMethod,              // a method that is not an HTTP token; nothing was sent
    ContentDecoding,        // the body's encoding could not be decoded
    Other,
};

// "Timeout", "NameResolutionFailure", ... ("" for None).
std::string_view ToString(WebFailure failure);
std::string_view ToString(WebRequestResult result);

}  // namespace Engine::Net
