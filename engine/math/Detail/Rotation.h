#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine::Detail {

// The columns of a quaternion's rotation matrix (the images of right, up and forward). Exact
// for unit quaternions; other lengths are not normalized first.
struct RotationColumns {
    Vector3 x;
    Vector3 y;
    Vector3 z;
};
RotationColumns ColumnsOf(Quaternion q);

// The rotation whose matrix has the columns x, y, z: an orthonormal basis with Cross(x, y) == z.
Quaternion QuaternionFromBasis(Vector3 x, Vector3 y, Vector3 z);

}  // namespace Engine::Detail
