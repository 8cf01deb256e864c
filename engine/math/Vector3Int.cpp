#include "engine/math/Vector3Int.h"

#include <ostream>

#include "engine/math/Detail/Format.h"

namespace Engine {

std::string Vector3Int::ToString() const {
    return Detail::FormatTuple("(", {x, y, z});
}

std::ostream& operator<<(std::ostream& out, Vector3Int v) {
    return out << v.ToString();
}

}  // namespace Engine
