/*
 * Draws a world object on the map with two flat sprites, an icon and an edge arrow, of which the
 * arrow pass shows one at a time. Init binds to the registered map and is retried from Update,
 * RotateIcon and the visibility routine until a map exists. Update then moves and scales the icon,
 * while CheckVisibilityPass, run at the end of the frame, chooses between icon and arrow. The
 * drawing flag links these paths: while it is false the icon is not moved and DrawArrow does
 * nothing.
 */
#include "game/interface/hud/MarkForMiniMap.h"

#include "game/interface/hud/MarkButton.h"
#include "game/interface/hud/MiniMap.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Game::UI {

namespace {
bool Finite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void MarkForMiniMap::Awake() { Init(); }

void MarkForMiniMap::Init() {
    MiniMap* map = MiniMap::Registered();  // asked every frame until bound: no scene search
    if (!map) return;                      // bound once a map exists
    miniMap = map;
    Engine::RectTransform* world = map->WorldSpace.Get();
    parent = world ? world->transform() : map->transform();
    // Taken once at binding. With a map size of 100 the circle's radius is 100 - 13 = 87, which
    // keeps the arrow inside the visible edge.
    visibleRange = map->MiniMapOrthographicSize - static_cast<float>(MarkVisibleOffset);
    iconY = parent->position().y + 1.0f + SortLayer;
    // Comes last because it uses iconY, through FlatPosition, and parent. It is virtual, so a
    // derived mark can add to the icon here.
    DrawIcon();
}

Engine::Vector3 MarkForMiniMap::FlatPosition() const {
    const Engine::Vector3 at = transform()->position();
    return {at.x, iconY, at.z};
}

void MarkForMiniMap::DrawIcon() {
    // Init can run more than once; this keeps a second icon from being created.
    if (drawedIcon.Get()) return;
    Engine::GameObject* icon = Engine::GameObject::Create("MapIcon");
    icon->transform()->SetPosition(FlatPosition());
    icon->transform()->SetEulerAngles({90.0f, 0.0f, 0.0f});
    icon->transform()->SetLocalScale(Engine::Vector3::one * IconScale);
    icon->SetLayer(MMLayer);
    icon->transform()->SetParent(parent.Get(), true);
    auto* sprite = icon->AddComponent<Engine::SpriteRenderer>();
    sprite->SetSprite(IconImage);
    sprite->SetColor(Color);
    drawedIcon = icon;
    drawedIconSprite = sprite;
    drawing = true;
}

// Swaps icon and arrow: one is active exactly when the other is not. The arrow object is created
// on the first call that gets past the drawing check, even if that call only hides it. The
// position is used only when draw is true, so the hiding call passes zero.
void MarkForMiniMap::DrawArrow(const Engine::Vector3& position, bool draw) {
    if (!drawing) return;
    if (!drawedArrow.Get()) {
        Engine::GameObject* arrow = Engine::GameObject::Create("ArrowIcon");
        arrow->transform()->SetEulerAngles({-90.0f, 0.0f, 0.0f});
        arrow->transform()->SetLocalScale(Engine::Vector3::one * ArrowScale);
        arrow->SetLayer(MMLayer);
        arrow->transform()->SetParent(parent.Get(), true);
        auto* sprite = arrow->AddComponent<Engine::SpriteRenderer>();
        sprite->SetSprite(ArrowImage);
        sprite->SetColor(Color);
        drawedArrow = arrow;
        drawedArrowSprite = sprite;
    }
    Engine::GameObject* arrow = drawedArrow.Get();
    if (draw) {
        Engine::Transform* t = arrow->transform();
        t->SetPosition({position.x, iconY, position.z});
        // LookAt turns the arrow toward the mark but tips it out of the map's plane, so x is then
        // forced to 90 and only y and z are kept.
        if (RotateArrow) t->LookAt(FlatPosition());
        const Engine::Vector3 e = t->eulerAngles();
        t->SetEulerAngles({90.0f, e.y, e.z});
    }
    arrow->SetActive(draw);
    if (Engine::GameObject* icon = drawedIcon.Get()) icon->SetActive(!draw);
}

void MarkForMiniMap::ShowIcon() {
    if (blinkIcon) {
        const float now = Engine::Time::time();
        // Blinking advances only when this is called, and by at most one toggle per call. With
        // blinkTime 0.5 and the last toggle at 10.0, calls before 10.5 change nothing and the
        // first one from then on flips the visibility.
        if (now >= lastBlinkTime + blinkTime) {
            lastBlinkTime = now;
            isBlinkVisible = !isBlinkVisible;
        }
        drawing = isBlinkVisible;
        if (Engine::GameObject* icon = drawedIcon.Get()) icon->SetActive(isBlinkVisible);
    } else {
        drawing = true;
    }
    Tint(1.0f);
}

// Hides by alpha and leaves both objects active. Clearing drawing also stops DrawArrow from
// switching them until ShowIcon sets it again.
void MarkForMiniMap::HideIcon() {
    drawing = false;
    Tint(0.0f);
}

// Starts from the mark's Color each time, so a colour put directly on the sprites is replaced
// here.
void MarkForMiniMap::Tint(float alpha) {
    Engine::Color c = Color;
    c.a = alpha;
    if (Engine::SpriteRenderer* icon = drawedIconSprite.Get()) icon->SetColor(c);
    if (Engine::SpriteRenderer* arrow = drawedArrowSprite.Get()) arrow->SetColor(c);
}

void MarkForMiniMap::RotateIcon(const Engine::Vector3& eulerAngles) {
    if (!drawedIcon.Get()) Init();
    // The object's y turn goes on the icon's local z, the axis it spins around while lying flat.
    if (Engine::GameObject* icon = drawedIcon.Get()) icon->transform()->SetLocalEulerAngles({0.0f, 180.0f, eulerAngles.y});
}

// On the full map the icon grows with the camera's view, so that it stays readable when zoomed
// out: IconScale 20, camera size 400 and multiplier 1 give 20 + 400 / 8 = 70. On the minimap the
// result is plain IconScale.
float MarkForMiniMap::ScaleControll() const {
    const MiniMap* map = miniMap.Get();
    const Engine::Camera* camera = map ? map->MiniMapCamera.Get() : nullptr;
    const bool full = map && map->IsFullScreen;
    const float grow = full && camera ? camera->orthographicSize() / static_cast<float>(ScaleCounterReduction) : 0.0f;
    return IconScale + grow * fullMapScaleMultiplier;
}

// The alternative that newFullMap selects: a fixed scale for the full map that ignores its zoom.
float MarkForMiniMap::ScaleControll2() const {
    const MiniMap* map = miniMap.Get();
    return map && map->IsFullScreen ? fullMapScale : IconScale;
}

void MarkForMiniMap::Update() {
    if (!IsBound()) {
        Init();
        if (!IsBound()) return;
    }
    Engine::GameObject* icon = drawedIcon.Get();
    if (!icon) return;
    if (drawing) {
        const Engine::Vector3 at = FlatPosition();
        if (!Finite(at)) {
            // Nowhere to draw it: hidden until its object is somewhere again.
            icon->SetActive(false);
            if (Engine::GameObject* arrow = drawedArrow.Get()) arrow->SetActive(false);
            return;
        }
        icon->transform()->SetPosition(at);
    }
    icon->transform()->SetLocalScale(Engine::Vector3::one * (newFullMap ? ScaleControll2() : ScaleControll()));
}

void MarkForMiniMap::CheckVisibilityPass() {
    const MiniMap* map = miniMap.Get();
    Engine::GameObject* follow = map ? map->Target.Get() : nullptr;
    target = follow;
    if (!follow) return;
    const Engine::Vector3 t = follow->transform()->position();
    const Engine::Vector3 p(t.x, iconY, t.z);
    const Engine::Vector3 m = FlatPosition();
    // A NaN or infinite position would otherwise spread through the distance into the arrow's
    // transform.
    if (!Finite(p) || !Finite(m)) return;
    const float d = Engine::Vector3::Distance(p, m);
    if (d > visibleRange && !map->IsFullScreen && (FullMapArrow || d < NotFullMapVisibleRange)) {
        // Both points lie at iconY, so d is a purely horizontal distance. With the hero at the
        // origin, the mark at x 300, z 400 and a range of 87, d is 500 and the arrow lands at x
        // 52.2, z 69.6. If FullMapArrow is off and NotFullMapVisibleRange is 200, that mark gets
        // no arrow, but one at distance 150 does.
        DrawArrow(p + (m - p) / d * visibleRange, true);
    } else {
        DrawArrow(Engine::Vector3::zero, false);
    }
}

Engine::Routine MarkForMiniMap::CheckVisibility() {
    while (true) {
        if (!IsBound()) Init();
        if (IsBound()) CheckVisibilityPass();
        // Waiting for the end of the frame lets the hero and the mark finish moving before they
        // are compared.
        co_await Engine::EndOfFrame();
    }
}

void MarkForMiniMap::OnEnable() {
    if (ArrowImage) StartRoutine(CheckVisibility());
    ShowIcon();
}

void MarkForMiniMap::OnDisable() { HideIcon(); }

void MarkForMiniMap::OnDestroy() {
    // Icon and arrow are children of the map, not of this object, so they would outlive it if not
    // destroyed here.
    if (Engine::GameObject* icon = drawedIcon.Get()) Engine::Destroy(icon);
    if (Engine::GameObject* arrow = drawedArrow.Get()) Engine::Destroy(arrow);
}

}  // namespace Game::UI
