/*
 * Supplies what drawable interface elements share: cached geometry, the lookup of their canvas,
 * pointer hit tests and tint fades. Setters only mark the geometry dirty, and EngineGeometry
 * remakes it through OnPopulateMesh when it is next asked for. Two colours are kept apart: color_
 * goes into the vertices, while fades change the renderer's colour and so need no new geometry.
 * CrossFadeColor records a fade and hands the graphic to the UI system, and EngineStepFade then
 * advances it until it reaches its target.
 */
#include "engine/ui/Graphic.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRaycastFilter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/detail/UISystem.h"

namespace Engine::UI {

// Geometry, cached canvas, draw depth and any running fade are not copied; they start at their
// defaults, so the copy builds its own mesh. The renderer's colour is copied, so a copy made in
// mid-fade keeps the tint of that moment. The material is shared, not cloned.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      color_(other.color_),
      raycastTarget_(other.raycastTarget_),
      raycastPadding_(other.raycastPadding_),
      material_(other.material_) {
    renderer_.SetColor(other.renderer_.GetColor());
}

void Graphic::OnEngineAttached() { RectTransform::Ensure(gameObject()); }

// Depth goes back to -1, as before the first draw, and the canvas is looked up afresh next time.
void Graphic::OnEngineDisable() {
    renderer_.EngineClearDrawn();
    canvasKnown_ = false;
}

void Graphic::SetColor(const Color& color) {
    if (color_.Equals(color)) return;
    color_ = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

RectTransform* Graphic::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

// The remembered canvas is used only while it is alive and enabled; otherwise the walk starts
// again from this object. A failed search is not remembered, so a graphic without a canvas walks
// its parents on each call.
Canvas* Graphic::canvas() const {
    if (canvasKnown_) {
        Canvas* c = canvas_.Get();
        if (c && c->isActiveAndEnabled()) return c;
    }
    canvas_ = nullptr;
    for (const Transform* t = gameObject() ? gameObject()->transform() : nullptr; t; t = t->parent()) {
        for (Component* comp : t->gameObject()->components()) {
            auto* c = ComponentCast<Canvas>(comp);
            if (c && c->isActiveAndEnabled()) {
                canvas_ = c;
                canvasKnown_ = true;
                return c;
            }
        }
    }
    canvasKnown_ = false;
    return nullptr;
}

Rect Graphic::GetPixelAdjustedRect() const {
    const RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect::zero;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const Rect r = GetPixelAdjustedRect();
    // An empty or inverted rect leaves the mesh empty.
    if (r.width() <= 0 || r.height() <= 0) return;
    vh.AddQuad(r.min(), r.max(), Color32(color_), Vector2(0, 0), Vector2(1, 1));
}

const VertexHelper& Graphic::EngineGeometry() {
    const RectTransform* rt = rectTransform();
    const std::uint64_t version = rt ? rt->rectVersion() : 0;
    if (verticesDirty_ || version != builtRectVersion_ || GeometryOutdated()) {
        geometry_.Clear();
        if (rt) rt->rect();  // brings the rect up to date first
        OnPopulateMesh(geometry_);
        verticesDirty_ = false;
        // The version is read again rather than taken from above, because rect() may have moved it
        // on; storing the older value would make the next call rebuild for nothing.
        builtRectVersion_ = rt ? rt->rectVersion() : 0;
    }
    return geometry_;
}

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    if (!isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vector2 local;
    // Fails when the point cannot be mapped onto the rect's plane, which counts as a miss.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    const Rect r = rt->rect();
    const Vector4& p = raycastPadding_;
    const float xMin = r.xMin() + p.x, yMin = r.yMin() + p.y, xMax = r.xMax() - p.z, yMax = r.yMax() - p.w;
    if (xMax < xMin || yMax < yMin) return false;
    if (local.x < xMin || local.x > xMax || local.y < yMin || local.y > yMax) return false;

    // Raycast filters on this object and above, up to a canvas that sorts on its own.
    bool ignoreParentGroups = false;
    for (const Transform* t = gameObject()->transform(); t; t = t->parent()) {
        bool continueUp = true;
        for (Component* c : t->gameObject()->components()) {
            if (auto* cv = ComponentCast<Canvas>(c); cv && cv->isActiveAndEnabled() && cv->overrideSorting())
                continueUp = false;
            const auto* filter = ComponentCast<const ICanvasRaycastFilter>(c);
            if (!filter) continue;
            // A filter that is not live does not block the pointer.
            if (!IsLive(c)) continue;
            bool valid = true;
            if (const auto* group = ComponentCast<const CanvasGroup>(c)) {
                // The group that ignores its parents is still asked itself; groups met after it
                // are skipped, while filters of other kinds go on being asked. With group A above
                // group B and B ignoring parents, B can block the hit and A cannot.
                if (!ignoreParentGroups && group->ignoreParentGroups()) {
                    ignoreParentGroups = true;
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                } else if (!ignoreParentGroups) {
                    valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
                }
            } else {
                valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
            }
            if (!valid) return false;
        }
        if (!continueUp) break;
    }
    return true;
}

// Cross-fades -------------------------------------------------------------------------------------------------

void Graphic::CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    if (!useRGB && !useAlpha) return;
    const Color current = renderer_.GetColor();
    if (current.Equals(target)) {
        // Already at the target: a fade still running towards another colour is stopped, or it
        // would carry the tint away again.
        fade_.active = false;
        return;
    }
    // Starts from the tint as it stands, so a fade that interrupts another does not jump.
    fade_.from = current;
    fade_.to = target;
    fade_.duration = duration;
    fade_.elapsed = 0.0f;
    fade_.unscaled = ignoreTimeScale;
    fade_.alpha = useAlpha;
    fade_.rgb = useRGB;
    // Jumps straight to the target. An active fade therefore always has a duration above 0, which
    // the division in EngineStepFade relies on.
    if (duration <= 0.0f || !isActiveAndEnabled()) {
        fade_.active = false;
        ApplyFade(1.0f);
        return;
    }
    fade_.active = true;
    Detail::UISystem::Get().AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is not applied, since useRGB is false and ApplyFade restores the red, green and
    // blue from the start of the fade.
    CrossFadeColor(Color(1, 1, 1, alpha), duration, ignoreTimeScale, true, false);
}

// Blends all four channels, then puts back those the fade must not touch. An alpha-only fade from
// 1 to 0.2 gives 0.6 at t = 0.5 and leaves the rgb as it was at the start.
void Graphic::ApplyFade(float t) {
    Color c = Color::Lerp(fade_.from, fade_.to, t);
    if (!fade_.rgb) {
        c.r = fade_.from.r;
        c.g = fade_.from.g;
        c.b = fade_.from.b;
    } else if (!fade_.alpha) {
        c.a = fade_.from.a;
    }
    renderer_.SetColor(c);
}

void Graphic::EngineStepFade(float deltaTime, float unscaledDeltaTime) {
    if (!fade_.active) return;
    fade_.elapsed += fade_.unscaled ? unscaledDeltaTime : deltaTime;
    // The clamp makes a long frame land on the target instead of past it: 0.25 seconds into a fade
    // of 0.2 gives t = 1, which is applied before the fade ends.
    const float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
    ApplyFade(t);
    if (t >= 1.0f) fade_.active = false;
}

}  // namespace Engine::UI
