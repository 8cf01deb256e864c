#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

// A set of the 32 layers, one bit per layer.
struct LayerMask {
    std::int32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t bits) : value(bits) {}
    constexpr operator std::int32_t() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(value) >> layer & 1u) != 0;
    }

    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names are skipped.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (content settings); index outside 0..31 is ignored.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace Engine
