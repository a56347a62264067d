/*
 * Keeps the rect of a screen-space root canvas matched to the screen or to its camera's view, and
 * answers questions about the canvas tree. Enabling and the setters that affect the rect store
 * their value first and then call EngineUpdateRootRect, which returns early for disabled, nested
 * or world-space canvases. Camera and pixel area are read from the outermost live canvas, so a
 * nested canvas's own mode and camera don't count there.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UISystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

using Detail::UISystem;

void Canvas::OnEngineAttached() { RectTransform::Ensure(gameObject()); }

void Canvas::OnEngineEnable() {
    UISystem::Get().AddCanvas(this);
    EngineUpdateRootRect();
}

void Canvas::OnEngineDisable() {
    if (auto* s = UISystem::Find()) s->RemoveCanvas(this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    EngineUpdateRootRect();
}

Camera* Canvas::worldCamera() const { return worldCamera_.Get(); }

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    EngineUpdateRootRect();
}

void Canvas::SetPlaneDistance(float distance) {
    planeDistance_ = distance;
    EngineUpdateRootRect();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negated comparison so that NaN is refused too. The root rect is divided by this
    // factor, so zero must never be stored.
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        Log::Warning("Canvas '{}': scale factor {} is not positive; keeping {}", name(), factor, scaleFactor_);
        return;
    }
    scaleFactor_ = factor;
    EngineUpdateRootRect();
}

RectTransform* Canvas::rectTransform() const {
    return gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
}

namespace {
// Disabled canvases are passed over, so a canvas whose ancestors' canvases are all disabled counts
// as a root.
const Canvas* LiveCanvasOn(const GameObject* go) {
    for (const Component* comp : go->components()) {
        const auto* c = UI::ComponentCast<Canvas>(comp);
        if (c && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
        if (LiveCanvasOn(t->gameObject())) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Runs to the top without stopping, each live canvas found replacing the last, so the
    // outermost wins.
    for (const Transform* t = transform() ? transform()->parent() : nullptr; t; t = t->parent()) {
        if (const Canvas* c = LiveCanvasOn(t->gameObject())) root = c;
    }
    return const_cast<Canvas*>(root);
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera_.Get();
        case RenderMode::WorldSpace: {
            Camera* c = root->worldCamera_.Get();
            return c ? c : Camera::main();
        }
    }
    return nullptr;
}

Rect Canvas::pixelRect() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceCamera && root->worldCamera_.Get())
        return root->worldCamera_.Get()->pixelRect();
    return Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::EngineUpdateRootRect() {
    if (!isActiveAndEnabled() || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float s = scaleFactor_;
    // A null camera here, from overlay mode or an unset reference, leads to the screen-sized
    // layout below.
    const Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    if (!cam || !cam->transform()) {
        const float w = static_cast<float>(std::max(Screen::width(), 1));
        const float h = static_cast<float>(std::max(Screen::height(), 1));
        // On a 1920 x 1080 screen with scale factor 2 the rect is 960 x 540 units, centred at
        // (960, 540) and scaled by 2, so it covers the screen exactly.
        rt->EngineDriveAsRoot(Vector2(w / s, h / s), Vector3(w * 0.5f, h * 0.5f, 0.0f), Quaternion::identity, s);
        return;
    }
    const float pw = static_cast<float>(std::max(cam->pixelWidth(), 1));
    const float ph = static_cast<float>(std::max(cam->pixelHeight(), 1));
    // Keeps the plane between the clip planes, where the camera can show it.
    const float d = Mathf::Clamp(planeDistance_, cam->nearClipPlane(), cam->farClipPlane());
    // Height of the view in world units at distance d. An orthographic view has the same height at
    // any distance; a perspective one grows with it: 60 degrees at distance 100 gives about 115.5.
    const float worldHeight = cam->orthographic() ? 2.0f * cam->orthographicSize()
                                                  : 2.0f * d * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
    const Transform* ct = cam->transform();
    const Rect pr = cam->pixelRect();
    // The plane's centre under the centre of the camera's viewport.
    const Vector3 centre = cam->ScreenToWorldPoint(Vector3(pr.center().x, pr.center().y, d));
    // The scale makes the rect's height equal the view's: with ph = 1080, s = 2 and a world height
    // of 10, 540 units times 10 * 2 / 1080 is 10.
    rt->EngineDriveAsRoot(Vector2(pw / s, ph / s), centre, ct->rotation(), worldHeight * s / ph);
}

void Canvas::ForceUpdateCanvases() { UISystem::Get().UpdateCanvases(); }

Event<>& Canvas::willRenderCanvases() {
    static Event<> event;
    // A static initialiser runs once, so the reset handler that clears the listeners is added on
    // the first call and not again.
    static const bool cleared = [] {
        Runtime::resetting().Add([] { event.Clear(); });
        return true;
    }();
    (void)cleared;
    return event;
}

}  // namespace Engine
