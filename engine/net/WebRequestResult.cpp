/*
 * Turns the two outcome enums into text, for messages such as the tests' failure output. The
 * returned views point at string literals, so they stay valid as long as the program runs.
 */
#include "engine/net/WebRequestResult.h"

namespace Engine::Net {

std::string_view ToString(WebFailure failure) {
    switch (failure) {
        case WebFailure::None: return "";
        case WebFailure::Timeout: return "Timeout";
        case WebFailure::NameResolutionFailure: return "NameResolutionFailure";
        case WebFailure::ConnectFailure: return "ConnectFailure";
        case WebFailure::TrustFailure: return "TrustFailure";
        case WebFailure::SecureChannelFailure: return "SecureChannelFailure";
        case WebFailure::SendFailure: return "SendFailure";
        case WebFailure::ReceiveFailure: return "ReceiveFailure";
        case WebFailure::Aborted: return "Aborted";
        case WebFailure::BadAddress: return "BadAddress";
        case WebFailure::BadMethod: return "BadMethod";
        case WebFailure::ContentDecoding: return "ContentDecoding";
        case WebFailure::Other: return "Other";
    }
    // Reached only with a value outside the enum, such as a cast integer. With no default in the
    // switch, a compiler can warn when a new enumerator has no case.
    return "Other";
}

std::string_view ToString(WebRequestResult result) {
    switch (result) {
        case WebRequestResult::InProgress: return "InProgress";
        case WebRequestResult::Success: return "Success";
        case WebRequestResult::ConnectionError: return "ConnectionError";
        case WebRequestResult::ProtocolError: return "ProtocolError";
        case WebRequestResult::DataProcessingError: return "DataProcessingError";
    }
    // The same fallback: a value outside the enum reads like a transfer that has not ended.
    return "InProgress";
}

}  // namespace Engine::Net
