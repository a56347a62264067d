/*
 * Lets other code request a dialog or purchase sound directly or by message name. The three Play
 * methods differ only in the clip they hand to PlayOnce, which ignores an unset clip or source.
 * Because they share one source, the sound that started first wins: a closing sound asked for
 * while the opening one still plays is not queued.
 */
#pragma once
// Three interface sounds on one source; a request while the source plays is dropped.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Game::Managers {

class GeneralAudioManager : public Engine::Behaviour {
    ENGINE_COMPONENT(GeneralAudioManager)
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<Engine::AudioClip> dialogOpeningAudio;
    std::shared_ptr<Engine::AudioClip> dialogClosingAudio;
    std::shared_ptr<Engine::AudioClip> purchasedConfirmAudio;

    // The first live one; null when none.
    static GeneralAudioManager* Instance();

    void PlayDialogOpeningAudio() { PlayOnce(dialogOpeningAudio); }
    void PlayDialogClosingAudio() { PlayOnce(dialogClosingAudio); }
    void PlayPurchaseConfrimAudio() { PlayOnce(purchasedConfirmAudio); }

    void Awake() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m) {
        // Senders must use these names letter for letter, including the spelling "Confrim".
        m.Add("PlayDialogOpeningAudio", &GeneralAudioManager::PlayDialogOpeningAudio);
        m.Add("PlayDialogClosingAudio", &GeneralAudioManager::PlayDialogClosingAudio);
        m.Add("PlayPurchaseConfrimAudio", &GeneralAudioManager::PlayPurchaseConfrimAudio);
    }

private:
    void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip);
};

}  // namespace Game::Managers
