#include "game/economy/DailyBonusesManager.h"

#include "game/economy/GameItem.h"
#include "game/economy/ShopManager.h"
#include "game/economy/TimeManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

using Game::Character::PlayerInfoManager;
using Game::GlobalComponent::BaseProfile;

namespace Game::Shop {

namespace {
Engine::Ref<DailyBonusesManager> g_instance;
}  // namespace

DailyBonusesManager* DailyBonusesManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<DailyBonusesManager>();
    return g_instance.Get();
}

void DailyBonusesManager::Awake() {
    if (!g_instance.Get()) g_instance = this;
}

void DailyBonusesManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void DailyBonusesManager::Init() {
    if (inited) return;
    int index = 0;
    try {
        index = BaseProfile::ResolveValue<int>(currentBonusIndexKey, 0);
        bonusReceivingTime = BaseProfile::ResolveValue<std::int64_t>(bonusReceivingTimeKey, 0);
    } catch (const Engine::Error& e) {
        Engine::Log::Error("DailyBonusesManager: {}", e.what());
    }
    // A ladder shortened by an update starts again at its first bonus.
    if (index < 0 || index >= static_cast<int>(Bonuses.size())) index = 0;
    currentBonusIndex = todayBonusIndex = index;
    inited = true;
}

void DailyBonusesManager::Start() {
    // Set up here too (once) whether or not the shop's set-up ran first, with the ladder authored by now.
    Init();
    if (SomeBonusAvailable()) ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const { return TimeManager::AnotherDay(bonusReceivingTime); }

void DailyBonusesManager::ShowBonusesPanel() {
    if (Engine::GameObject* panel = m_Panel.Get()) panel->SetActive(true);
}

void DailyBonusesManager::HideBonusesPanel() {
    if (Engine::GameObject* panel = m_Panel.Get()) panel->SetActive(false);
}

const DailyBonus* DailyBonusesManager::GetTodayBonus() const {
    if (todayBonusIndex < 0 || todayBonusIndex >= static_cast<int>(Bonuses.size())) return nullptr;
    return &Bonuses[todayBonusIndex];
}

bool DailyBonusesManager::ProceedCurrentBonus() {
    // One claim a local day: a reopened panel must not pay the same bonus again.
    const DailyBonus* bonus = GetTodayBonus();
    if (!bonus || !SomeBonusAvailable()) return false;
    ProceedBonus(*bonus);
    currentBonusIndex = todayBonusIndex + 1 >= static_cast<int>(Bonuses.size()) ? 0 : todayBonusIndex + 1;
    todayBonusIndex = currentBonusIndex;
    bonusReceivingTime = TimeManager::StartOfToday();
    BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
    HideBonusesPanel();
    return true;
}

void DailyBonusesManager::ProceedBonus(const DailyBonus& bonus) {
    if (bonus.Money != 0) PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + bonus.Money);
    if (bonus.Gems != 0) PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + bonus.Gems);
    if (Game::Items::GameItem* item = bonus.Item.Get()) {
        if (ShopManager* shop = ShopManager::Instance()) shop->Give(item, false);
    }
}

}  // namespace Game::Shop
