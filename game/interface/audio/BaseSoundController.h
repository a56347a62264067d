#pragma once
// Keeps its object's audio source at the effective sound volume × VolumeEffect (× the music setting for a music
// player). An in-game sound follows the game sound, which the pause silences; others follow the sound setting.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Managers {

class BaseSoundController : public Engine::Behaviour {
    ENGINE_COMPONENT(BaseSoundController)
public:
    float VolumeEffect = 1.0f;
    bool IsInGameSound = false;
    bool IsMusicPlayer = false;

    // Follows from its first frame, so the owner's components may still choose the list when they wake.
    void Start() override;

private:
    void OnValueChanged(float value);

    Engine::Ref<Engine::AudioSource> source_;
};

}  // namespace Game::Managers
