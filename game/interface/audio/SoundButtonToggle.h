#pragma once
// An on/off toggle for one setting. It writes the setting itself, not a mute switch: off stores 0, on stores the
// stored setting or 0.5 when that is 0. It shows the effective volume, so a game-sound toggle shows off while
// the game is paused.
#include "game/interface/audio/SoundManager.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Game::Managers {

class SoundButtonToggle : public Engine::Behaviour {
    ENGINE_COMPONENT(SoundButtonToggle)
public:
    Engine::Ref<Engine::UI::Slider> ValueSlider;
    SoundType Type = SoundType::Sound;

    static constexpr float OnAgainValue = 0.5f;

    // Bound to the toggle's change in the scene.
    void ToggleAction(bool isChecked);

    void Awake() override;
    void Start() override;

    static void DeclareMessages(Engine::MessageTable& m) { m.Add("ToggleAction", &SoundButtonToggle::ToggleAction); }

private:
    void Show(float value);

    Engine::Ref<Engine::UI::Toggle> toggle_;
};

}  // namespace Game::Managers
