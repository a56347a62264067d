/*
 * Decides in Start whether the notice is needed; if so it mutes the music, shows the panel and
 * switches the back buttons off. Confirm stores the answer, hides the panel at once and leaves the
 * rest to BehaviorOnAccept, which gives back the buttons and the music after the accept sound. The
 * panel is hidden through its canvas group, so the object stays active to run that routine.
 */
#include "game/ads/advertising/PrivacyViewController.h"

#include "game/foundation/BaseProfile.h"
#include "game/interface/BackButton.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/interface/audio/SoundManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"

namespace Game::Ads {

using Game::GlobalComponent::BaseProfile;

void PrivacyViewController::DeclareMessages(Engine::MessageTable& table) {
    table.Add("OpenLink", &PrivacyViewController::OpenLink);
    table.Add("Confirm", &PrivacyViewController::Confirm);
    table.Add("ShowPanel", &PrivacyViewController::ShowPanel);
}

void PrivacyViewController::Awake() { ShowPanel(false); }

void PrivacyViewController::Start() {
    // Missing values count as false, so the notice shows only with PerformanceDetected stored as
    // true and PPConfirmed not.
    if (BaseProfile::ResolveValueOrDefault(ConfirmedKey, false) || !BaseProfile::ResolveValueOrDefault(PerformanceDetectedKey, false)) {
        gameObject()->SetActive(false);
        return;
    }
    MuteMusic();
    ShowPanel(true);
    Game::UI::BackButton::BackButtonsActive = false;
}

void PrivacyViewController::ShowPanel(bool show) {
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get()) {
        group->SetAlpha(show ? 1.0f : 0.0f);
        group->SetInteractable(show);
        group->SetBlocksRaycasts(show);
    }
    auto* events = Engine::EventSystems::EventSystem::current();
    Engine::UI::Selectable* focus = m_KeyFocus.Get();
    if (!events || !focus) return;
    if (show) {
        // A second ShowPanel(true) finds the focus already on the notice's control and must not
        // store that as the one to return to.
        if (events->currentSelectedGameObject() != focus->gameObject()) focusBefore_ = events->currentSelectedGameObject();
        events->SetSelectedGameObject(focus->gameObject());
    } else if (events->currentSelectedGameObject() == focus->gameObject()) {
        // Focus is handed back only while it is still on the notice's control; a selection made
        // elsewhere in the meantime is kept.
        events->SetSelectedGameObject(focusBefore_.Get());
    }
}

void PrivacyViewController::OpenLink() { Engine::Application::OpenURL(m_Link); }

void PrivacyViewController::Confirm() {
    // Stored before the sound starts, so the answer does not depend on the routine reaching its
    // end.
    BaseProfile::StoreValue(true, ConfirmedKey);
    ShowPanel(false);
    StartRoutine(BehaviorOnAccept());
}

void PrivacyViewController::MuteMusic() { Game::Managers::SoundManager::instance().SetMusicMuted(true); }

void PrivacyViewController::UnmuteMusic() { Game::Managers::SoundManager::instance().SetMusicMuted(false); }

Engine::Routine PrivacyViewController::BehaviorOnAccept() {
    if (m_AcceptSound)
        if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance())
            sounds->PlayCustomClipAtPoint(transform()->position(), m_AcceptSound);
    co_await Engine::WaitRealSeconds(m_AcceptSound ? m_AcceptSound->length() : 0.0f);
    Game::UI::BackButton::BackButtonsActive = true;
    UnmuteMusic();
    gameObject()->SetActive(false);
}

void PrivacyViewController::OnDestroy() {
    StopAllRoutines();
    // The mute is held by the sound manager, not by this object, so it has to be lifted here if
    // the notice is destroyed before BehaviorOnAccept finishes.
    if (Game::Managers::SoundManager::instance().MusicMuted()) UnmuteMusic();
}

}  // namespace Game::Ads
