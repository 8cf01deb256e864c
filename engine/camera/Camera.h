#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace Engine {

template <class T>
class TypeBuilder;
class TypeRegistry;

// What a camera does to the screen before it draws: fill it with its background colour, or keep
// what earlier cameras drew (for cameras stacked over others).
enum class CameraClearFlags { SolidColor, Nothing };

// An orthographic camera looking along its transform's forward axis (+z when unrotated),
// covering the whole screen. Screen points are in pixels from the bottom-left corner, their z the
// distance in front of the camera; viewport points run from 0 to 1 across the screen.
class Camera : public Behaviour {
public:
    static void Reflect(TypeBuilder<Camera>& t);

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras, in the order they were enabled. Valid until a camera is enabled or disabled.
    static const std::vector<Camera*>& allCameras();

    // Half the visible height in world units.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // Width over height: the screen's unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }
    void ResetAspect() { _aspect = 0; }
    float nearClipPlane() const { return _nearClipPlane; }
    float farClipPlane() const { return _farClipPlane; }
    int pixelWidth() const;
    int pixelHeight() const;

    Color backgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    CameraClearFlags clearFlags() const { return _clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    // Cameras draw in ascending depth; later cameras draw over earlier ones.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // The object layers this camera draws.
    LayerMask cullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }

    // Maps world points to screen points (pixels from the bottom-left corner, z the distance in
    // front of the camera) in one affine matrix, for transforming many vertices. Valid until the
    // camera, its transform or the screen changes.
    Matrix4x4 worldToScreenMatrix() const;

    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;
    // A ray from the near plane through the screen point, along the camera's forward axis.
    Ray ScreenPointToRay(Vector3 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5;
    float _aspect = 0;  // 0: follow the screen
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000;
    Color _backgroundColor{0.192f, 0.302f, 0.475f, 1.f};
    CameraClearFlags _clearFlags = CameraClearFlags::SolidColor;
    float _depth = -1;
    LayerMask _cullingMask{-1};
};

// Registers "Engine.Camera" and its enums.
void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace Engine
