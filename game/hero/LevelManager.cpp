/*
 * Turns earned experience into levels. AddExperience adds to the stored counter, compares it with
 * ExpForNextLevel and, while the need is met, calls LevelUp and computes the next need with
 * CalculateExpForLvl. Level, points and experience live in PlayerInfoManager; only the current
 * need is kept here, so Awake derives it again from the stored level.
 */
#include "game/hero/LevelManager.h"

#include "game/foundation/GameManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/quests/GameEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

#include <cmath>
#include <limits>

namespace Game::Character::CharacterController {

using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::GlobalComponent::GameManager;

namespace {
Engine::Ref<LevelManager> g_instance;
}

LevelManager* LevelManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<LevelManager>();
    return g_instance.Get();
}

void LevelManager::Awake() {
    g_instance = this;
    const PlayerInfoManager* counters = PlayerInfoManager::Instance();
    ExpForNextLevel = CalculateExpForLvl(counters ? counters->GetInfoValue(PlayerInfoType::LvL) : 0, ExpForFirstLevel);
}

void LevelManager::OnDestroy() {
    // Only the registered manager clears the reference, so destroying another one leaves it in
    // place.
    if (g_instance == this) g_instance = nullptr;
}

// Compounds the growth once per level: with 1000 and 0.1 the needs are 1000, 1100, 1210. Level 0
// or below returns exp unchanged.
int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    int need = exp;
    for (int i = 0; i < lvl; ++i) {
        const float x = static_cast<float>(need);
        const float grown = PercenOfExpForNextLevel * x;
        const float sum = x + grown;
        // Out of the int range (an infinite sum too) the need reads as the lowest int.
        if (!std::isfinite(sum) || sum >= 2147483648.0f || sum < -2147483648.0f) return std::numeric_limits<int>::min();
        need = static_cast<int>(sum);
    }
    return need;
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    PlayerInfoManager* counters = PlayerInfoManager::Instance();
    if (!counters) {
        Engine::Log::Warning("LevelManager: no player counters; {} experience not added", exp);
        return;
    }
    bool vip = useVIPmult;
    for (;;) {
        counters->ChangeInfoValue(PlayerInfoType::Experience, exp, vip);
        vip = false;
        const int experience = counters->GetInfoValue(PlayerInfoType::Experience);
        if (experience < ExpForNextLevel) return;
        // Also catches the lowest int that CalculateExpForLvl returns when out of range; any
        // experience would reach such a need and the loop would go on.
        if (ExpForNextLevel <= 0) {
            Engine::Log::Error("LevelManager: the experience needed for the next level is {}; no level-up", ExpForNextLevel);
            return;
        }
        // Listeners run inside this call, while the experience counter and ExpForNextLevel still
        // hold the values from before the level-up.
        LevelUp();
        const int need = ExpForNextLevel;
        ExpForNextLevel = CalculateExpForLvl(counters->GetInfoValue(PlayerInfoType::LvL), ExpForFirstLevel);
        // The counter is emptied because the next pass adds the excess again. From level 0 with an
        // empty counter, 2300 points without a bonus pass 1000, carry 1300, pass 1100 and leave
        // 200.
        counters->SetInfoValue(PlayerInfoType::Experience, 0);
        exp = experience - need;
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager* counters = PlayerInfoManager::Instance();
    if (!counters) return;
    counters->ChangeInfoValue(PlayerInfoType::UpgradePoints, 1, false);
    counters->ChangeInfoValue(PlayerInfoType::LvL, 1, false);
    const int level = counters->GetInfoValue(PlayerInfoType::LvL);
    using Game::GlobalComponent::Qwest::GameEventManager;
    if (GameEventManager::HasInstance()) GameEventManager::Instance().Event->GetLevelEvent(level);
    OnLevelUpAction.Invoke();
    if (GameManager::ShowDebugs) Engine::Log::Info("new lvl: {}", level);
}

}  // namespace Game::Character::CharacterController
