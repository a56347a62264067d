/*
 * Maps each derby event to a clip and the source it plays on. The one-shot sounds go through
 * OneShot, which stays silent if the source or the clip is missing; the beep is instead started
 * and stopped on its own source.
 */
#include "game/missions/DerbyAudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"

namespace Game::Missions {

namespace {

void OneShot(const Engine::Ref<Engine::AudioSource>& source, const DerbyAudioManager::Clip& clip) {
    if (Engine::AudioSource* on = source.Get(); on && clip) on->PlayOneShot(clip);
}

}  // namespace

void DerbyAudioManager::PlaySoccerClip() { OneShot(generalAudioSource, soccerHitClip); }

void DerbyAudioManager::PlayCrashClip() {
    // An empty list has nothing to draw from; with three clips the draw is 0, 1 or 2.
    if (crashHitClips.empty()) return;
    const int drawn = Engine::Random::Range(0, static_cast<int>(crashHitClips.size()));
    OneShot(crashAudioSource, crashHitClips[static_cast<std::size_t>(drawn)]);
}

void DerbyAudioManager::CheckPointAudio() { OneShot(generalAudioSource, derbyCheckPoint); }

void DerbyAudioManager::EnemyCheckPointAudio() { OneShot(generalAudioSource, derbyCheckPointEnemy); }

void DerbyAudioManager::HealtPickUpAudio() { OneShot(generalAudioSource, healtPickUpClip); }

void DerbyAudioManager::RocketPickUpAudio() { OneShot(generalAudioSource, rocketPickUpClip); }

// No clip is chosen here: the source plays the one it already holds.
void DerbyAudioManager::BeepAudio(bool play) {
    Engine::AudioSource* beep = beepAudioSource.Get();
    if (!beep) return;
    if (play)
        beep->Play();
    else
        beep->Stop();
}

}  // namespace Game::Missions
