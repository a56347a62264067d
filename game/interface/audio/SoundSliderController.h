#pragma once
// Shows one setting on its object's slider when created; the slider writes through LocalSoundManager.
#include "game/interface/audio/SoundManager.h"

#include "engine/core/Behaviour.h"

namespace Game::Managers {

class SoundSliderController : public Engine::Behaviour {
    ENGINE_COMPONENT(SoundSliderController)
public:
    SoundType soundType = SoundType::Sound;

    void Awake() override;
};

}  // namespace Game::Managers
