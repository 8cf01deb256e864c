/*
 * Keeps one process-wide table of 32 layer names, built on first use, through which names, indices
 * and masks are converted. Renaming a layer affects later lookups, not masks already made.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace Engine {
namespace {

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& names = Names();
    for (int i = 0; i < 32; ++i) {
        // Unnamed slots, such as 3 by default, are skipped so that an empty name finds no layer.
        if (!names[i].empty() && names[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) { return layer >= 0 && layer < 32 ? Names()[layer] : std::string(); }

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    std::uint32_t bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // With the default names, "Water" (4) and "UI" (5) give 16 | 32 = 48; a repeated name
        // changes nothing.
        if (layer >= 0) bits |= 1u << layer;
    }
    return LayerMask(static_cast<std::int32_t>(bits));
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[layer] = std::move(name);
}

}  // namespace Engine
