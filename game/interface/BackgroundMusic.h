#pragma once
// The music player that lives across scenes. A timed quest plays its clip on it, looping, with the station
// music and the car radio held off until the quest is over.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <memory>

namespace Game::UI {

class BackgroundMusic : public Engine::Behaviour {
    ENGINE_COMPONENT(BackgroundMusic)
public:
    std::shared_ptr<Engine::AudioClip> TimeQuestClip;
    // Its source; the object's own when unset.
    Engine::Ref<Engine::AudioSource> _thisAudio;

    // The live player; null when none.
    static BackgroundMusic* Instance();

    Engine::AudioSource* GetAudioSource() const;
    // Holds the radio and the music off and loops the timed-quest clip.
    void PlayTimeQuestClip();
    // Ends the clip and gives the hero his radio back when he drives a car that has one, else the music.
    void StopTimeQuestClip();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);

    Engine::Subscription loadedSubscription_;
};

}  // namespace Game::UI
