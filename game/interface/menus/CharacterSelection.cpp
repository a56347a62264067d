/*
 * Steps through the heroes by moving one index, count, and showing only the holder at that index.
 * Leaving the screen takes two stages: NextScreen or GoBackToMenu sets a flag, listens on the
 * blend's OnDone and triggers "BlendIn"; UpdateCameraPosition then runs from that event and reads
 * the flags to decide which panel to open. OnEnable clears both flags for the next visit.
 */
#include "game/interface/menus/CharacterSelection.h"

#include "game/ads/advertising/GP_AD.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/BlackBlend.h"
#include "game/interface/menus/ItemUnlockerOnRewarded.h"
#include "game/interface/menus/MenuController.h"

namespace Game::UI {

using Game::GlobalComponent::AppPreferences;

void CharacterSelection::DeclareMessages(Engine::MessageTable& table) {
    table.Add("NextPlayer", &CharacterSelection::NextPlayer);
    table.Add("PreviousPlayer", &CharacterSelection::PreviousPlayer);
    table.Add("NextScreen", &CharacterSelection::NextScreen);
    table.Add("GoBackToMenu", &CharacterSelection::GoBackToMenu);
}

// Gives each hero without a stored entry its starting ad numbers, under its name and under the
// name plus "Total". A hero with no unlocker gets 3 in both.
void CharacterSelection::Awake() {
    for (const Engine::Ref<Engine::Transform>& hero : charactes) {
        Engine::Transform* t = hero.Get();
        if (!t) continue;
        const std::string& name = t->gameObject()->name();
        // An existing entry is left alone, so progress stored in an earlier session is not reset.
        if (AppPreferences::HasKey(name)) continue;
        auto* unlocker = t->gameObject()->GetComponent<ItemUnlockerOnRewarded>();
        const int total = unlocker ? unlocker->totalAdsToUnlock : ItemUnlockerOnRewarded::DefaultAdsToUnlock;
        AppPreferences::SetInt(name, total);
        AppPreferences::SetInt(name + TotalSuffix, total);
    }
}

void CharacterSelection::OnEnable() {
    // UpdateCameraPosition tests goBackToMenu first, so a flag left over from the last visit would
    // send the next NextScreen to the title instead of the weapons.
    switchToWeaponSelection = false;
    goBackToMenu = false;
    ShowHolder(true);
    if (MenuCameraLerping* drift = menuCameraLerping.Get()) drift->SetEnabled(true);
}

// OnDone is static and outlives this object, so the binding to it must go before the object does.
void CharacterSelection::OnDestroy() { BlackBlend::OnDone.Remove(Engine::Bind(this, &CharacterSelection::UpdateCameraPosition)); }

void CharacterSelection::ShowHolder(bool shown) {
    // Makes an empty list or an index outside it a no-op, so OnEnable can call this
    // unconditionally.
    if (count < 0 || count >= static_cast<int>(charactesHolder.size())) return;
    if (Engine::GameObject* holder = charactesHolder[static_cast<std::size_t>(count)].Get()) holder->SetActive(shown);
}

void CharacterSelection::NextPlayer() {
    if (charactesHolder.empty()) return;
    if (MenuController* hub = MenuController::Instance()) hub->CharacterAudio();
    // ShowHolder acts on the current count, so the old holder must be hidden before the index
    // moves.
    ShowHolder(false);
    // Wraps at the end: with 4 holders, 3 goes to 0.
    count = count + 1 >= static_cast<int>(charactesHolder.size()) ? 0 : count + 1;
    ShowHolder(true);
}

void CharacterSelection::PreviousPlayer() {
    if (charactesHolder.empty()) return;
    ShowHolder(false);
    // Wraps at the start: with 4 holders, 0 goes to 3.
    count = count - 1 < 0 ? static_cast<int>(charactesHolder.size()) - 1 : count - 1;
    ShowHolder(true);
}

void CharacterSelection::NextScreen() {
    if (Engine::GameObject* stand = weaponHolder.Get()) stand->SetActive(true);
    // Added before the trigger below, so the listener is in place when the animation reports the
    // screen covered.
    BlackBlend::OnDone.Add(Engine::Bind(this, &CharacterSelection::UpdateCameraPosition));
    MenuController* hub = MenuController::Instance();
    if (hub) hub->NextButtonAudio();
    switchToWeaponSelection = true;
    if (Engine::Animator* blend = anim.Get()) blend->SetTrigger("BlendIn");
    // Stored ahead of the early return, so the choice is kept whether or not an interstitial
    // follows.
    AppPreferences::SetInt(MenuController::LastSelectedKey, count);
    // A player who has watched a rewarded video skips both the ad timer reset and the
    // interstitial.
    if (hub && hub->watchedRewarded) return;
    if (Game::Ads::GP_AD* timer = Game::Ads::GP_AD::Instance()) timer->ResetAdsTime();
    if (Game::Ads::Q7AdManager* ads = Game::Ads::Q7AdManager::Instance()) ads->ShowAdmobInterstitial();
}

void CharacterSelection::GoBackToMenu() {
    BlackBlend::OnDone.Add(Engine::Bind(this, &CharacterSelection::UpdateCameraPosition));
    if (MenuController* hub = MenuController::Instance()) hub->BackButtonAudio();
    goBackToMenu = true;
    if (Engine::Animator* blend = anim.Get()) blend->SetTrigger("BlendIn");
}

void CharacterSelection::UpdateCameraPosition() {
    Engine::Animator* blend = anim.Get();
    if (goBackToMenu) {
        if (blend) blend->SetTrigger("BlendOut");
        if (Engine::GameObject* title = menuPanel.Get()) title->SetActive(true);
        gameObject()->SetActive(false);
        // The event is shared by later blends, so a listener left here would run this swap again
        // at the next one.
        BlackBlend::OnDone.Remove(Engine::Bind(this, &CharacterSelection::UpdateCameraPosition));
        return;
    }
    if (!switchToWeaponSelection) {
        if (Engine::Camera* camera = mainCamera.Get()) camera->SetFieldOfView(CharacterFieldOfView);
        if (blend) blend->SetTrigger("BlendOut2");
        return;
    }
    // OnEnable switches this on again when the hero screen returns.
    if (MenuCameraLerping* drift = menuCameraLerping.Get()) drift->SetEnabled(false);
    // This list is filled separately from the holders, so count is checked against its own size.
    if (count >= 0 && count < static_cast<int>(CMBlendCameras.size()))
        if (Engine::GameObject* closeUp = CMBlendCameras[static_cast<std::size_t>(count)].Get()) closeUp->SetActive(false);
    Engine::Transform* camera = characterCamera.Get();
    Engine::Transform* pose = weaponCameraPos.Get();
    if (camera && pose) {
        camera->SetPosition(pose->position());
        camera->SetRotation(pose->rotation());
    }
    if (blend) blend->SetTrigger("BlendOut");
    if (Engine::GameObject* weapons = weaponSelectionPanel.Get()) weapons->SetActive(true);
    gameObject()->SetActive(false);
    if (Engine::Camera* view = mainCamera.Get()) view->SetFieldOfView(WeaponFieldOfView);
    BlackBlend::OnDone.Remove(Engine::Bind(this, &CharacterSelection::UpdateCameraPosition));
}

}  // namespace Game::UI
