#pragma once
// The character menu's hub: the watch-ad and select buttons every hero shares, the remaining-ads label, the
// button sounds (the weapon screen plays its own through here too) and whether a rewarded video was watched
// during this visit.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Game::UI {

class CharacterSelection;

class MenuController : public Engine::Behaviour {
    ENGINE_COMPONENT(MenuController)
public:
    static constexpr const char* LastSelectedKey = "LastSelected";
    static constexpr const char* RemainingAdsPrefix = "REMAINING ADS : ";

    // The live hub, or null.
    static MenuController* Instance();

    Engine::Ref<Engine::UI::Button> watchAdButton;
    Engine::Ref<Engine::UI::Button> selectCharacterButton;
    Engine::Ref<Engine::UI::Text> remainingAdsTxt;
    Engine::Ref<CharacterSelection> charaterSelection;
    Engine::Ref<Engine::GameObject> weaponSelection;
    Engine::Ref<Engine::GameObject> rewardPanel;
    Engine::Ref<Engine::AudioSource> buttonAudioSource;
    std::shared_ptr<Engine::AudioClip> nextButtonClip;
    std::shared_ptr<Engine::AudioClip> backButtonClip;
    std::shared_ptr<Engine::AudioClip> characterChangeClip;
    std::shared_ptr<Engine::AudioClip> gunChangeClip;
    std::shared_ptr<Engine::AudioClip> rewardClip;
    std::shared_ptr<Engine::AudioClip> dialogClip;
    bool watchedRewarded = false;

    void NextButtonAudio() { Play(nextButtonClip); }
    void BackButtonAudio() { Play(backButtonClip); }
    void CharacterAudio() { Play(characterChangeClip); }
    void GunChangeAudio() { Play(gunChangeClip); }
    void RewardAudio() { Play(rewardClip); }
    void OpenDialogAudio() { Play(dialogClip); }

    void GoToWeaponSelection();
    // Shows the select button for an unlocked hero, else the watch-ad button and how many videos are left.
    void CheckUnLockCharacter(const std::string& name);
    // One video watched for the hero.
    void UpdateWatchAdButton(const std::string& name);

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnDestroy() override;

private:
    void Play(const std::shared_ptr<Engine::AudioClip>& clip);
    void ShowSelect(bool unlocked, int remaining);
};

}  // namespace Game::UI
