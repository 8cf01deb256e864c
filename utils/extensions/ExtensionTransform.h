#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Utils::Extensions {

// Setters of single components of a transform's position (world), local position and rotation
// (Euler degrees); the components not named keep their values.
class ExtensionTransform {
public:
    static void SetPositionX(Engine::Transform& transform, float x);
    static void SetPositionY(Engine::Transform& transform, float y);
    static void SetPositionZ(Engine::Transform& transform, float z);
    static void SetPositionXY(Engine::Transform& transform, float x, float y);
    static void SetPositionXY(Engine::Transform& transform, Engine::Vector3 from);
    static void SetPositionXYZ(Engine::Transform& transform, float x, float y, float z);

    static void SetLocalPositionX(Engine::Transform& transform, float x);
    static void SetLocalPositionY(Engine::Transform& transform, float y);
    static void SetLocalPositionZ(Engine::Transform& transform, float z);
    static void SetLocalPositionXY(Engine::Transform& transform, float x, float y);
    static void SetLocalPositionXY(Engine::Transform& transform, Engine::Vector2 value);
    static void SetLocalPositionXYZ(Engine::Transform& transform, float x, float y, float z);
    static void SetLocalPositionXYZ(Engine::Transform& transform, Engine::Vector3 from);

    // World rotation's Euler angles become (current x, current y, z).
    static void SetAngleZ(Engine::Transform& transform, float z);
    static void SetRotationZ(Engine::Transform& transform, float z);
    static void SetRotationXYZ(Engine::Transform& transform, Engine::Vector3 from);

    // The object of the last child. The transform must have a child.
    static Engine::GameObject& GetLastChildObject(Engine::Transform& transform);
    // Copies each child of `source`, in order, as a child of `target` with the source child's
    // local position, rotation and scale; `enable` activates each copy (otherwise it keeps the
    // source child's active flag). `source` must not be `target`.
    static void AddChildrenOf(Engine::Transform& target, const Engine::Transform& source,
                              bool enable = false);
};

}  // namespace Utils::Extensions
