#pragma once

#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Utils::Extensions {

class ExtensionVectors {
public:
    static Engine::Vector2 ToVector2(Engine::Vector3 xyz) { return {xyz.x, xyz.y}; }
    static Engine::Vector2 GetVector2(Engine::Vector3 xyz) { return ToVector2(xyz); }
    static Engine::Vector3 ToVector3(Engine::Vector2 xy, float z) { return {xy.x, xy.y, z}; }

    static Engine::Vector3 WithX(Engine::Vector3 xyz, float x) { return {x, xyz.y, xyz.z}; }
    static Engine::Vector3 WithY(Engine::Vector3 xyz, float y) { return {xyz.x, y, xyz.z}; }
    static Engine::Vector3 WithZ(Engine::Vector3 xyz, float z) { return {xyz.x, xyz.y, z}; }
    static Engine::Vector2 WithX(Engine::Vector2 xy, float x) { return {x, xy.y}; }
    static Engine::Vector2 WithY(Engine::Vector2 xy, float y) { return {xy.x, y}; }

    // Each component becomes 1 when it is >= 0 (zero included), else -1.
    static Engine::Vector3 GetSignedVectorOne(Engine::Vector3 xyz) {
        return {Sign(xyz.x), Sign(xyz.y), Sign(xyz.z)};
    }
    static Engine::Vector3 Pow(Engine::Vector3 xyz, float power) {
        return {std::pow(xyz.x, power), std::pow(xyz.y, power), std::pow(xyz.z, power)};
    }

private:
    static float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }
};

}  // namespace Utils::Extensions
