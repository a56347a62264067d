#pragma once
// A message box that opens with a sound and closes itself after a time. A later message does not put off the
// close an earlier one asked for: the first close due shuts the box, whichever message it shows.
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Game::UI {

class MessageDialog : public Engine::Behaviour {
    ENGINE_COMPONENT(MessageDialog)
public:
    // The last dialog created; null when none is live.
    static MessageDialog* Instance();

    // Triggers "Open" and "Close".
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::UI::Text> message;
    Engine::Ref<Engine::AudioSource> audioSource;
    std::shared_ptr<Engine::AudioClip> openClip;
    std::shared_ptr<Engine::AudioClip> closeClip;
    Engine::Ref<Engine::GameObject> bg;
    Engine::Ref<Engine::GameObject> objectiveHelpButton;
    // The message ShowMessageAgain repeats.
    std::string genMsg;

    // Shows msg for time seconds of game time and keeps it for ShowMessageAgain.
    void ShowMessage(const std::string& msg, float time);
    // Shows msg for time seconds without keeping it.
    void ShowGeneralMessage(const std::string& msg, float time);
    // Shows the kept message again (else the label's text as it stands) for 5 s.
    void ShowMessageAgain();
    // Cancels every close still due and plays the close animation.
    void CloseDialog();
    // The end of the close animation: the box goes away with its sound.
    void CloseAnimator();

    void Awake() override;
    void OnDestroy() override;

    static void DeclareMessages(Engine::MessageTable& m) {
        m.Add("ShowMessageAgain", &MessageDialog::ShowMessageAgain);
        m.Add("CloseDialog", &MessageDialog::CloseDialog);
        m.Add("CloseAnimator", &MessageDialog::CloseAnimator);
    }

private:
    void Open(float time);
};

}  // namespace Game::UI
