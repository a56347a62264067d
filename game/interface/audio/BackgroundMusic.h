#pragma once
// The music player that lives across scenes: the one source the music stations and the car radio play on, kept
// at MusicVolumeFactor × the effective music volume. A timed quest plays its clip on it, looping, with the station
// music and the car radio held off until the quest is over.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <memory>
#include <vector>

namespace Game::UI {

class BackgroundMusic : public Engine::Behaviour {
    ENGINE_COMPONENT(BackgroundMusic)
public:
    std::vector<std::shared_ptr<Engine::AudioClip>> Clips;
    std::shared_ptr<Engine::AudioClip> TimeQuestClip;
    float MusicVolumeFactor = 0.5f;
    // Its source; the object's own when unset.
    Engine::Ref<Engine::AudioSource> _thisAudio;

    // The live player; null when none.
    static BackgroundMusic* Instance();

    Engine::AudioSource* GetAudioSource() const;
    // Holds the radio and the music off and loops the timed-quest clip.
    void PlayTimeQuestClip();
    // Ends the clip and gives the hero his radio back when he drives a car that has one, else the music.
    void StopTimeQuestClip();
    // A random clip of Clips other than the one on the source.
    void PlayOther();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    void OnMusicChanged(float value);

    Engine::Subscription loadedSubscription_;
};

}  // namespace Game::UI
