/*
 * Registers raycasters with the UI system while they are enabled, and answers which graphics of a
 * canvas lie under a screen point. Candidates come from the UI system's list of drawn graphics, so
 * the hierarchy itself is not searched. They are filtered, sorted by depth and then appended to
 * the caller's list with their distance along the pointer ray. Entries already in that list are
 * left alone.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/detail/UISystem.h"

#include <algorithm>

namespace Engine::EventSystems {

void BaseRaycaster::OnEngineEnable() { Detail::UISystem::Get().AddRaycaster(this); }

void BaseRaycaster::OnEngineDisable() {
    // Find can give null, and then there is no list left to leave; OnEngineEnable uses Get, which
    // yields a reference.
    if (auto* s = Detail::UISystem::Find()) s->RemoveRaycaster(this);
}

}  // namespace Engine::EventSystems

namespace Engine::UI {

using EventSystems::PointerEventData;
using EventSystems::RaycastResult;

Canvas* GraphicRaycaster::canvas() const { return gameObject() ? gameObject()->GetComponent<Canvas>() : nullptr; }

Camera* GraphicRaycaster::eventCamera() const {
    const Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Raycast(eventData.position(), results);
}

void GraphicRaycaster::Raycast(const Vector2& point, std::vector<RaycastResult>& results) {
    Canvas* own = canvas();
    if (!own || !own->isActiveAndEnabled()) return;
    auto* system = Detail::UISystem::Find();
    if (!system) return;
    // The draw group this canvas belongs to: its own (root, or sorting on its own) or its root's.
    const Canvas* group = own;
    const std::vector<Detail::DrawnGraphic>* drawn = system->drawnGraphics(own);
    // A canvas without a list of its own is drawn as part of its root, so the root's list is read
    // and narrowed below to this canvas's subtree.
    const bool nested = drawn == nullptr;
    if (nested) {
        group = own->rootCanvas();
        drawn = system->drawnGraphics(group);
    }
    if (!drawn) return;
    (void)group;
    const Camera* cam = eventCamera();
    const Ray ray = RectTransformUtility::ScreenPointToRay(cam, point);

    struct Hit {
        Graphic* graphic;
        int depth;
        int drawOrder;
    };
    std::vector<Hit> hits;
    for (const Detail::DrawnGraphic& d : *drawn) {
        Graphic* g = d.graphic.Get();
        if (!g || !g->raycastTarget() || !g->isActiveAndEnabled() || g->canvasRenderer().cull() || g->depth() < 0)
            continue;
        if (nested && !g->transform()->IsChildOf(own->transform())) continue;
        if (cam) {
            const Vector3 s = cam->WorldToScreenPoint(g->transform()->position());
            if (s.z > cam->farClipPlane()) continue;
        }
        if (!g->Raycast(point, cam)) continue;
        hits.push_back({g, d.depth, d.drawOrder});
    }
    // Higher depth comes first; the stable sort keeps equal depths in the order of the drawn list.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.depth > b.depth; });

    const bool overlay = own->rootCanvas()->renderMode() == RenderMode::ScreenSpaceOverlay || !cam;
    for (const Hit& h : hits) {
        const Transform* t = h.graphic->transform();
        const Vector3 forward = t->rotation() * Vector3::forward;
        if (ignoreReversedGraphics_) {
            const Vector3 view = cam ? cam->transform()->rotation() * Vector3::forward : Vector3::forward;
            // A graphic seen exactly edge-on gives 0 and is dropped along with those facing away.
            if (Vector3::Dot(view, forward) <= 0.0f) continue;
        }
        float distance = 0.0f;
        // Overlay hits, and hits without a camera, keep distance 0.
        if (!overlay) {
            const float denom = Vector3::Dot(forward, ray.direction());
            if (denom == 0.0f) continue;
            // Ray and plane intersection: with forward and ray both (0,0,1), origin 0 and the
            // graphic at z 10, this gives 10 / 1 = 10. A zero denominator means the ray runs
            // parallel to the plane, and a negative result lies behind the origin.
            distance = Vector3::Dot(forward, t->position() - ray.origin()) / denom;
            if (distance < 0.0f) continue;
        }
        RaycastResult r;
        r.gameObject = h.graphic->gameObject();
        r.module = this;
        r.distance = distance;
        r.screenPosition = point;
        // Counts on from what the list already holds, so indices stay distinct when several
        // raycasters append to it.
        r.index = static_cast<float>(results.size());
        r.depth = h.depth;
        r.drawOrder = h.drawOrder;
        r.sortingOrder = own->sortingOrder();
        r.worldPosition = ray.origin() + ray.direction() * distance;
        r.worldNormal = -forward;
        results.push_back(r);
    }
}

}  // namespace Engine::UI
