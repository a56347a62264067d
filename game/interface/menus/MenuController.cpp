/*
 * Registers itself in g_instance so that other screens can reach it, and drives the shared buttons
 * from a counter in AppPreferences, stored under the hero's name, of videos still to watch.
 * CheckUnLockCharacter only reads that counter, while UpdateWatchAdButton lowers and stores it.
 * Both pass the result to ShowSelect, and a count below 1 means unlocked. The sound methods all go
 * through Play and share one audio source.
 */
#include "game/interface/menus/MenuController.h"

#include "game/ads/analytics/FirebaseInit.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/CharacterSelection.h"

namespace Game::UI {

using Game::GlobalComponent::AppPreferences;

namespace {
Engine::Ref<MenuController> g_instance;
}

MenuController* MenuController::Instance() { return g_instance.Get(); }

void MenuController::DeclareMessages(Engine::MessageTable& table) {
    table.Add("NextButtonAudio", &MenuController::NextButtonAudio);
    table.Add("BackButtonAudio", &MenuController::BackButtonAudio);
    table.Add("CharacterAudio", &MenuController::CharacterAudio);
    table.Add("GunChangeAudio", &MenuController::GunChangeAudio);
    table.Add("RewardAudio", &MenuController::RewardAudio);
    table.Add("OpenDialogAudio", &MenuController::OpenDialogAudio);
    table.Add("GoToWeaponSelection", &MenuController::GoToWeaponSelection);
}

void MenuController::Awake() {
    g_instance = this;
    if (CharacterSelection* carousel = charaterSelection.Get()) {
        // A stored index from another build of the roster (or a damaged store) would point past the heroes.
        const int last = AppPreferences::GetInt(LastSelectedKey, 0);
        // With 6 heroes a stored 5 is kept, while 6 or -1 becomes 0. The size is cast to int so
        // that a negative index is compared as a signed number.
        carousel->count = last >= 0 && last < static_cast<int>(carousel->charactes.size()) ? last : 0;
    }
    watchedRewarded = false;
}

void MenuController::OnDestroy() {
    // Only the registered hub clears the slot, so an older one destroyed after a newer one has
    // awoken leaves the newer one registered.
    if (g_instance == this) g_instance = nullptr;
}

void MenuController::Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    Engine::AudioSource* source = buttonAudioSource.Get();
    // A clip or source that was not set makes the button silent and nothing more.
    if (!source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

void MenuController::GoToWeaponSelection() {
    if (CharacterSelection* carousel = charaterSelection.Get()) carousel->gameObject()->SetActive(false);
    if (Engine::GameObject* weapons = weaponSelection.Get()) weapons->SetActive(true);
}

void MenuController::ShowSelect(bool unlocked, int remaining) {
    if (Engine::UI::Button* select = selectCharacterButton.Get()) select->gameObject()->SetActive(unlocked);
    if (Engine::UI::Button* watch = watchAdButton.Get()) watch->gameObject()->SetActive(!unlocked);
    if (!unlocked)
        if (Engine::UI::Text* label = remainingAdsTxt.Get()) label->SetText(RemainingAdsPrefix + std::to_string(remaining));
}

void MenuController::CheckUnLockCharacter(const std::string& name) {
    const int remaining = AppPreferences::GetInt(name, 0);
    // A name with no stored counter reads as 0 and so counts as unlocked; a hero is locked only
    // while a count of 1 or more is stored for it.
    ShowSelect(remaining < 1, remaining);
}

void MenuController::UpdateWatchAdButton(const std::string& name) {
    // A stored 3 becomes 2 and the watch button stays; a stored 1 becomes 0, which brings up the
    // select button and logs the unlock event.
    const int remaining = AppPreferences::GetInt(name, 0) - 1;
    AppPreferences::SetInt(name, remaining);
    // ShowSelect writes the label only for a locked hero, so this line is what takes it to 0 on
    // the last video.
    if (Engine::UI::Text* label = remainingAdsTxt.Get()) label->SetText(RemainingAdsPrefix + std::to_string(remaining));
    ShowSelect(remaining < 1, remaining);
    if (remaining < 1)
        if (Game::Ads::FirebaseInit* analytics = Game::Ads::FirebaseInit::Instance()) analytics->LogEvent(name + "_Unlocked");
}

}  // namespace Game::UI
