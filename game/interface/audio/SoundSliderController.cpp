/*
 * Reads the stored value for soundType once, in Awake, and puts it on the slider without raising
 * its change event.
 */
#include "game/interface/audio/SoundSliderController.h"

#include "engine/ui/Slider.h"

namespace Game::Managers {

void SoundSliderController::Awake() {
    if (auto* slider = GetComponent<Engine::UI::Slider>())
        slider->SetValueWithoutNotify(SoundManager::instance().GetValueByType(soundType));
}

}  // namespace Game::Managers
