/*
 * Converts points between world units, viewport fractions and screen pixels for an orthographic
 * camera, and keeps the list of enabled cameras. Conversions between world and screen go through
 * viewport coordinates, while the matrix does the same mapping in one step and has to agree with
 * them. Screen size and transform are read on each call, so nothing here needs refreshing after a
 * resize or a move.
 */
#include "engine/camera/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/data/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace Engine {
namespace {
// Shared by all cameras and built on first use, so it does not depend on the initialisation order
// of statics in other files. The pointers do not own; OnDisable takes a camera out again.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::_orthographicSize)
        .Field("aspect", &Camera::_aspect)
        .Field("nearClipPlane", &Camera::_nearClipPlane)
        .Field("farClipPlane", &Camera::_farClipPlane)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("clearFlags", &Camera::_clearFlags)
        .Field("depth", &Camera::_depth)
        .Field("cullingMask", &Camera::_cullingMask);
}

void RegisterCameraTypes(TypeRegistry& registry) {
    registry.Register<Camera>("Engine.Camera");
    registry.RegisterEnum<CameraClearFlags>(
        {{"SolidColor", CameraClearFlags::SolidColor}, {"Nothing", CameraClearFlags::Nothing}});
}

Camera* Camera::main() {
    // The list is in order of enabling, so a camera that is disabled and enabled again moves
    // behind the other tagged ones.
    for (Camera* camera : Enabled()) {
        if (camera->CompareTag("MainCamera")) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

float Camera::aspect() const {
    // Zero or a negative value means following the screen. The casts prevent integer division,
    // which would turn 1920 / 1080 into 1.
    return _aspect > 0 ? _aspect : static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * aspect();
    // Maps 0..1 to -1..1 around the view's centre. With size 5 and aspect 16:9, viewport (1, 1)
    // becomes the offset (8.89, 5); z stays a distance along the forward axis.
    const Vector3 offset((viewportPoint.x * 2 - 1) * halfWidth, (viewportPoint.y * 2 - 1) * halfHeight, viewportPoint.z);
    return transform().position() + transform().rotation() * offset;
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 offset = Quaternion::Inverse(transform().rotation()) * (worldPoint - transform().position());
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * aspect();
    // A view without extent maps to the centre, 0.5, instead of dividing by zero. Otherwise an
    // offset of 2.5 with half extent 5 gives 0.75.
    auto fraction = [](float value, float half) { return half == 0 ? 0.5f : value / (2 * half) + 0.5f; };
    return {fraction(offset.x, halfWidth), fraction(offset.y, halfHeight), offset.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screenPoint) const {
    return {screenPoint.x / static_cast<float>(pixelWidth()), screenPoint.y / static_cast<float>(pixelHeight()), screenPoint.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewportPoint) const {
    return {viewportPoint.x * static_cast<float>(pixelWidth()), viewportPoint.y * static_cast<float>(pixelHeight()),
            viewportPoint.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}

Matrix4x4 Camera::worldToScreenMatrix() const {
    const float halfHeight = _orthographicSize;
    const float halfWidth = _orthographicSize * aspect();
    const float width = static_cast<float>(pixelWidth());
    const float height = static_cast<float>(pixelHeight());
    // Size 5 on a screen 1080 high gives 108 pixels per unit. A zero extent scales to 0, which
    // lands on the screen's centre as in WorldToViewportPoint. The 1 leaves z a distance.
    const Vector3 pixelsPerUnit(halfWidth == 0 ? 0 : width / (2 * halfWidth), halfHeight == 0 ? 0 : height / (2 * halfHeight), 1);
    const Matrix4x4 toScreen = Matrix4x4::Translate({width / 2, height / 2, 0}) * Matrix4x4::Scale(pixelsPerUnit);
    // The rightmost factor applies first: move the camera to the origin, undo its rotation, scale
    // to pixels, then shift the origin to the middle of the screen.
    return toScreen * Matrix4x4::Rotate(Quaternion::Inverse(transform().rotation())) *
           Matrix4x4::Translate(-transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    // The z of the given point is ignored; the near plane distance takes its place.
    const Vector3 origin = ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, _nearClipPlane));
    return Ray(origin, transform().forward());
}

}  // namespace Engine
