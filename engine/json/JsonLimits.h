#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Bounds on JSON read from outside the program (content, settings, saved files, HTTP answers),
// so that no input can exhaust the stack or the memory of the code that walks the document.
struct JsonLimits {
    // Arrays and objects inside one another; the binary decoders allow as many.
    static constexpr std::size_t kMaxDepth = 256;

    std::size_t maxDepth = kMaxDepth;
    std::size_t maxBytes = std::numeric_limits<std::size_t>::max();        // the whole text
    std::size_t maxStringBytes = std::numeric_limits<std::size_t>::max();  // one string or key

    // What content files may hold (docs/content-format.md): 16 MB a file, 1 MB a text.
    static JsonLimits Content();
};

// "is larger than 16 MB" (or "... 1000 bytes"): the reason given for a text above `maxBytes`.
std::string DescribeSizeLimit(std::size_t maxBytes);

// Parses `text` as one JSON document (Json or ordered_json) within `limits`. Nullopt when it is
// not JSON or exceeds a limit; `error` then says why ("not valid JSON: ...", "nests deeper than
// 256 levels", "is larger than 16 MB", "holds a text longer than 1 MB").
template <class JsonType>
std::optional<JsonType> ParseJson(std::string_view text, std::string& error, const JsonLimits& limits = {});

}  // namespace Engine
