/*
 * Writes a box as its center and extents, leaving the number format to Vector3's ToString and
 * stream operator respectively.
 */
#include "engine/math/Bounds.h"

#include <ostream>

namespace Engine {

std::string Bounds::ToString() const {
    std::string text{"Center: "};
    text += center.ToString();
    text += ", Extents: ";
    text += extents.ToString();
    return text;
}

std::ostream& operator<<(std::ostream& out, const Bounds& bounds) {
    return out << "Center: " << bounds.center << ", Extents: " << bounds.extents;
}

}  // namespace Engine
