#pragma once
// The derby's sounds: the countdown's beep, the main source for checkpoints and pickups, and the crash source.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Game::Missions {

class DerbyAudioManager : public Engine::Behaviour {
    ENGINE_COMPONENT(DerbyAudioManager)
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    Engine::Ref<Engine::AudioSource> beepAudioSource;
    Engine::Ref<Engine::AudioSource> generalAudioSource;
    Engine::Ref<Engine::AudioSource> crashAudioSource;
    Clip soccerHitClip;
    std::vector<Clip> crashHitClips;
    Clip derbyCheckPoint;
    Clip derbyCheckPointEnemy;
    Clip healtPickUpClip;
    Clip rocketPickUpClip;

    void PlaySoccerClip();
    // One of the crash clips, drawn uniformly.
    void PlayCrashClip();
    void CheckPointAudio();
    void EnemyCheckPointAudio();
    void HealtPickUpAudio();
    void RocketPickUpAudio();
    // Plays (true) or stops (false) the beep source.
    void BeepAudio(bool play);
};

}  // namespace Game::Missions
