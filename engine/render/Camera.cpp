/*
 * Computes a camera's matrices from its settings and transform, and uses them to convert points
 * between world, viewport and screen space. Nothing is cached: the matrices are rebuilt on each
 * call, so a changed setting or moved transform counts at once. Screen conversions are the
 * viewport ones plus a mapping through pixelRect. The view pose is the transform combined with the
 * view offset, and both conversion directions use it. Enabling and disabling a camera adds it to
 * and removes it from the render system's list, which the static lookups read.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/detail/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Vector3 Project(const Matrix4x4& m, const Vector3& p, float& w) {
    const Vector4 clip = m * Vector4(p.x, p.y, p.z, 1.0f);
    w = clip.w;
    // Keeps the division finite for points in the plane of the camera, where w is 0, and keeps the
    // sign: -3e-8 becomes -1e-7.
    if (std::abs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
    return Vector3(clip.x / w, clip.y / w, clip.z / w);
}

Vector3 Unproject(const Matrix4x4& inverse, float x, float y, float z) {
    const Vector4 p = inverse * Vector4(x, y, z, 1.0f);
    const float w = std::abs(p.w) < 1e-12f ? 1e-12f : p.w;
    return Vector3(p.x / w, p.y / w, p.z / w);
}

}  // namespace

// A perspective projection divides by tan(angle / 2), which is 0 at 0 degrees and grows without
// bound towards 180, so both ends are kept out.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 0.00001f, 179.0f); }

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    if (distances.size() != layerCullDistances_.size()) {
        Log::Error("Camera \"{}\": layerCullDistances needs 32 values, got {}; unchanged", name(), distances.size());
        return;
    }
    std::copy(distances.begin(), distances.end(), layerCullDistances_.begin());
}

// Each edge is clamped on its own, so a rectangle reaching outside the target is cut, not shifted.
// With x = -0.5 and width 1 on a target 800 pixels wide, the edges become 0 and 400. A negative
// size ends up as 0.
Rect Camera::pixelRect() const {
    const float w = targetTexture_ ? static_cast<float>(targetTexture_->width()) : static_cast<float>(Screen::width());
    const float h = targetTexture_ ? static_cast<float>(targetTexture_->height()) : static_cast<float>(Screen::height());
    const float x0 = Mathf::Clamp01(rect_.xMin()) * w, x1 = Mathf::Clamp01(rect_.xMax()) * w;
    const float y0 = Mathf::Clamp01(rect_.yMin()) * h, y1 = Mathf::Clamp01(rect_.yMax()) * h;
    return Rect(x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f));
}

// At least 1, even for an empty rectangle, unlike the width of pixelRect.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(pixelRect().width()))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(pixelRect().height()))); }

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    const Rect r = pixelRect();
    // An empty rectangle counts as square, which avoids a division by zero.
    return r.height() > 0 ? r.width() / r.height() : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionOverride_) return *projectionOverride_;
    const float a = aspect();
    // A perspective projection needs a near plane in front of the camera; an orthographic one also
    // works with zero or negative distances.
    const float nearPlane = orthographic_ ? near_ : std::max(near_, 1e-5f);
    float farPlane = far_;
    // A far plane at or before the near plane is replaced, since equal planes would make the depth
    // scale divide by zero. Near 0.3 with far 0.1 gives far 0.30001.
    if (farPlane <= nearPlane + 1e-5f) farPlane = nearPlane + 1e-5f;
    if (orthographic_) {
        const float s = orthographicSize_;
        // Size 5 with aspect 2 shows x from -10 to 10 and y from -5 to 5.
        return Matrix4x4::Ortho(-s * a, s * a, -s, s, nearPlane, farPlane);
    }
    return Matrix4x4::Perspective(fieldOfView_, a, nearPlane, farPlane);
}

void Camera::SetViewOffset(const Vector3& localPosition, const Quaternion& localRotation) {
    viewOffsetPosition_ = localPosition;
    viewOffsetRotation_ = localRotation;
}

Vector3 Camera::viewPosition() const {
    const Transform* t = transform();
    // The offset is turned by the transform's rotation but not scaled, so it stays in world units
    // whatever the object's scale.
    return t->position() + t->rotation() * viewOffsetPosition_;
}

// The offset stands on the right, so it turns about the camera's own axes, not the world's.
Quaternion Camera::viewRotation() const { return transform()->rotation() * viewOffsetRotation_; }

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale on purpose: the scale of the camera's object must not stretch the view.
    const Matrix4x4 world = Matrix4x4::TRS(viewPosition(), viewRotation(), Vector3::one);
    // View space is right-handed: the camera looks down -Z.
    return Matrix4x4::Scale(Vector3(1, 1, -1)) * world.inverse();
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
    const Matrix4x4 view = worldToCameraMatrix();
    float w = 1;
    const Vector3 ndc = Project(projectionMatrix() * view, position, w);
    // View space looks down -Z, so a point 5 units ahead has z = -5 and depth 5. A negative depth
    // means the point is behind the camera, where x and y are mirrored in perspective.
    const float depth = -view.MultiplyPoint3x4(position).z;
    return Vector3((ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, depth);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const { return ViewportToScreenPoint(WorldToViewportPoint(position)); }

Vector3 Camera::ViewportToScreenPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    return Vector3(p.x * r.width() + r.x(), p.y * r.height() + r.y(), p.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& p) const {
    const Rect r = pixelRect();
    const float w = r.width() > 0 ? r.width() : 1.0f;
    const float h = r.height() > 0 ? r.height() : 1.0f;
    return Vector3((p.x - r.x()) / w, (p.y - r.y()) / h, p.z);
}

// p.z is the distance along the view axis, not along the ray. The pixel's line is found from its
// points on the near and far planes, then followed to that depth.
Vector3 Camera::ViewportToWorldPoint(const Vector3& p) const {
    const Matrix4x4 inverse = worldToProjectionMatrix().inverse();
    const float x = p.x * 2.0f - 1.0f, y = p.y * 2.0f - 1.0f;
    const Vector3 nearPoint = Unproject(inverse, x, y, -1.0f);
    const Vector3 farPoint = Unproject(inverse, x, y, 1.0f);
    // Points along the ray have a view depth linear in the ray parameter (both projections).
    const Vector3 position = viewPosition();
    const Vector3 forward = viewRotation() * Vector3::forward;
    const float dn = Vector3::Dot(nearPoint - position, forward);
    const float df = Vector3::Dot(farPoint - position, forward);
    // With the near point at depth 1, the far point at 101 and p.z = 51, t is 50 / 100 = 0.5.
    // Depths outside the planes extrapolate along the same line. If both depths coincide, the near
    // point is returned.
    const float t = std::abs(df - dn) > 1e-12f ? (p.z - dn) / (df - dn) : 0.0f;
    return nearPoint + (farPoint - nearPoint) * t;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& p) const { return ViewportToWorldPoint(ScreenToViewportPoint(p)); }

// The ray starts on the near plane, not at the camera position, and p.z is ignored. In an
// orthographic view the origin differs per point while the direction stays the same.
Ray Camera::ViewportPointToRay(const Vector3& p) const {
    const Matrix4x4 inverse = worldToProjectionMatrix().inverse();
    const float x = p.x * 2.0f - 1.0f, y = p.y * 2.0f - 1.0f;
    const Vector3 nearPoint = Unproject(inverse, x, y, -1.0f);
    const Vector3 farPoint = Unproject(inverse, x, y, 1.0f);
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& p) const { return ViewportPointToRay(ScreenToViewportPoint(p)); }

void Camera::Render() { Detail::RenderSystem::Get().RenderCamera(*this); }

// Searches the list on each call; the first match in list order wins, whatever its depth.
Camera* Camera::main() {
    auto* system = Detail::RenderSystem::Find();
    if (!system) return nullptr;
    for (Camera* c : system->cameras())
        if (c->gameObject() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::current() {
    auto* system = Detail::RenderSystem::Find();
    return system ? system->currentCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    auto* system = Detail::RenderSystem::Find();
    return system ? system->cameras() : std::vector<Camera*>{};
}

int Camera::allCamerasCount() { return static_cast<int>(allCameras().size()); }

void Camera::OnEngineEnable() { Detail::RenderSystem::Get().AddCamera(this); }

void Camera::OnEngineDisable() {
    // Uses Find because the render system may already be gone, and then there is no list to leave.
    if (auto* system = Detail::RenderSystem::Find()) system->RemoveCamera(this);
}

}  // namespace Engine
