#include "engine/math/Vector4.h"

#include <ostream>

#include "engine/math/Detail/Format.h"

namespace Engine {

std::string Vector4::ToString() const {
    return Detail::FormatTuple("(", {x, y, z, w}, 2);
}

std::ostream& operator<<(std::ostream& out, Vector4 v) {
    Detail::WriteShortestTuple(out, "(", {v.x, v.y, v.z, v.w});
    return out;
}

}  // namespace Engine
