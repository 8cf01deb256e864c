/*
 * Formats a Vector2Int as a tuple with undecorated integers; the stream operator prints that same
 * text.
 */
#include "engine/math/Vector2Int.h"

#include <ostream>

#include "engine/math/Detail/Format.h"

namespace Engine {

std::string Vector2Int::ToString() const {
    return Detail::FormatTuple("(", {x, y});
}

std::ostream& operator<<(std::ostream& out, Vector2Int v) {
    return out << v.ToString();
}

}  // namespace Engine
