/*
 * Keeps a slider at the stat's fraction and fires a blink on an overlay image. Awake colours the
 * fill and finds the overlay's animator and image, without which Blink does nothing. A blink on a
 * hidden bar is held in delayedBlink, and OnEnable starts the routine that replays it.
 */
#include "game/hero/StatBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Game::Character::Stats {

Engine::UI::Slider* StatBar::Slider() {
    if (Engine::UI::Slider* set = slider.Get()) return set;
    if (auto* own = GetComponent<Engine::UI::Slider>()) {
        slider = own;
        return own;
    }
    if (enabled()) {  // a bar that already switched itself off stays quiet
        Engine::Log::Error("Can't find Slider");
        SetEnabled(false);
    }
    return nullptr;
}

void StatBar::Awake() {
    if (DoSetColor) {
        Engine::UI::Slider* bar = Slider();
        Engine::RectTransform* fillArea = bar ? bar->fillRect() : nullptr;
        if (!fillArea) {
            Engine::Log::Error("Can't set the color because fillRect is null");
        } else if (auto* image = fillArea->GetComponent<Engine::UI::Image>()) {
            fillImage = image;
            image->SetColor(BarColor);
        } else {
            Engine::Log::Error("Can't set the color because can't find Image");
        }
    }
    if (!BlinkingAnimator.Get()) BlinkingAnimator = GetComponentInChildren<Engine::Animator>(true);
    if (Engine::Animator* animator = BlinkingAnimator.Get()) {
        if (auto* image = animator->GetComponent<Engine::UI::Image>()) {
            blinkingImage = image;
        } else {
            Engine::Log::Error("Can't find blinkingImage");
        }
    }
    CharacterStatDisplay::Awake();
}

void StatBar::OnEnable() {
    if (delayedBlink) StartRoutine(PlayHeldBlink());
}

Engine::Routine StatBar::PlayHeldBlink() {
    co_await Engine::EndOfFrame();
    if (!delayedBlink) co_return;
    // Cleared before the call, because Blink sets it again if the bar has been hidden in the
    // meantime.
    delayedBlink = false;
    if (Engine::UI::Image* image = blinkingImage.Get()) Blink(image->color());
}

void StatBar::UpdateDisplayValue() {
    const float ratio = current / max;
    // 0 / 0 gives NaN, which clamping cannot be relied on to remove, so it counts as empty. A stat
    // at 30 of 120 gives 0.25, and with fillAmountPercent at 0.5 the slider gets 0.125.
    dx = std::isnan(ratio) ? 0.0f : Engine::Mathf::Clamp01(ratio);
    if (Engine::UI::Slider* bar = Slider()) bar->SetValue(dx * fillAmountPercent);
}

void StatBar::OnChanged(float amount) {
    (void)amount;
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(const Engine::Color& color) {
    Engine::Animator* animator = BlinkingAnimator.Get();
    Engine::UI::Image* image = blinkingImage.Get();
    if (!animator || !image) return;
    // Set even when the bar is hidden, so that the held blink can read its colour back from the
    // image.
    if (DoSetColor) image->SetColor(Engine::Color(color.r, color.g, color.b, 0.0f));
    if (gameObject()->activeInHierarchy() && enabled()) {
        animator->SetTrigger("Blink");
    } else {
        delayedBlink = true;
    }
}

}  // namespace Game::Character::Stats
