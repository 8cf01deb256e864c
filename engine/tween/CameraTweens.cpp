/*
 * Builds a tween over the camera's size through its getter and setter; the property constant has
 * static storage, so it outlives the tween.
 */
#include "engine/tween/CameraTweens.h"

#include "engine/camera/Camera.h"
#include "engine/tween/Detail/PropertyTween.h"

namespace Engine::Tween {

Tweener OrthoSize(Camera& camera, float end, float duration) {
    constexpr const TweenProperty& kSize =
        kMemberProperty<&Camera::orthographicSize, &Camera::SetOrthographicSize>;
    return Detail::PropertyTween(camera, static_cast<Camera*>(&camera), kSize, end, duration);
}

}  // namespace Engine::Tween
