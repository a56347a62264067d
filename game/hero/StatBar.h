#pragma once
// A stat shown as a slider, with a blink overlay that flashes on every change. A blink asked for while the bar
// is hidden plays once when it is shown again, at the end of that frame: the bar is enabled before its children,
// and the overlay's animator only listens once it is live again.
#include "game/hero/damage/CharacterStatDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Game::Character::Stats {

class StatBar : public CharacterStatDisplay {
    ENGINE_COMPONENT(StatBar)
public:
    bool DoSetColor = false;
    Engine::Color BarColor = Engine::Color::white;
    // The slider value shown for a full stat.
    float fillAmountPercent = 1.0f;
    Engine::Ref<Engine::UI::Image> fillImage;
    Engine::Ref<Engine::UI::Slider> slider;
    bool DoBlink = true;
    Engine::Ref<Engine::Animator> BlinkingAnimator;
    Engine::Ref<Engine::UI::Image> blinkingImage;
    bool delayedBlink = false;
    // The fraction shown last.
    float dx = 0.0f;

    // The slider set in the editor, else the one on this object; without one it logs and disables the bar.
    Engine::UI::Slider* Slider();

    // Fires the overlay's "Blink" trigger with the colour's red, green and blue (alpha 0); held back while
    // the bar is hidden.
    void Blink(const Engine::Color& color);
    void BlinkRed() { Blink(Engine::Color(1.0f, 0.0f, 0.0f, 1.0f)); }
    void BlinkGreen() { Blink(Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)); }

    void UpdateDisplayValue() override;
    void OnChanged(float amount) override;

    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine PlayHeldBlink();
};

}  // namespace Game::Character::Stats
