/*
 * Previews capes, stores the chosen one and unlocks a locked one after a rewarded video.
 * ChangeCape records the previewed index in tempIndex, and the reward handler later unlocks and
 * selects that index. The selection and the unlock marks live in the preferences, from which
 * SelectedCape reads the choice to dress its own model.
 */
#include "game/economy/CapeSelection.h"

#include "game/ads/RewardTypeE.h"
#include "game/ads/advertising/Q7AdManager.h"
#include "game/ads/analytics/GameUtils.h"
#include "game/foundation/AppPreferences.h"

#include "engine/core/Log.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Shop {

using Game::Ads::Q7AdManager;
using Game::GlobalComponent::AppPreferences;

void CapeSelection::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ChangeCape", &CapeSelection::ChangeCape);
    table.Add("selectLastPurchasedCape", &CapeSelection::selectLastPurchasedCape);
    table.Add("WatchVideoAd", &CapeSelection::WatchVideoAd);
}

bool CapeSelection::Unlocked(int index) { return AppPreferences::HasKey(UnlockKey(index)); }

void CapeSelection::Awake() {
    // An existing selection means the defaults were written before, so the player's choice is not
    // overwritten. On a first run cape 4 is selected and unlocked through the key
    // "SelectedCape14".
    if (AppPreferences::HasKey(CAPE_SEL)) return;
    defaultCape = DefaultCape;
    AppPreferences::SetInt(CAPE_SEL, DefaultCape);
    AppPreferences::SetInt(UnlockKey(DefaultCape), UnlockedValue);
    purchasedCape = DefaultCape;
}

// The cape screen shows the hero's back.
void CapeSelection::OnEnable() {
    if (Engine::Transform* hero = player.Get()) hero->SetEulerAngles({0.0f, 180.0f, 0.0f});
}

void CapeSelection::OnDisable() {
    if (Engine::Transform* hero = player.Get()) hero->SetEulerAngles({0.0f, 0.0f, 0.0f});
    Unsubscribe();
}

void CapeSelection::OnDestroy() { Unsubscribe(); }

void CapeSelection::ShowMesh(int index) {
    Engine::SkinnedMeshRenderer* renderer = cape.Get();
    if (!renderer) return;
    // Indexes come from editor controls and stored preferences, so they are checked against the
    // mesh list; a bad one is logged and the current mesh stays.
    if (index < 0 || index >= static_cast<int>(capeMeshes.size())) {
        Engine::Log::Error("CapeSelection: no cape {} ({} capes)", index, capeMeshes.size());
        return;
    }
    renderer->SetSharedMesh(capeMeshes[static_cast<std::size_t>(index)]);
}

void CapeSelection::ChangeCape(int index) {
    tempIndex = index;
    ShowMesh(index);
    const bool unlocked = Unlocked(index);
    if (Engine::GameObject* lock = lockedObj.Get()) lock->SetActive(!unlocked);
    // A locked cape is only previewed. If cape 2 has no "SelectedCape12" key, its mesh and the
    // lock appear, but the stored selection stays as it was.
    if (unlocked) AppPreferences::SetInt(CAPE_SEL, index);
}

// Ends a preview by showing the stored selection again; tempIndex and the lock are left untouched.
void CapeSelection::selectLastPurchasedCape() { ShowMesh(AppPreferences::GetInt(CAPE_SEL, DefaultCape)); }

// Only its own handler: other offers (the dealer, the weapon screen, the wheel) keep waiting for theirs. It
// listens only while its video shows, so another offer's reward never unlocks a cape.
void CapeSelection::WatchVideoAd() {
    result = false;
    if (Q7AdManager* ads = Q7AdManager::Instance()) {
        // Removing any earlier handler first keeps a repeated request from running the reward
        // twice.
        Unsubscribe();
        // Subscribed before the video is requested, so a completion raised during that call is not
        // missed.
        Q7AdManager::OnRewardedAdCompleteEvent += Engine::Delegate<>(this, &CapeSelection::OnRewardedDone);
        result = ads->ShowAdmobRewardedAd_result();
        // No video started, so the handler must go, or another offer's reward would unlock this
        // cape.
        if (!result) Unsubscribe();
    }
    if (!result)
        if (Engine::GameObject* notice = excuseNoRAd_Panel.Get()) notice->SetActive(true);
}

void CapeSelection::OnRewardedDone() {
    if (Engine::GameObject* lock = lockedObj.Get()) lock->SetActive(false);
    AppPreferences::SetInt(UnlockKey(tempIndex), UnlockedValue);
    AppPreferences::SetInt(CAPE_SEL, tempIndex);
    // Saved at once, so that the earned cape does not depend on a later save.
    AppPreferences::Save();
    Unsubscribe();
    Game::Ads::GameUtils::Log_RewardVideo(Game::Ads::RewardTypeE::unlockSkinOrCloth);
}

void CapeSelection::Unsubscribe() {
    // Repeats until Remove finds no handler, which also makes the call harmless when nothing is
    // subscribed.
    while (Q7AdManager::OnRewardedAdCompleteEvent.Remove(Engine::Delegate<>(this, &CapeSelection::OnRewardedDone))) {
    }
}

void SelectedCape::setCurrentCape(const std::string& key) {
    // On a first run this writes the defaults itself, so a model can be dressed before the cape
    // screen has ever been opened.
    if (!AppPreferences::HasKey(key)) {
        AppPreferences::SetInt(key, CapeSelection::DefaultCape);
        AppPreferences::SetInt(CapeSelection::UnlockKey(defaultSkin), CapeSelection::UnlockedValue);
    }
    const int selected = AppPreferences::GetInt(key, CapeSelection::DefaultCape);
    Engine::SkinnedMeshRenderer* renderer = cape.Get();
    if (!renderer) return;
    if (selected < 0 || selected >= static_cast<int>(capeMeshes.size())) {
        Engine::Log::Error("SelectedCape: \"{}\" = {} is no cape ({} capes)", key, selected, capeMeshes.size());
        return;
    }
    renderer->SetSharedMesh(capeMeshes[static_cast<std::size_t>(selected)]);
}

}  // namespace Game::Shop
