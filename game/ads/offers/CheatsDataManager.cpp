/*
 * Runs the cheat menu: it keeps a stored number of uses for each cheat, offers a video when none
 * are left, and hands the effect to CheatManager. A press goes through cheatButton, which either
 * spends a use in applyCheat or opens the reward panel; after the video giveRewardAfterVideo
 * credits the cheat remembered in recentIndex. A second path, setUserReqCheatIndex followed by
 * giveOneTimeCheat, remembers its cheat in cheatIndexCache and leaves the counts alone. With
 * ONLY_GIVE_ONE set, counts are ignored and each video gives the effect directly.
 */
#include "game/ads/offers/CheatsDataManager.h"

#include "game/ads/advertising/RewardedAdZ.h"
#include "game/ads/offers/CheatManager.h"
#include "game/ads/offers/rewardVideoControllerZ.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Game::Ads {

using Game::Character::PlayerInfoManager;
using Game::GlobalComponent::AppPreferences;

namespace {
Engine::Ref<CheatsDataManager> g_instance;

// The key ends in the cheat's position in all_cheats, so reordering that list would hand stored
// uses to other cheats.
std::string CountKey(int cheat) { return std::string(CheatsDataManager::CHEAT_COUNT) + std::to_string(cheat); }

// Null for a missing button or an index outside its children, so a button without a count or
// advert object is tolerated.
Engine::GameObject* Child(const Engine::Transform* button, int index) {
    if (!button || index < 0 || index >= button->childCount()) return nullptr;
    return button->GetChild(index)->gameObject();
}
}  // namespace

CheatsDataManager* CheatsDataManager::instance() { return g_instance.Get(); }

// Handlers are registered under text names, so a renamed method must keep its string here for
// existing senders to reach it.
void CheatsDataManager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("activeCheatBtn", &CheatsDataManager::activeCheatBtn);
    table.Add("deactiveCheatBtn", &CheatsDataManager::deactiveCheatBtn);
    table.Add("mainCheatButton", &CheatsDataManager::mainCheatButton);
    table.Add("cheatButton", &CheatsDataManager::cheatButton);
    table.Add("giveRewardAfterVideo", &CheatsDataManager::giveRewardAfterVideo);
    table.Add("refreshCheatStats", &CheatsDataManager::refreshCheatStats);
    table.Add("setUserReqCheatIndex", &CheatsDataManager::setUserReqCheatIndex);
    table.Add("giveOneTimeCheat", &CheatsDataManager::giveOneTimeCheat);
    table.Add("give_moneyReward_500", &CheatsDataManager::give_moneyReward_500);
    table.Add("give_moneyReward_ruvo", &CheatsDataManager::give_moneyReward_ruvo);
}

int CheatsDataManager::getCheatCount(int cheat) {
    // A count is never below 0, whatever the store holds.
    return std::max(AppPreferences::GetInt(CountKey(cheat), 0), 0);
}

void CheatsDataManager::setCheatCount(int cheat, int value) { AppPreferences::SetInt(CountKey(cheat), value); }

// The sum is held at 0 or above: 2 with a change of 3 gives 5, and 0 with a change of -1 stays 0.
void CheatsDataManager::addSubCheatCount(int cheat, int change) { setCheatCount(cheat, std::max(getCheatCount(cheat) + change, 0)); }

void CheatsDataManager::Awake() {
    g_instance = this;
    // Zeroes the counts on the first run only; later runs keep what the player has. A cheat added
    // to the list afterwards has no key and reads as 0.
    if (!AppPreferences::HasKey(FirstRunKey)) {
        AppPreferences::SetInt(FirstRunKey, 10);
        for (int i = 0; i < static_cast<int>(all_cheats.size()); ++i) setCheatCount(i, 0);
    }
}

void CheatsDataManager::Start() {
    toggle = false;
    Play("disable");
    refreshCheatStats();
}

void CheatsDataManager::OnDestroy() {
    if (g_instance.Get() == this) g_instance = nullptr;
}

void CheatsDataManager::Update() {
    if (!toggle) return;
    // Counts the time since the last press, as mainCheatButton and cheatButton both set
    // currentTime back to 0. The menu closes once maxOpenTime is exceeded.
    currentTime += Engine::Time::deltaTime();
    if (currentTime > maxOpenTime) {
        toggle = false;
        Play("disable");
    }
}

void CheatsDataManager::Play(const char* state) {
    if (Engine::Animator* animator = anim.Get()) animator->Play(state);
}

// The menu is folded up even when cheatsDisabledDefault keeps the cheat UI from being shown.
void CheatsDataManager::activeCheatBtn() {
    if (!cheatsDisabledDefault) {
        if (Engine::GameObject* ui = cheats_UI.Get()) ui->SetActive(true);
    }
    toggle = false;
    Play("disable");
}

void CheatsDataManager::deactiveCheatBtn() {
    if (Engine::GameObject* ui = cheats_UI.Get()) ui->SetActive(false);
}

void CheatsDataManager::mainCheatButton() {
    currentTime = 0.0f;
    toggle = !toggle;
    Play(toggle ? "enable" : "disable");
}

void CheatsDataManager::cheatButton(int cheat) {
    currentTime = 0.0f;
    // Must be stored before the reward panel opens, because giveRewardAfterVideo takes no argument
    // and relies on it.
    recentIndex = cheat;
    if (ONLY_GIVE_ONE || getCheatCount(cheat) < 1) {
        if (rewardVideoControllerZ* front = rewardController.Get()) front->activeRewardPanel(cheat);
    } else {
        applyCheat(cheat);
    }
}

void CheatsDataManager::giveRewardAfterVideo() {
    if (ONLY_GIVE_ONE) {
        applyCheat(recentIndex);
        return;
    }
    // From a count of 0 a video leads to 3 uses but no effect yet; the next press spends one,
    // leaving 2, and applies the cheat.
    addSubCheatCount(recentIndex, 3);
    cheatRefresh(recentIndex);
}

// Takes one use and redraws the button before the effect. In ONLY_GIVE_ONE mode there is nothing
// to take, since the video has paid for it.
void CheatsDataManager::applyCheat(int cheat) {
    if (!ONLY_GIVE_ONE) {
        addSubCheatCount(cheat, -1);
        cheatRefresh(cheat);
    }
    Apply(cheat);
}

void CheatsDataManager::refreshCheatStats() {
    for (int i = 0; i < static_cast<int>(all_cheats.size()); ++i) cheatRefresh(i);
}

void CheatsDataManager::cheatRefresh(int cheat) {
    if (!Valid(cheat)) return;
    const Engine::Transform* button = all_cheats[static_cast<std::size_t>(cheat)]._transform.Get();
    Engine::GameObject* count = Child(button, countIndex);
    Engine::GameObject* ad = Child(button, adIndex);
    const int uses = getCheatCount(cheat);
    // The same condition as in cheatButton, so the button shows the advert mark exactly when a
    // press would ask for a video. Change both together.
    const bool watch = uses < 1 || ONLY_GIVE_ONE;
    if (count) count->SetActive(!watch);
    if (ad) ad->SetActive(watch);
    // The number is written to the first child of the count object; if that child or its text is
    // missing, the label is left alone.
    if (!watch && count && count->transform()->childCount() > 0) {
        if (auto* text = count->transform()->GetChild(0)->GetComponent<Engine::UI::Text>()) text->SetText(std::to_string(uses));
    }
}

void CheatsDataManager::setUserReqCheatIndex(int cheat) {
    cheatIndexCache = cheat;
    if (RewardedAdZ* trigger = rewardScript.Get()) trigger->callForVideo_ConfirmPanel();
    if (Engine::GameObject* panel = cheatPanelNew.Get()) panel->SetActive(false);
}

void CheatsDataManager::giveOneTimeCheat() { Apply(cheatIndexCache); }

// Performs the effect without touching any count, which is why both reward paths can share it. An
// index outside the list is ignored.
void CheatsDataManager::Apply(int cheat) {
    if (!Valid(cheat)) return;
    const cheatEntity& entity = all_cheats[static_cast<std::size_t>(cheat)];
    CheatManager* cheats = cheatManagerScript.Get();
    switch (entity._type) {
        case cheatType::getVehicle:
            if (entity._object.Get()) StartRoutine(VehicleLater(entity._object));
            break;
        case cheatType::health:
            if (cheats) cheats->AddHealth();
            break;
        case cheatType::healthStamina:
            if (cheats) {
                cheats->AddHealth();
                cheats->ResetStamina();
            }
            break;
        case cheatType::money:
            // A fixed 1000, independent of CheatManager's moneyForAdd.
            if (cheats) cheats->AddMoney(1000);
            break;
    }
}

// The prefab is passed by value as a Ref because the routine outlives the call that started it.
// After the 1.5 seconds the manager and the prefab are both checked again, as either may have gone
// in the meantime.
Engine::Routine CheatsDataManager::VehicleLater(Engine::Ref<Engine::GameObject> prefab) {
    co_await Engine::WaitSeconds(1.5);
    if (CheatManager* cheats = cheatManagerScript.Get(); cheats && prefab.Get()) cheats->getThisVehicle(prefab.Get());
}

void CheatsDataManager::give_moneyReward_500() { give_moneyReward_ruvo(500); }

// Pays straight into the player's balance, so it works without a cheatManagerScript and costs no
// cheat use.
void CheatsDataManager::give_moneyReward_ruvo(int amount) {
    if (PlayerInfoManager::Instance()) PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + amount);
}

}  // namespace Game::Ads
