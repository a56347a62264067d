/*
 * Sells stat steps for upgrade points and switches the tabs of the upgrade screen. Upgrade checks
 * the points, the hero's level and the step limit, then takes a point, saves the step through
 * StatsManager and updates the bar and the hero. UpgradeElement calls in here for its button and
 * uses the same level check to draw it. One registered manager serves as the access point for
 * these calls.
 */
#include "game/hero/UpgradeManager.h"

#include "game/foundation/GamePlayManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/StatsManager.h"
#include "game/hero/UpgradeElement.h"

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"

using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::StatsManager;
using Game::GlobalComponent::GamePlayManager;

namespace Game::Character::Stats {

namespace {
Engine::Ref<UpgradeManager> g_instance;
}

UpgradeManager* UpgradeManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<UpgradeManager>();
    return g_instance.Get();
}

void UpgradeManager::Awake() {
    // Keeps a manager that is already registered, perhaps by an earlier Instance call, so a second
    // one doesn't take over.
    if (!g_instance.Get()) g_instance = this;
}

void UpgradeManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

// The steps already bought pick the entry to compare with. For levels 1, 4, 8 and a hero at level
// 5, one bought step asks for 4 and passes, two ask for 8 and fail. An empty list sets no limit,
// and missing player info counts as level 0.
bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement* element) const {
    if (LevelPerStatLevel.empty()) return true;
    const PlayerInfoManager* counters = PlayerInfoManager::Instance();
    const int level = counters ? counters->GetInfoValue(PlayerInfoType::LvL) : 0;
    // Reaching the last entry unlocks the remaining steps without reading the profile.
    if (level >= LevelPerStatLevel.back()) return true;
    const int bought = element ? StatsManager::GetStat(element->stat) : 0;
    // A list shorter than the steps still to buy asks for its last level.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(bought), LevelPerStatLevel.size() - 1);
    return level >= LevelPerStatLevel[index];
}

void UpgradeManager::Upgrade(UpgradeElement* element) {
    PlayerInfoManager* counters = PlayerInfoManager::Instance();
    // The null checks come first, as the later conditions use both pointers.
    if (!element || !counters || counters->GetInfoValue(PlayerInfoType::UpgradePoints) < 1 || !EnoughLevelForStatUping(element)) {
        if (GamePlayManager::ShowDebugs) Engine::Log::Info("Not enught upgrade points or not Enough Level For Stat Uping");
        return;
    }
    const int bought = StatsManager::GetStat(element->stat);
    // The level check can still pass at the step limit, so the limit needs its own test before a
    // point is taken.
    if (bought >= StatsManager::MaxSteps) {
        if (GamePlayManager::ShowDebugs) Engine::Log::Info("max lvl for this stat");
        return;
    }
    // Nothing has changed up to here, so a refused upgrade costs no point.
    counters->ChangeInfoValue(PlayerInfoType::UpgradePoints, -1, false);
    StatsManager::SaveStat(element->stat, bought + 1);
    if (Engine::UI::Slider* bar = element->progressBar.Get()) bar->SetValue(static_cast<float>(bought + 1));
    const PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    // Comes after SaveStat, so the hero updates from the new step. Without a hero the purchase
    // still stays in the profile.
    if (Player* hero = hub ? hub->Player() : nullptr) hero->UpdateStats();
}

void UpgradeManager::SwitchBackground(PanelsList panel) {
    for (const UpgradePanel& entry : Panels) {
        // Every panel is set on each call, so the earlier selection needn't be remembered. A kind
        // that no panel has turns them all off.
        const bool selected = entry.type == panel;
        if (Engine::GameObject* on = entry.OnState.Get()) on->SetActive(selected);
        if (Engine::GameObject* off = entry.OffState.Get()) off->SetActive(!selected);
    }
}

}  // namespace Game::Character::Stats
