#pragma once
// A music player for scenes without stations: keeps its source at MusicVolumeFactor × the effective music volume.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class JustMusic : public Engine::Behaviour {
    ENGINE_COMPONENT(JustMusic)
public:
    Engine::Ref<Engine::AudioSource> _thisAudio;
    float MusicVolumeFactor = 0.5f;

    void Awake() override;

private:
    void OnMusicChanged(float value);
};

}  // namespace Game::UI
