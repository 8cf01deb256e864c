#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class Space { World, Self };

// Position, rotation and scale of a scene object relative to its parent, and the ordered list of
// its children. World values are computed through the parent chain on each read, except the
// local-to-world matrix: it is kept, and computed again only after this transform or one above it
// changed, so drawing a frame computes it at most once per object. A scale of 0 on
// an axis (common on z for 2D content) is allowed: inverse operations map that axis to 0 instead
// of dividing by it.
class Transform : public Component {
public:
    Vector3 localPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) {
        _localPosition = position;
        Changed();
    }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) {
        _localRotation = rotation;
        Changed();
    }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) {
        _localScale = scale;
        Changed();
    }
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The product of the scales up the chain (rotation between levels is ignored).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    // Direction with scale applied (no translation).
    Vector3 TransformVector(Vector3 localVector) const;
    Vector3 InverseTransformVector(Vector3 worldVector) const;
    Matrix4x4 localToWorldMatrix() const;

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);

    Transform* parent() const { return _parent; }
    // Whether this is a RectTransform (asked on per-frame paths instead of a dynamic_cast).
    bool isRect() const { return _isRect; }
    // Moves this object under `parent` (null: to the scene's roots), last among its siblings.
    // With worldPositionStays the world position, rotation and scale are kept. Parenting to
    // oneself or to a descendant, and moving into or out of a tree whose destroy is being carried
    // out (from its OnDisable or OnDestroy), are refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by slash-separated path of names ("Panel/Button"), or null.
    Transform* Find(std::string_view path) const;

    // Counts the changes of any transform's local values or parent in this process: two equal
    // readings mean that nothing moved in between (the physics uses it to skip resyncing).
    static std::uint64_t changeCount() { return _changeCount; }
    // Counts the local-to-world matrices computed in this process; reading a kept one is not
    // counted (tests and benchmarks read it).
    static std::uint64_t worldMatrixCount() { return _worldMatrixCount; }

protected:
    bool _isRect = false;  // set by RectTransform

private:
    friend class World;
    friend class GameObject;

    void DetachFromSiblings();
    void AttachLast(Transform* parent);
    // Counts the change and marks the kept matrices of this subtree stale.
    void Changed() {
        ++_changeCount;
        if (!_worldStale) MarkWorldStale();
    }
    void MarkWorldStale();

    inline static std::uint64_t _changeCount = 0;
    inline static std::uint64_t _worldMatrixCount = 0;

    Vector3 _localPosition = Vector3::zero;
    Quaternion _localRotation = Quaternion::identity;
    Vector3 _localScale = Vector3::one;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    // The kept local-to-world matrix. A stale transform has only stale descendants, so marking
    // stops at one already stale.
    mutable Matrix4x4 _localToWorld;
    mutable bool _worldStale = true;
};

}  // namespace Engine
