/*
 * Shows one shared description box beside whichever rectangle asks for it. ShowInfo makes the box
 * a child of that rectangle, picks a side from its place on the screen, writes the text and starts
 * a timer that ends in HideInfo. Awake registers the object that Instance returns.
 */
#include "game/interface/hud/UIDescriptor.h"

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Game::UI {

namespace {
Engine::Ref<UIDescriptor> g_instance;

// The camera that shows the element's canvas: none for an overlay, whose world units are pixels.
const Engine::Camera* CanvasCamera(const Engine::Component& element) {
    const auto* canvas = element.GetComponentInParent<Engine::Canvas>();
    if (canvas) canvas = canvas->rootCanvas();
    if (!canvas || canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera();
}
}  // namespace

UIDescriptor* UIDescriptor::Instance() { return g_instance.Get(); }

void UIDescriptor::Awake() {
    g_instance = this;
    if (!myRectTransform.Get()) myRectTransform = GetComponent<Engine::RectTransform>();
}

void UIDescriptor::OnDestroy() {
    // A newer descriptor may have registered since; it must stay reachable when this one goes.
    if (g_instance == this) g_instance = nullptr;
}

void UIDescriptor::ShowInfo(Engine::RectTransform* rect, const std::string& description, float seconds) {
    Engine::RectTransform* self = myRectTransform.Get();
    if (!rect || !self) return;
    if (Engine::GameObject* box = Container.Get()) box->SetActive(true);
    self->SetParent(rect, false);
    // Put on the target's origin first, because the screen test below reads the box's own
    // position.
    self->transform()->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    self->transform()->SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));

    const Engine::Vector2 screen =
        Engine::RectTransformUtility::WorldToScreenPoint(CanvasCamera(*self), self->transform()->position());
    const float up = screen.y <= Engine::Screen::height() * 0.5f ? 1.0f : -1.0f;
    const float right = screen.x <= Engine::Screen::width() * 0.5f ? 1.0f : -1.0f;
    const Engine::Rect own = self->rect();
    const Engine::Rect beside = rect->rect();
    // On a 1920 by 1080 screen, a target at (300, 900) gives right = 1 and up = -1. With a box of
    // 200 by 100 and a target of 60 by 40, the offset is (130, -70): half of each summed size,
    // toward the centre.
    self->transform()->SetLocalPosition(Engine::Vector3(right * (own.width() + beside.width()) * 0.5f,
                                                        up * (own.height() + beside.height()) * 0.5f, 0.0f));

    if (Engine::UI::Text* text = DescriptionText.Get()) text->SetText(description);
    // A timer left from an earlier call would hide the new description too soon.
    StopAllRoutines();
    StartRoutine(Timer(seconds, [this] { HideInfo(); }));
}

void UIDescriptor::HideInfo() {
    if (Engine::GameObject* box = Container.Get()) box->SetActive(false);
    StopAllRoutines();
}

Engine::Routine UIDescriptor::Timer(float seconds, std::function<void()> action) {
    co_await Engine::WaitRealSeconds(seconds);
    if (action) action();
}

}  // namespace Game::UI
