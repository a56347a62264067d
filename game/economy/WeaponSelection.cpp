/*
 * Runs the menu screen where a weapon is viewed, unlocked and picked. A request goes through
 * UpdateWeapon to the box animation, whose event calls WeaponChanged and so SelectWeapon(int),
 * which fills the screen for the new model. lastIndex is the model on show, and buying, ad rewards
 * and the final pick all act on it. Leaving starts a fade, and UpdateCameraPosition does the
 * actual switch when the fade reports it is done, with toSpawnSelection telling it which way to
 * go.
 */
#include "game/economy/WeaponSelection.h"

#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/FirebaseInit.h"
#include "game/foundation/AppPreferences.h"
#include "game/interface/menus/BlackBlend.h"
#include "game/interface/menus/CharacterSelection.h"
#include "game/interface/menus/MenuController.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace Game::Shop {

using Game::Ads::Q7AdManager;
using Game::GlobalComponent::AppPreferences;
using Game::UI::BlackBlend;
using Game::UI::MenuController;

void WeaponSelection::DeclareMessages(Engine::MessageTable& table) {
    table.Add("UpdateWeapon", &WeaponSelection::UpdateWeapon);
    table.Add("WeaponChanged", &WeaponSelection::WeaponChanged);
    // SelectWeapon has two overloads, so each cast names the one meant: with an index it shows a
    // model, without one it confirms the pick.
    table.Add("SelectWeapon", static_cast<void (WeaponSelection::*)(int)>(&WeaponSelection::SelectWeapon));
    table.Add("SelectWeapon", static_cast<void (WeaponSelection::*)()>(&WeaponSelection::SelectWeapon));
    table.Add("BuyWeapon", &WeaponSelection::BuyWeapon);
    table.Add("WatchVideoAd", &WeaponSelection::WatchVideoAd);
    table.Add("GoBackToCharacterSelection", &WeaponSelection::GoBackToCharacterSelection);
}

// The bounds check the other methods rely on. Index -1, the value of lastIndex before the first
// selection, gives null.
Engine::GameObject* WeaponSelection::Model(int index) const {
    if (index < 0 || index >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<std::size_t>(index)].Get();
}

WeaponStats* WeaponSelection::Stats(int index) const {
    Engine::GameObject* model = Model(index);
    return model ? model->GetComponent<WeaponStats>() : nullptr;
}

// The list may be shorter than weapons; a model past its end has a count of 0.
int WeaponSelection::AdUnlockCountOf(int index) const {
    return index >= 0 && index < static_cast<int>(AdUnlockCount.size()) ? AdUnlockCount[static_cast<std::size_t>(index)] : 0;
}

// A model named "Axe" gets "AxeUnlocked", "AxeAd" and "AxePrice". Renaming the object therefore
// loses its stored progress, and two models with the same name share theirs.
std::string WeaponSelection::Key(int index, const char* suffix) const {
    const Engine::GameObject* model = Model(index);
    return model ? model->name() + suffix : std::string();
}

void WeaponSelection::Awake() {
    AppPreferences::SetInt(PunchUnlockedKey, 1);
    // Models 1 and 2 are unlocked from the start, where the roster has them.
    for (int i : {1, 2})
        if (Model(i)) AppPreferences::SetInt(Key(i, UnlockedSuffix), 1);
    for (int i = 0; i < static_cast<int>(weapons.size()); ++i) {
        // Seeds only models without an ad entry, so videos already watched still count after a
        // restart. Changing AdUnlockCount later does not reach players who have the entry.
        if (!Model(i) || AppPreferences::HasKey(Key(i, AdSuffix))) continue;
        const WeaponStats* stats = Stats(i);
        AppPreferences::SetInt(Key(i, PriceSuffix), stats ? stats->price : 0);
        AppPreferences::SetInt(Key(i, AdSuffix), AdUnlockCountOf(i));
    }
    int selected = AppPreferences::GetInt(SelectedWeaponKey, 0);
    // A store from another roster (or a damaged one) would point past the models.
    if (!Model(selected)) {
        Engine::Log::Error("WeaponSelection: \"{}\" = {} is no weapon ({} weapons), showing the first", SelectedWeaponKey, selected,
                           weapons.size());
        selected = 0;
    }
    // lastIndex starts at -1, so even index 0 passes the "already shown" test and the first model
    // gets displayed.
    SelectWeapon(selected);
}

void WeaponSelection::OnEnable() {
    // Back is the default way out; only confirming a weapon sets the flag.
    toSpawnSelection = false;
    // Removing first keeps one subscription per event, so a video is not counted twice.
    Unsubscribe();
    BlackBlend::OnDone += Engine::Delegate<>(this, &WeaponSelection::UpdateCameraPosition);
    StartRoutine(OpenBox());
    Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &WeaponSelection::OnRewardedAdDone);
}

void WeaponSelection::OnDisable() {
    Unsubscribe();
    if (Engine::Animator* box = weaponBoxAnimator.Get()) box->SetTrigger("Closed");
}

// A reward or a fade after the screen is gone must not reach it.
void WeaponSelection::OnDestroy() { Unsubscribe(); }

// Both events are static and outlive this screen. Each Remove must name the same object and method
// as the matching += in OnEnable.
void WeaponSelection::Unsubscribe() {
    BlackBlend::OnDone.Remove(Engine::Delegate<>(this, &WeaponSelection::UpdateCameraPosition));
    Q7AdManager::OnRewardedAdCompleteEvent.Remove(Engine::Delegate<>(this, &WeaponSelection::OnRewardedAdDone));
}

Engine::Routine WeaponSelection::OpenBox() {
    co_await Engine::WaitSeconds(OpenDelaySeconds);
    if (Engine::Animator* box = weaponBoxAnimator.Get()) box->SetTrigger("Open");
}

void WeaponSelection::UpdateWeapon(int wIndex) {
    // Stored before the test, so the last request wins. With 2 on show, asking for 3 starts the
    // animation; asking for 2 again before its event sets weaponIndex back, and SelectWeapon(2)
    // then changes nothing.
    weaponIndex = wIndex;
    if (weaponIndex == lastIndex) return;
    if (Engine::Animator* box = weaponBoxAnimator.Get()) box->SetTrigger("Changed");
}

void WeaponSelection::ShowUnlocked(bool unlocked) {
    if (Engine::GameObject* select = selectButton.Get()) select->SetActive(unlocked);
    if (Engine::GameObject* locked = lockedPanel.Get()) locked->SetActive(!unlocked);
}

void WeaponSelection::SelectWeapon(int index) {
    // Showing the same model again would hide nothing and only replay the sound, so it stops here.
    if (index == lastIndex) return;
    Engine::GameObject* model = Model(index);
    if (!model) {
        Engine::Log::Error("WeaponSelection: no weapon {} ({} weapons)", index, weapons.size());
        return;
    }
    if (const WeaponStats* stats = model->GetComponent<WeaponStats>()) {
        const std::pair<Engine::GameObject*, float> bars[] = {
            {damageObj.Get(), stats->damage}, {fireRateObj.Get(), stats->fireRate}, {rangeObj.Get(), stats->range}};
        // The stat is used directly as the x scale: 0.5 draws a bar at half its unscaled width. A
        // model without stats leaves the bars of the previous one.
        for (auto [bar, length] : bars)
            if (bar) bar->transform()->SetLocalScale({length, 1.0f, 0.0f});
    }
    // Hidden while lastIndex still names the old model; on the first call there is none.
    if (Engine::GameObject* previous = Model(lastIndex)) previous->SetActive(false);
    if (MenuController* menu = MenuController::Instance()) menu->GunChangeAudio();
    lastIndex = index;
    model->SetActive(true);
    Engine::UI::Button* select = selectWeaponButton.Get();
    if (select) {
        // The buttons are shared by all models. Without clearing them, a click after viewing three
        // models would run the handler three times. Listeners added elsewhere are dropped as well.
        select->onClick().RemoveAllListeners();
        select->onClick().AddListener(Engine::Delegate<>(this, static_cast<void (WeaponSelection::*)()>(&WeaponSelection::SelectWeapon)));
    }
    // Only the presence of the entry counts, not its value, so locking a model again means
    // deleting the key.
    if (AppPreferences::HasKey(Key(index, UnlockedSuffix))) {
        ShowUnlocked(true);
        return;
    }
    if (Engine::UI::Button* watch = watchAdButton.Get()) {
        watch->onClick().RemoveAllListeners();
        watch->onClick().AddListener(Engine::Delegate<>(this, &WeaponSelection::WatchVideoAd));
    }
    if (Engine::UI::Button* buy = buyWeaponButton.Get()) {
        buy->onClick().RemoveAllListeners();
        buy->onClick().AddListener(Engine::Delegate<>(this, &WeaponSelection::BuyWeapon));
    }
    ShowUnlocked(false);
    const WeaponStats* stats = model->GetComponent<WeaponStats>();
    // The price comes from the model's stats, as in BuyWeapon, and not from the stored price
    // entry.
    if (Engine::UI::Text* price = priceText.Get()) price->SetText("PRICE : $" + std::to_string(stats ? stats->price : 0));
    if (Engine::UI::Text* remaining = remainVideoAdCountText.Get())
        remaining->SetText("WATCH " + std::to_string(AppPreferences::GetInt(Key(index, AdSuffix), 0)) + " ADs TO UNLOCK");
}

void WeaponSelection::WatchVideoAd() {
    // Only starts the video; the count goes down in OnRewardedAdDone, when the completion event
    // arrives.
    if (Q7AdManager* ads = Q7AdManager::Instance()) ads->ShowAdmobRewardedAd();
}

void WeaponSelection::OnRewardedAdDone() {
    // The reward goes to the model on show when the event arrives.
    if (!Model(lastIndex)) return;
    const std::string key = Key(lastIndex, AdSuffix);
    const int remaining = AppPreferences::GetInt(key, 0) - 1;
    AppPreferences::SetInt(key, remaining);
    // With 3 stored, the videos leave 2, 1 and then 0, and the third one unlocks the model.
    if (remaining == 0) {
        ShowUnlocked(true);
        AppPreferences::SetInt(Key(lastIndex, UnlockedSuffix), 1);
        if (Game::Ads::FirebaseInit* analytics = Game::Ads::FirebaseInit::Instance())
            analytics->LogEvent(UnlockEvent, Model(lastIndex)->name(), AdUnlockCountOf(lastIndex));
    }
    AppPreferences::Save();
    if (Engine::UI::Text* text = remainVideoAdCountText.Get()) text->SetText("WATCH " + std::to_string(remaining) + " ADs TO UNLOCK");
    if (MenuController* menu = MenuController::Instance()) menu->RewardAudio();
}

// The coins are compared, never spent: the price only has to be reached.
void WeaponSelection::BuyWeapon() {
    const WeaponStats* stats = Stats(lastIndex);
    if (!stats) return;
    // Coins equal to the price are enough: 500 coins buy at 500, while 499 open the reward panel
    // instead.
    if (AppPreferences::GetInt(CoinsKey, 0) < stats->price) {
        if (MenuController* menu = MenuController::Instance())
            if (Engine::GameObject* reward = menu->rewardPanel.Get()) reward->SetActive(true);
        return;
    }
    // The remaining videos are set to 0 too, so the stored count agrees with the unlock.
    AppPreferences::SetInt(Key(lastIndex, AdSuffix), 0);
    ShowUnlocked(true);
    AppPreferences::SetInt(Key(lastIndex, UnlockedSuffix), 1);
    AppPreferences::Save();
}

void WeaponSelection::SelectWeapon() {
    if (MenuController* menu = MenuController::Instance()) menu->NextButtonAudio();
    AppPreferences::SetInt(SelectedWeaponKey, lastIndex);
    AppPreferences::Save();
    // Set before the fade starts, because UpdateCameraPosition reads it once the screen is
    // covered.
    toSpawnSelection = true;
    if (Engine::Animator* fade = anim.Get()) fade->SetTrigger("BlendIn");
}

void WeaponSelection::GoBackToCharacterSelection() {
    // toSpawnSelection is still false from OnEnable, so the end of this fade leads back to the
    // characters.
    if (Engine::Animator* fade = anim.Get()) fade->SetTrigger("BlendIn");
    if (MenuController* menu = MenuController::Instance()) menu->BackButtonAudio();
}

void WeaponSelection::UpdateCameraPosition() {
    Engine::Animator* fade = anim.Get();
    // The pick was confirmed: this screen and its camera give way to the map and the spawn points.
    if (toSpawnSelection) {
        if (fade) fade->SetTrigger("BlendOut");
        gameObject()->SetActive(false);
        if (Engine::GameObject* camera = mainCamera.Get()) camera->SetActive(false);
        if (Engine::GameObject* map = largeMap.Get()) map->SetActive(true);
        if (Engine::GameObject* spawns = spawnPointSelection.Get()) spawns->SetActive(true);
        return;
    }
    Game::UI::CharacterSelection* characters = cS.Get();
    // The character view is restored while the fade still covers the screen: field of view, weapon
    // holder, then camera position. BlendOut follows, so the jump is not seen.
    if (characters) {
        if (Engine::Camera* camera = characters->mainCamera.Get()) camera->SetFieldOfView(Game::UI::CharacterSelection::CharacterFieldOfView);
        if (Engine::GameObject* holder = characters->weaponHolder.Get()) holder->SetActive(false);
        Engine::Transform* camera = characterCamera.Get();
        Engine::Transform* anchor = characters->characterCameraPos.Get();
        if (camera && anchor) camera->SetPositionAndRotation(anchor->position(), anchor->rotation());
    }
    if (fade) fade->SetTrigger("BlendOut");
    gameObject()->SetActive(false);
    // Enabled last, after this screen is off and the camera is in place.
    if (characters) characters->gameObject()->SetActive(true);
}

}  // namespace Game::Shop
