#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// A text or binary file under content/ kept as an asset: *.txt, *.json, *.bytes, *.csv, *.xml,
// *.html, *.htm, *.md, *.yaml. `text()` is the bytes as they are (UTF-8 expected).
class TextAsset final : public Object {
public:
    explicit TextAsset(std::vector<std::uint8_t> bytes = {}) : _bytes(std::move(bytes)) {}

    std::string_view text() const { return {reinterpret_cast<const char*>(_bytes.data()), _bytes.size()}; }
    const std::vector<std::uint8_t>& bytes() const { return _bytes; }

    // True for the file names above (the asset loader refuses others).
    static bool IsTextAssetFile(std::string_view path);

private:
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
