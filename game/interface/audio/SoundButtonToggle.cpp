/*
 * Keeps a toggle and a setting in step both ways: broadcasts reach Show, and the user's clicks
 * reach ToggleAction. The write in ToggleAction broadcasts back to Show, which sets the toggle
 * silently, so the two do not call each other in a loop.
 */
#include "game/interface/audio/SoundButtonToggle.h"

namespace Game::Managers {

void SoundButtonToggle::Awake() {
    toggle_ = GetComponent<Engine::UI::Toggle>();
    SoundManager::instance().AddValueChangeByType(Type, Engine::Delegate<float>(this, &SoundButtonToggle::Show));
}

void SoundButtonToggle::Start() { Show(SoundManager::instance().GetValueByType(Type)); }

// Without notifying: showing a setting must not write it back.
void SoundButtonToggle::Show(float value) {
    if (Engine::UI::Toggle* toggle = toggle_.Get()) toggle->SetIsOnWithoutNotify(value > 0.0f);
}

void SoundButtonToggle::ToggleAction(bool isChecked) {
    SoundManager& settings = SoundManager::instance();
    const float stored = settings.GetValueByType(Type);
    // A stored 0.3 stays 0.3 when switched on; a stored 0 becomes 0.5.
    const float value = isChecked ? (stored > 0.0f ? stored : OnAgainValue) : 0.0f;
    settings.SetValueByType(value, Type);
    Engine::UI::Slider* slider = ValueSlider.Get();
    if (!slider) return;
    // The slider is moved silently too, so that it does not write the setting a second time.
    if (isChecked && slider->value() == 0.0f) slider->SetValueWithoutNotify(value);
    if (!isChecked && slider->value() > 0.0f) slider->SetValueWithoutNotify(0.0f);
}

}  // namespace Game::Managers
