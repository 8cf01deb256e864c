/*
 * Computes world placement by walking up the parent chain, and turns world values back into the
 * local position, rotation and scale that are stored. A write to a local value or to the parent
 * must be followed by Changed(), or the kept matrices and the change count go wrong. Sibling order
 * lives in the parent's child list, or in the scene's root list when there is no parent, and
 * reparenting has to keep that list and _parent in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Engine {
namespace {

// Component-wise division where an axis of zero scale maps to zero.
Vector3 DivideScale(Vector3 v, Vector3 scale) {
    auto divide = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

}  // namespace

Vector3 Transform::position() const {
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    // The stored value is local, so the world position is first taken into the parent's space. On
    // an axis where the parent's scale is 0 the result is 0, and reading position() back may
    // differ from what was set.
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
    Changed();
}

Quaternion Transform::rotation() const {
    return _parent != nullptr ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is parent * local, so local is the parent's inverse multiplied on the left;
    // the order matters because quaternions do not commute.
    _localRotation = _parent != nullptr ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation;
    Changed();
}

Vector3 Transform::lossyScale() const {
    return _parent != nullptr ? Vector3::Scale(_parent->lossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    // Scale, then rotate, then move. With position (5, 0, 0), a 90 degree turn about z and scale
    // (3, 1, 1), the point (1, 0, 0) becomes (3, 0, 0), then (0, 3, 0), then (5, 3, 0).
    const Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, localPoint);
    return _parent != nullptr ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // The recursion reaches the root first, so the outermost transform is undone first, and each
    // level then reverses move, rotation and scale in that order.
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    return DivideScale(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    // Scale plays no part, so the length is kept, unlike in InverseTransformVector.
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const {
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, localVector);
    return _parent != nullptr ? _parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformVector(worldVector) : worldVector;
    return DivideScale(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (_worldStale) {
        ++_worldMatrixCount;
        const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
        // Asking the parent refreshes any stale ancestor too. A fresh transform therefore has only
        // fresh ancestors, which is the rule MarkWorldStale relies on.
        _localToWorld = _parent != nullptr ? _parent->localToWorldMatrix() * local : local;
        _worldStale = false;
    }
    return _localToWorld;
}

void Transform::MarkWorldStale() {
    _worldStale = true;
    for (Transform* child : _children) {
        // A child already stale has a wholly stale subtree, so skipping it loses nothing and
        // repeated moves between two reads stay cheap.
        if (!child->_worldStale) child->MarkWorldStale();
    }
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's.
        _localRotation = _localRotation * delta;
        Changed();
    } else {
        SetRotation(delta * rotation());
    }
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform itself, so IsChildOf(*this) is true. SetParent needs that to refuse
    // parenting to oneself.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds", this);
        return nullptr;
    }
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (_parent != nullptr) {
        const auto& siblings = _parent->_children;
        return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const auto& roots = gameObject().scene()._roots;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &gameObject()) - roots.begin());
}

namespace {
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    // The item is removed before the index is applied, so the index counts the other items: moving
    // A to 1 in A, B, C gives B, A, C. The clamp sends a negative index to the front and a huge
    // one, as from SetAsLastSibling, to the end.
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(clamped), item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    GameObject::StructureChanged();
    if (_parent != nullptr) {
        MoveWithin(_parent->_children, this, index);
    } else {
        MoveWithin(gameObject().scene()._roots, &gameObject(), index);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        // For "Panel/Button" the first pass takes "Panel" and leaves "Button"; the second finds no
        // slash, takes the rest and empties the path. An empty path returns this transform.
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->_children) {
            if (child->gameObject().name() == name) {
                next = child;
                // The first child with the name wins, and there is no going back to a later
                // namesake if the rest of the path fails.
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::DetachFromSiblings() {
    GameObject::StructureChanged();
    if (_parent != nullptr) {
        auto& siblings = _parent->_children;
        // A transform with a parent must be in that parent's list, so the search is not checked; a
        // root may be missing from its list, so there it is.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        _parent = nullptr;
        Changed();
    } else {
        auto& roots = gameObject().scene()._roots;
        auto it = std::find(roots.begin(), roots.end(), &gameObject());
        if (it != roots.end()) roots.erase(it);
    }
}

void Transform::AttachLast(Transform* parent) {
    GameObject::StructureChanged();
    // Call this only after DetachFromSiblings, or the object ends up in two lists. The parent is
    // set before Changed(), so the subtree is stale under its new parent whether or not that
    // parent is.
    _parent = parent;
    Changed();
    if (parent != nullptr) {
        parent->_children.push_back(this);
    } else {
        gameObject().scene()._roots.push_back(&gameObject());
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("Transform.SetParent: cannot parent an object to itself or to its descendant", this);
        return;
    }
    if (gameObject()._destroying || (parent != nullptr && parent->gameObject()._destroying)) {
        Log::Error("Transform.SetParent: cannot move an object into or out of a tree that is being destroyed",
                   this);
        return;
    }
    // World values have to be read while the old parent is still linked; after the detach they
    // would give a different placement.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    DetachFromSiblings();
    AttachLast(parent);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The new parent's scale is divided out: world scale 1 under a parent of scale 2 gives
        // 0.5. The field is written directly, so Changed() has to follow.
        _localScale = parent != nullptr ? DivideScale(worldScale, parent->lossyScale()) : worldScale;
        Changed();
    }
    // Told last, so the world sees the final parent and placement.
    World::Current().OnParentChanged(gameObject());
}

}  // namespace Engine
