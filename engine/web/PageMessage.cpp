/*
 * Finds a message's path by plain text search in the address.
 */
#include "engine/web/PageMessage.h"

namespace Engine::Web {

std::string PageMessage::PathOf(std::string_view url) {
    std::size_t start = url.find("://");
    if (start != std::string_view::npos) {
        start += 3;
    } else if (start = url.find(':'); start != std::string_view::npos) {
        start += 1;
    } else {
        start = 0;
    }
    const std::size_t end = url.find('?', start);
    return std::string(url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

}  // namespace Engine::Web
