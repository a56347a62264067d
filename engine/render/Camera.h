#pragma once
// Cameras. World space is left-handed with Y up; the view space of worldToCameraMatrix is right-handed
// (Z flipped) and projectionMatrix follows OpenGL's clip space. Screen points are pixels from the bottom-left
// corner of the camera's target (the screen, or its target texture) with z = distance in front of the camera;
// viewport points are the same in 0..1.
//
// Without a window nothing is drawn, but every conversion and test works (the screen size comes from Screen).
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
    ENGINE_COMPONENT(Camera)
public:
    Camera() = default;

    // Vertical angle in degrees, kept within 0.00001..179.
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    // Half the view height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance) { near_ = distance; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance) { far_ = distance; }

    // Cameras draw in ascending depth; the later one draws over the earlier.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& color) { backgroundColor_ = color; }

    // Layers (bit per GameObject layer) this camera draws.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    // Per layer: renderers farther than this are not drawn (0 = the far plane).
    const std::array<float, 32>& layerCullDistances() const { return layerCullDistances_; }
    // Needs exactly 32 values; anything else logs an error and changes nothing.
    void SetLayerCullDistances(std::span<const float> distances);
    // Distance measured from the camera position (true) or along its view axis (false, the default).
    bool layerCullSpherical() const { return layerCullSpherical_; }
    void SetLayerCullSpherical(bool on) { layerCullSpherical_ = on; }

    // Normalised viewport rectangle of the target.
    Rect rect() const { return rect_; }
    void SetRect(const Rect& rect) { rect_ = rect; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_.reset(); }

    // Render into this texture instead of the screen (a raw image of the interface can show it).
    const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { projectionOverride_ = matrix; }
    void ResetProjectionMatrix() { projectionOverride_.reset(); }
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 worldToProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // An offset of the view in the camera's own frame (a CameraShake sets it). What the camera shows and the
    // conversions between screen and world follow the offset pose; the transform stays where game code put it.
    void SetViewOffset(const Vector3& localPosition, const Quaternion& localRotation);
    Vector3 viewPosition() const;
    Quaternion viewRotation() const;

    Vector3 WorldToScreenPoint(const Vector3& position) const;
    Vector3 WorldToViewportPoint(const Vector3& position) const;
    Vector3 ScreenToWorldPoint(const Vector3& position) const;
    Vector3 ViewportToWorldPoint(const Vector3& position) const;
    Vector3 ScreenToViewportPoint(const Vector3& position) const;
    Vector3 ViewportToScreenPoint(const Vector3& position) const;
    Ray ScreenPointToRay(const Vector3& position) const;
    Ray ViewportPointToRay(const Vector3& position) const;

    // Draws this camera now (into its target texture or the back buffer), even when it is disabled.
    void Render();

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The camera being rendered (during image effects and render callbacks), else null.
    static Camera* current();
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    float fieldOfView_ = 60.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int cullingMask_ = -1;
    std::array<float, 32> layerCullDistances_{};
    bool layerCullSpherical_ = false;
    Rect rect_{0, 0, 1, 1};
    std::optional<float> aspectOverride_;
    std::optional<Matrix4x4> projectionOverride_;
    std::shared_ptr<RenderTexture> targetTexture_;
    Vector3 viewOffsetPosition_;
    Quaternion viewOffsetRotation_ = Quaternion::identity;
};

}  // namespace Engine
