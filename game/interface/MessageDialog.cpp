/*
 * Runs a message box as a cycle: Open shows the background, fires the "Open" trigger and schedules
 * CloseDialog by name; CloseDialog fires "Close"; CloseAnimator then disables the animator and
 * hides the background. Each reference is checked before use, so a box without a label or sound
 * still goes through the other steps.
 */
#include "game/interface/MessageDialog.h"

namespace Game::UI {

namespace {
Engine::Ref<MessageDialog> g_instance;
}

MessageDialog* MessageDialog::Instance() { return g_instance.Get(); }

void MessageDialog::Awake() { g_instance = this; }

void MessageDialog::OnDestroy() {
    // A newer dialog may have taken the slot; destroying the older one must not clear it.
    if (g_instance == this) g_instance = nullptr;
}

void MessageDialog::ShowMessage(const std::string& msg, float time) {
    genMsg = msg;
    ShowGeneralMessage(msg, time);
}

void MessageDialog::ShowGeneralMessage(const std::string& msg, float time) {
    if (Engine::UI::Text* label = message.Get()) label->SetText(msg);
    Open(time);
}

void MessageDialog::ShowMessageAgain() {
    if (!genMsg.empty())
        if (Engine::UI::Text* label = message.Get()) label->SetText(genMsg);
    Open(5.0f);
}

void MessageDialog::Open(float time) {
    if (Engine::GameObject* back = bg.Get()) back->SetActive(true);
    if (Engine::Animator* animator = anim.Get()) {
        // CloseAnimator left it disabled after the previous close, and the trigger needs a running
        // animator.
        animator->SetEnabled(true);
        animator->SetTrigger("Open");
    }
    if (Engine::AudioSource* source = audioSource.Get(); source && openClip) source->PlayOneShot(openClip);
    // Adds to the closes already due: a message at 0 s for 3 s and another at 2 s for 5 s close at
    // 3 s, where CancelInvoke drops the one due at 7 s.
    Invoke("CloseDialog", time);
}

void MessageDialog::CloseDialog() {
    CancelInvoke("CloseDialog");
    if (Engine::Animator* animator = anim.Get()) animator->SetTrigger("Close");
}

void MessageDialog::CloseAnimator() {
    if (Engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
    if (Engine::AudioSource* source = audioSource.Get(); source && closeClip) source->PlayOneShot(closeClip);
    if (Engine::GameObject* back = bg.Get()) back->SetActive(false);
}

}  // namespace Game::UI
