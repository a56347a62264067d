#pragma once
// The background music's switch: the hero turns it off while a car radio plays and on after every exit.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game::UI {

class MusicManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MusicManager)
public:
    Engine::Ref<Engine::GameObject> MusicPanel;
    Engine::Ref<Engine::AudioSource> MusicSource;
    // Loops while the police chase the hero.
    Engine::Ref<Engine::AudioSource> PoliceChaseSource;
    // Music may not be enabled (a timed quest plays its own clip).
    bool BlockMusic = false;

    // The registered music manager, else one found in the scene; null when none.
    static MusicManager* Instance();

    // Unless blocked: shows the panel and plays.
    void EnableMusic();
    // When playing: hides the panel and stops.
    void DisableMusic();
    bool IsPlaying() const { return playing_; }
    // Mutes the station music and plays the police-chase clip; backToNormal ends it and resumes the music.
    void policeChaseMusic();
    void backToNormal();
    bool IsPoliceChase() const { return policeChase_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool playing_ = false;
    bool policeChase_ = false;
};

}  // namespace Game::UI
