#pragma once
// The stations the hero hears on foot. A police chase or a fight lays its own music over them through the mixer
// groups: the station source goes to the silent group and the mission source to the suspense group.
#include "game/interface/audio/StationPlayer.h"

#include "engine/audio/AudioMixer.h"

namespace Game::GlobalComponent {

class MusicManager : public StationPlayer {
    ENGINE_COMPONENT(MusicManager)
public:
    // Music may not be enabled (a timed quest plays its own clip).
    bool BlockMusic = false;
    std::vector<std::shared_ptr<Engine::AudioClip>> policeChase;
    std::vector<std::shared_ptr<Engine::AudioClip>> enemyFight;
    Engine::Ref<Engine::AudioSource> missionAudioSource;
    // Started with the music when set.
    Engine::Ref<Engine::AudioSource> envAmbientAudioSource;
    Engine::Ref<Engine::AudioMixerGroup> amGroup_music;
    Engine::Ref<Engine::AudioMixerGroup> amGroup_missionSuspense;
    Engine::Ref<Engine::AudioMixerGroup> amGroup_mute;

    // The registered music manager, else one found in the scene; null when none.
    static MusicManager* Instance();

    // Unless blocked: shows the panel and plays a random station.
    void EnableMusic();
    // When playing: hides the panel and stops the source if its station plays there.
    void DisableMusic() { SwitchOff(); }
    void policeChaseMusic() { PlayOver(policeChase); }
    void enemyFightMusic() { PlayOver(enemyFight); }
    // Stations audible again; the mission source goes silent but plays on.
    void backToNormal();
    bool IsPoliceChase() const { return chasing_; }
    void audioXEnable(bool on);
    void suspenseTentionXEnable(bool on);

    void Awake() override;
    void OnDestroy() override;

protected:
    bool Blocked() const override { return BlockMusic; }
    MessageType NameKind() const override { return MessageType::MusicName; }
    bool ReportsPlacingErrors() const override { return true; }

private:
    void PlayOver(const std::vector<std::shared_ptr<Engine::AudioClip>>& clips);
    static void Route(Engine::AudioSource* source, Engine::AudioMixerGroup* group);

    bool chasing_ = false;
};

}  // namespace Game::GlobalComponent
