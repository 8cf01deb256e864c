/*
 * Maps an HTTP status code to a one-word name through a fixed switch, with the decimal number as
 * the fallback, so a caller gets non-empty text for whatever code it passes.
 */
#include "services/analytics/Detail/HttpStatusName.h"

namespace Analytics::Detail {

std::string HttpStatusName(long status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 201: return "Created";
        case 202: return "Accepted";
        case 204: return "NoContent";
        case 301: return "MovedPermanently";
        // Some names differ from the standard reason phrases: 302 is "Redirect" here, not "Found".
        // Text that matches on these names must use the spellings of this table.
        case 302: return "Redirect";
        case 304: return "NotModified";
        case 307: return "TemporaryRedirect";
        case 308: return "PermanentRedirect";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 405: return "MethodNotAllowed";
        case 408: return "RequestTimeout";
        case 413: return "RequestEntityTooLarge";
        case 415: return "UnsupportedMediaType";
        case 429: return "TooManyRequests";
        case 500: return "InternalServerError";
        case 501: return "NotImplemented";
        case 502: return "BadGateway";
        case 503: return "ServiceUnavailable";
        case 504: return "GatewayTimeout";
        // Codes without a case, 0 and negative values included, come back as digits: 418 gives
        // "418".
        default: return std::to_string(status);
    }
}

}  // namespace Analytics::Detail
