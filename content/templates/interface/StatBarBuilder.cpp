/*
 * Builds a HUD stat bar from a stock slider and lays an image over it whose alpha is animated to
 * make the bar flash. Build arranges the slider and the overlay, then hands the slider, the colour
 * and the animator to a StatBar component. BlinkController makes the animation states on its first
 * call, and the bars share that one controller, each through its own animator.
 */
#include "content/templates/interface/StatBarBuilder.h"

#include "game/hero/StatBar.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace Content {

const std::shared_ptr<Engine::AnimatorController>& StatBarBuilder::BlinkController() {
    // Runs once, on the first call, so the alpha property is registered a single time and before
    // the clips below name it by the same "Image" and "m_Color.a".
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        // The overlay's alpha is what the blink clip writes.
        Engine::AnimatedProperty::Add(
            "Image", "m_Color.a", [](Engine::GameObject& go) -> Engine::Component* { return go.GetComponent<Engine::UI::Image>(); },
            [](Engine::Component& c, float alpha) {
                auto& image = static_cast<Engine::UI::Image&>(c);
                Engine::Color color = image.color();
                color.a = alpha;
                image.SetColor(color);
            });
        auto blink = std::make_shared<Engine::AnimationClip>("StatBarBlink");
        // Alpha rises to 0.8 at 0.09 s (0.3 of BlinkSeconds) and is back at 0 at 0.3 s, so the
        // flash comes fast and fades slower.
        blink->SetCurve("", "Image", "m_Color.a", {{0.0f, 0.0f}, {BlinkSeconds * 0.3f, 0.8f}, {BlinkSeconds, 0.0f}});
        auto rest = std::make_shared<Engine::AnimationClip>("StatBarRest");
        // Idle holds alpha at 0, which keeps the overlay unseen between blinks.
        rest->SetCurve("", "Image", "m_Color.a", {{0.0f, 0.0f}, {0.1f, 0.0f}});
        auto made = std::make_shared<Engine::AnimatorController>("StatBarBlink");
        made->AddParameter("Blink", Engine::AnimatorControllerParameterType::Trigger);
        auto& layer = made->AddLayer("Base Layer");
        layer.AddState("Idle", rest);
        Engine::AnimatorState& flashing = layer.AddState("Blink", blink);
        auto& start = layer.AddAnyStateTransition("Blink");
        start.AddCondition(Engine::AnimatorConditionMode::If, "Blink");
        // With no cross-fade the flash starts at full strength; a blend with the rest clip would
        // weaken such a short one.
        start.duration = 0.0f;
        auto& back = flashing.AddTransition("Idle");
        back.hasExitTime = true;
        // Exit time counts in clip lengths, so 1 means the whole 0.3 s has played before Idle
        // returns.
        back.exitTime = 1.0f;
        back.duration = 0.0f;
        return made;
    }();
    return controller;
}

Game::Character::Stats::StatBar* StatBarBuilder::Build(Engine::Transform* parent, const std::string& name,
                                                       const Engine::Color& color, const Engine::Vector2& position) {
    Engine::GameObject* go = Engine::UI::DefaultControls::CreateSlider(Engine::UI::DefaultControls::StandardResources(), parent);
    go->SetName(name);
    auto* rect = go->GetComponent<Engine::RectTransform>();
    // Anchor and pivot all sit at the top left, so a position such as {20, -30} puts the bar 20 to
    // the right and 30 down.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({Width, Height});
    rect->SetAnchoredPosition(position);
    auto* slider = go->GetComponent<Engine::UI::Slider>();
    // The slider is a display here, not a control, hence no input and no handle.
    slider->SetInteractable(false);
    if (Engine::Transform* handle = go->transform()->Find("Handle Slide Area")) handle->gameObject()->SetActive(false);

    // The overlay covers the bar and shows only while it blinks.
    Engine::RectTransform* overlay = Engine::RectTransform::Create("Blink", go->transform());
    overlay->SetAnchorMin({0, 0});
    overlay->SetAnchorMax({1, 1});
    // Stretched to the bar and 3 units beyond it on each side: 306 x 28 over a 300 x 22 bar.
    overlay->SetOffsetMin({-3, -3});
    overlay->SetOffsetMax({3, 3});
    auto* flash = overlay->gameObject()->AddComponent<Engine::UI::Image>();
    flash->SetSprite(Engine::UI::DefaultControls::StandardResources().standard);
    // The clips write alpha alone, so the red, green and blue set here stay as the flash's colour.
    flash->SetColor({color.r, color.g, color.b, 0.0f});
    flash->SetRaycastTarget(false);
    auto* animator = overlay->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(BlinkController());

    go->SetActive(false);  // the fields are set before the bar wakes
    auto* bar = go->AddComponent<Game::Character::Stats::StatBar>();
    bar->slider = slider;
    bar->DoSetColor = true;
    bar->BarColor = color;
    bar->BlinkingAnimator = animator;
    go->SetActive(true);
    return bar;
}

}  // namespace Content
