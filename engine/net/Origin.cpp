#include "engine/net/Origin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>

#include <curl/curl.h>

namespace Engine::Net {
namespace {

// Schemes whose addresses name a host, with their default ports; every other scheme has an
// opaque origin.
struct HostScheme {
    std::string_view name;
    std::string_view defaultPort;
};
constexpr std::array<HostScheme, 5> kHostSchemes = {
    {{"http", "80"}, {"https", "443"}, {"ws", "80"}, {"wss", "443"}, {"ftp", "21"}}};

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of a parsed address, or empty when it has none.
std::string Part(CURLU* url, CURLUPart part, unsigned int flags) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) return {};
    std::string value(text);
    curl_free(text);
    return value;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

std::string Origin::Of(std::string_view url) {
    // curl reads up to a NUL; an address holding one is not an address.
    if (url.empty() || url.find('\0') != std::string_view::npos) return std::string(kOpaque);
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return std::string(kOpaque);
    const std::string text(url);
    if (curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::string(kOpaque);
    }
    const std::string scheme = Lower(Part(parsed.get(), CURLUPART_SCHEME, 0));
    const auto known = std::find_if(kHostSchemes.begin(), kHostSchemes.end(),
                                    [&](const HostScheme& s) { return s.name == scheme; });
    if (known == kHostSchemes.end()) return std::string(kOpaque);
    const std::string host = Lower(Part(parsed.get(), CURLUPART_HOST, 0));
    if (host.empty()) return std::string(kOpaque);
    // Only a port written in the address is returned, as curl read it ("0080" gives "80").
    const std::string port = Part(parsed.get(), CURLUPART_PORT, 0);
    std::string origin = scheme + "://" + host;
    if (!port.empty() && port != known->defaultPort) origin += ":" + port;
    return origin;
}

bool Origin::IsSame(std::string_view a, std::string_view b) {
    const std::string first = Of(a);
    return first != kOpaque && first == Of(b);
}

}  // namespace Engine::Net
