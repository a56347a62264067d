/*
 * Converts between screen points and an element's plane or local space. The containment test
 * builds on the local conversion, which builds on the world one, which casts a ray through the
 * screen point. Failure is passed up that chain as false, with the output set to zero.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& p) {
    if (camera) return camera->ScreenPointToRay(Vector3(p.x, p.y, 0.0f));
    // Without a camera the ray runs straight along z, so a hit keeps the x and y of the screen
    // point.
    return Ray(Vector3(p.x, p.y, -100.0f), Vector3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& w) {
    if (!camera) return Vector2(w.x, w.y);
    const Vector3 s = camera->WorldToScreenPoint(w);
    return Vector2(s.x, s.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, const Vector2& p,
                                                              const Camera* camera, Vector3& world) {
    world = Vector3::zero;
    if (!rect) return false;
    const Ray ray = ScreenPointToRay(camera, p);
    const Transform* t = rect->transform();
    // The plane passes through the pivot and turns with the element, so tilted elements are hit
    // where they are drawn.
    const Plane plane(t->rotation() * Vector3::back, t->position());
    float enter = 0.0f;
    if (!plane.Raycast(ray, enter)) return false;
    world = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& p,
                                                              const Camera* camera, Vector2& local) {
    local = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, p, camera, world)) return false;
    const Vector3 l = rect->transform()->InverseTransformPoint(world);
    local = Vector2(l.x, l.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& p,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, p, camera, local)) return false;
    // Comparing in local space lets the plain edge test hold for rotated and scaled elements as
    // well.
    const Rect r = rect->rect();
    // Inclusive edges, as a tap on the border of a button should hit it; an inverted rect holds nothing.
    return r.width() >= 0 && r.height() >= 0 && local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() &&
           local.y <= r.yMax();
}

}  // namespace Engine
