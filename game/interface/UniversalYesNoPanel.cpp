/*
 * Fills one shared dialog and turns a click into the caller's action. DisplayOffer stores the
 * texts, actions and button states, then calls Show or leaves a coroutine waiting for CanShow.
 * Show pauses the game and notes in timeWasFrozen that it did so; HidePanel resumes on that flag
 * alone and drops the actions.
 */
#include "game/interface/UniversalYesNoPanel.h"

#include "game/foundation/GameplayUtils.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/ui/Image.h"

using Game::GlobalComponent::GameplayUtils;

namespace Game::UI {

namespace {
Engine::Ref<UniversalYesNoPanel> g_instance;

void SetImage(Engine::UI::Button* button, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!button) return;
    if (auto* image = button->GetComponent<Engine::UI::Image>()) image->SetSprite(sprite);
}
}  // namespace

UniversalYesNoPanel* UniversalYesNoPanel::Instance() { return g_instance.Get(); }

void UniversalYesNoPanel::Awake() { g_instance = this; }

void UniversalYesNoPanel::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

bool UniversalYesNoPanel::IsShown() const {
    const Engine::RectTransform* content = Content.Get();
    return content && content->gameObject()->activeSelf();
}

void UniversalYesNoPanel::DisplayOffer(const std::string& message, Action onYesAction) {
    // The short form has no header and no action for the no button, which then just closes the
    // dialog.
    DisplayOffer(std::nullopt, message, std::move(onYesAction), nullptr, false, false);
}

void UniversalYesNoPanel::DisplayOffer(const std::optional<std::string>& header, const std::string& message,
                                       Action onYesAction, Action onNoAction, bool disableYesButton, bool inSuffCashE) {
    ++offer_;
    if (Engine::RectTransform* area = HeaderContent.Get()) area->gameObject()->SetActive(header.has_value());
    if (header)
        if (Engine::UI::Text* text = HeaderText.Get()) text->SetText(*header);
    if (Engine::UI::Text* text = MessageText.Get()) text->SetText(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    if (Engine::UI::Button* yes = YesButton.Get()) yes->SetInteractable(!disableYesButton);
    if (Engine::GameObject* notice = iSuffCashError.Get()) notice->SetActive(inSuffCashE);
    ChooseButtonImages();
    if (CanShow) {
        Show();
    } else if (!delayedShowCoroutine) {
        // One coroutine is enough for several held-back offers, since it shows whatever the dialog
        // holds when CanShow turns true.
        delayedShowCoroutine = StartRoutine(ShowWhenAllowed());
    }
}

// The images are picked when the offer is made, not when it appears. Without a manager or a hero
// the plain yes and no images are used.
void UniversalYesNoPanel::ChooseButtonImages() {
    auto* heroes = Game::Character::CharacterController::PlayerManager::Instance();
    auto* hero = heroes ? heroes->Player.Get() : nullptr;
    const bool dead = hero && hero->IsDead();
    SetImage(YesButton.Get(), dead ? ShowAdsSprite : yesSprite);
    SetImage(NoButton.Get(), dead ? LoseMoneySprite : noSprite);
}

Engine::Routine UniversalYesNoPanel::ShowWhenAllowed() {
    while (!CanShow) co_await Engine::NextFrame();
    // Cleared before Show, so ShowPending() is false once the dialog is up and a later held-back
    // offer can start a new wait.
    delayedShowCoroutine = {};
    Show();
}

void UniversalYesNoPanel::Show() {
    if (Engine::RectTransform* content = Content.Get()) content->gameObject()->SetActive(true);
    // When a new offer replaces one on screen, the game is paused already and timeWasFrozen keeps
    // its true from the first Show.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFrozen = true;
    }
}

// A yes action may make a new offer: the click then hides only the offer it answered, not the new one.
void UniversalYesNoPanel::YesClick() {
    if (!currentYesAction) return;
    const unsigned answered = offer_;
    // Called through a copy because the action may make a new offer, which reassigns
    // currentYesAction, and a std::function must not be replaced while it is running.
    Action action = currentYesAction;
    action();
    if (offer_ == answered) HidePanel();
}

// Unlike the yes button, this one closes the dialog even when no action was given.
void UniversalYesNoPanel::NoClick() {
    const unsigned answered = offer_;
    if (currentNoAction) {
        Action action = currentNoAction;
        action();
    }
    if (offer_ == answered) HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    // An offer made while the game was already paused leaves it paused.
    if (timeWasFrozen) GameplayUtils::ResumeGame();
    if (Engine::RectTransform* content = Content.Get()) content->gameObject()->SetActive(false);
    currentYesAction = nullptr;
    currentNoAction = nullptr;
    timeWasFrozen = false;
}

}  // namespace Game::UI
