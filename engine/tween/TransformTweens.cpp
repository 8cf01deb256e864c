/*
 * Builds the tweens that drive a transform's position, rotation, scale or anchored position. A
 * public function picks a property, which is a getter and setter pair bound at compile time, and
 * passes it on with its arguments: plain values go through On, the others through StartRotation,
 * StartJump or StartPath. Those three call CreatePropertyTween, which makes the slot in the
 * current TweenEngine; StartJump and StartPath then fill in settings that call has no parameters
 * for. World and local variants differ just in the property they pass.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/Detail/PropertyTween.h"

namespace Engine::Tween {

using Detail::PropertyTween;

namespace {

// A tween slot keeps the address of its property, so the object named here must outlive the tween.
// A constexpr reference at namespace scope can bind only to static storage, which ensures that.
constexpr const TweenProperty& kPosition = kMemberProperty<&Transform::position, &Transform::SetPosition>;
constexpr const TweenProperty& kLocalPosition =
    kMemberProperty<&Transform::localPosition, &Transform::SetLocalPosition>;
constexpr const TweenProperty& kEuler = kMemberProperty<&Transform::eulerAngles, &Transform::SetEulerAngles>;
constexpr const TweenProperty& kLocalEuler =
    kMemberProperty<&Transform::localEulerAngles, &Transform::SetLocalEulerAngles>;
constexpr const TweenProperty& kLocalScale =
    kMemberProperty<&Transform::localScale, &Transform::SetLocalScale>;

// Axis is 0 for x, 1 for y and 2 for z. The other two components keep their values: LocalMoveY to
// -1 from (1, 1, 1) ends at (1, -1, 1).
template <int Axis>
constexpr const TweenProperty& kPositionAxis =
    kComponentProperty<&Transform::position, &Transform::SetPosition, Axis>;
template <int Axis>
constexpr const TweenProperty& kLocalPositionAxis =
    kComponentProperty<&Transform::localPosition, &Transform::SetLocalPosition, Axis>;

// V has to match the property, a float for an axis and a Vector3 for a whole vector, because the
// slot takes as many floats as the property is wide.
template <class V>
Tweener On(Transform& transform, const TweenProperty& property, V end, float duration,
           bool snapping = false) {
    return PropertyTween(transform, static_cast<Transform*>(&transform), property, end, duration, snapping);
}

Tweener StartRotation(Transform& transform, const TweenProperty& property, Vector3 end, float duration,
                      RotateMode mode) {
    // NewSlot copies property.width floats out of this buffer, so it may go out of scope when the
    // function returns.
    float packed[kMaxValueWidth] = {end.x, end.y, end.z};
    // From 350 to 10 degrees, ShortestAngle turns +20 and passes 0, while Lerp follows the plain
    // difference of -340 and passes 180.
    const Detail::Shape shape = mode == RotateMode::Fast ? Detail::Shape::ShortestAngle : Detail::Shape::Lerp;
    // The transform goes in twice: as the target whose handle is stored, and as the untyped
    // pointer handed to the property's functions, which must therefore have the type the property
    // was made for.
    return Tweener(Detail::CreatePropertyTween(transform, &transform, property, packed, duration, shape));
}

Tweener StartJump(Transform& transform, const TweenProperty& property, Vector3 end, float power, int jumps,
                  float duration, bool snapping) {
    float packed[kMaxValueWidth] = {end.x, end.y, end.z};
    const Detail::TweenId id =
        Detail::CreatePropertyTween(transform, &transform, property, packed, duration, Detail::Shape::Jump);
    // The slot was created just above, so the lookup is dereferenced directly. The tween starts in
    // a later tween pass, so these fields are set before it first runs.
    Detail::TweenSlot& slot = *TweenEngine::Current().Find(id);
    slot.power = power;
    slot.jumps = jumps;
    slot.snapping = snapping;
    return Tweener(id);
}

Tweener StartPath(Transform& transform, const TweenProperty& property, std::span<const Vector3> waypoints,
                  float duration, PathType type, int resolution) {
    // A path takes its goal from the waypoints, so the slot's end value is only filled with zeros.
    const float none[kMaxValueWidth] = {};
    TweenEngine& engine = TweenEngine::Current();
    const Detail::TweenId id =
        Detail::CreatePropertyTween(transform, &transform, property, none, duration, Detail::Shape::Path);
    Detail::PathData& path = engine.PathOf(*engine.Find(id));
    path.type = type;
    path.resolution = resolution;
    // The points are copied, so the caller's span has to stay valid only during this call.
    path.waypoints.assign(waypoints.begin(), waypoints.end());
    return Tweener(id);
}

}  // namespace

Tweener Move(Transform& t, Vector3 end, float duration, bool snapping) {
    return On(t, kPosition, end, duration, snapping);
}
Tweener MoveX(Transform& t, float end, float duration, bool snapping) {
    return On(t, kPositionAxis<0>, end, duration, snapping);
}
Tweener MoveY(Transform& t, float end, float duration, bool snapping) {
    return On(t, kPositionAxis<1>, end, duration, snapping);
}
Tweener MoveZ(Transform& t, float end, float duration, bool snapping) {
    return On(t, kPositionAxis<2>, end, duration, snapping);
}
Tweener LocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
    return On(t, kLocalPosition, end, duration, snapping);
}
Tweener LocalMoveX(Transform& t, float end, float duration, bool snapping) {
    return On(t, kLocalPositionAxis<0>, end, duration, snapping);
}
Tweener LocalMoveY(Transform& t, float end, float duration, bool snapping) {
    return On(t, kLocalPositionAxis<1>, end, duration, snapping);
}
Tweener LocalMoveZ(Transform& t, float end, float duration, bool snapping) {
    return On(t, kLocalPositionAxis<2>, end, duration, snapping);
}

Tweener Rotate(Transform& t, Vector3 endDegrees, float duration, RotateMode mode) {
    return StartRotation(t, kEuler, endDegrees, duration, mode);
}
Tweener LocalRotate(Transform& t, Vector3 endDegrees, float duration, RotateMode mode) {
    return StartRotation(t, kLocalEuler, endDegrees, duration, mode);
}

// There is no snapping parameter, so On's default of false applies and scales in between stay
// fractional.
Tweener Scale(Transform& t, Vector3 end, float duration) {
    return On(t, kLocalScale, end, duration);
}

Tweener Jump(Transform& t, Vector3 end, float power, int jumps, float duration, bool snapping) {
    return StartJump(t, kPosition, end, power, jumps, duration, snapping);
}
Tweener LocalJump(Transform& t, Vector3 end, float power, int jumps, float duration, bool snapping) {
    return StartJump(t, kLocalPosition, end, power, jumps, duration, snapping);
}

Tweener Path(Transform& t, std::span<const Vector3> waypoints, float duration, PathType type,
             int resolution) {
    return StartPath(t, kPosition, waypoints, duration, type, resolution);
}
Tweener LocalPath(Transform& t, std::span<const Vector3> waypoints, float duration, PathType type,
                  int resolution) {
    return StartPath(t, kLocalPosition, waypoints, duration, type, resolution);
}

Tweener AnchorPos(RectTransform& t, Vector2 end, float duration, bool snapping) {
    // This property calls RectTransform members, so the object pointer below has to be a
    // RectTransform pointer too.
    constexpr const TweenProperty& kAnchored =
        kMemberProperty<&RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition>;
    return PropertyTween(t, static_cast<RectTransform*>(&t), kAnchored, end, duration, snapping);
}

}  // namespace Engine::Tween
