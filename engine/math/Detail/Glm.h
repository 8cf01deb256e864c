#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

// Conversions between the engine's maths types and GLM's, for engine code that hands work to GLM
// (or to a renderer that wants its layout). Both matrix types are column-major, so a matrix
// converts element for element.
namespace Engine::Detail {

inline glm::vec2 ToGlm(Vector2 v) {
    return {v.x, v.y};
}
inline glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec4 ToGlm(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}
inline glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) result[column][row] = m(row, column);
    }
    return result;
}

inline Vector2 FromGlm(glm::vec2 v) {
    return {v.x, v.y};
}
inline Vector3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vector4 FromGlm(glm::vec4 v) {
    return {v.x, v.y, v.z, v.w};
}
inline Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 result;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) result(row, column) = m[column][row];
    }
    return result;
}

}  // namespace Engine::Detail
