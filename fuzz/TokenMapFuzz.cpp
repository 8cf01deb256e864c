#include <cstdint>
#include <cstdlib>
#include <map>
#include <string_view>

#include "services/account/Detail/TokenMapJson.h"

using namespace iOSKeychain::Detail;

// Reads stored token maps and account ids as the token holder does: any bytes must give a map or a
// TokenMapError, never a crash or another exception; a map that reads writes back to the same map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        std::map<std::int64_t, std::string> tokens;
        for (auto& [id, token] : ParseTokenMap(text)) tokens[id] = std::move(token);
        std::map<std::int64_t, std::string> again;
        for (auto& [id, token] : ParseTokenMap(WriteTokenMap(tokens))) again[id] = std::move(token);
        if (again != tokens) std::abort();
    } catch (const TokenMapError&) {
    }
    try {
        ParseAccountId(text);
    } catch (const TokenMapError&) {
    }
    return 0;
}
