/*
 * Gives the enemies turns at attacking. Each turn is one run of AI_Loop: it picks an enemy, waits
 * until that enemy is free to act, lets it attack and retreat, then starts the next run. Start
 * fills two lists from the children: enemies serves the alive and preparing checks, allEnemies
 * adds the availability flag that decides who may be picked.
 */
#include "game/combat/samples/EnemyManager.h"

#include "game/combat/samples/CombatScript.h"
#include "game/combat/samples/EnemyScript2.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <algorithm>

namespace Game::Weapons {

void EnemyManager::Start() {
    enemies.clear();
    allEnemies.clear();
    for (EnemyScript2* enemy : gameObject()->GetComponentsInChildren<EnemyScript2>()) {
        enemies.emplace_back(enemy);
        allEnemies.push_back({enemy, true});
    }
    StartAI();
}

void EnemyManager::StartAI() {
    // Stopping the running turn first keeps two loops from directing the enemies at once.
    StopRoutine(AI_Loop_Coroutine);
    AI_Loop_Coroutine = StartRoutine(AI_Loop(nullptr));
}

// Each wait in AI_Loop tests this first, so an enemy that drops out ends the wait instead of
// blocking the turns, and the calls on attacker after it are reached only while the reference
// holds.
bool EnemyManager::OutOfFight(const Engine::Ref<EnemyScript2>& attacker) const {
    const EnemyScript2* enemy = attacker.Get();
    return !enemy || !enemy->isActiveAndEnabled() || !enemy->IsAttackable() || !IsAvailable(enemy);
}

Engine::Routine EnemyManager::AI_Loop(Engine::Ref<EnemyScript2> previous) {
    // With nobody alive the loop ends for good; StartAI has to be called to begin again.
    if (AliveEnemyCount() == 0) co_return;
    co_await Engine::WaitSeconds(Engine::Random::Range(0.5f, 1.5f));
    EnemyScript2* pick = RandomEnemyExcludingOne(previous.Get());
    // When the previous attacker is the only one available, it gets the next turn too.
    if (!pick) pick = RandomEnemy();
    if (!pick) co_return;
    Engine::Ref<EnemyScript2> attacker = pick;
    co_await Engine::WaitUntil([this, attacker] { return OutOfFight(attacker) || !attacker->IsRetreating(); });
    co_await Engine::WaitUntil([this, attacker] {
        if (OutOfFight(attacker) || !attacker->IsLockedTarget()) return true;
        // Locked by a fighter that has since turned to someone else: nobody will free it.
        const CombatScript* fighter = attacker->playerCombat.Get();
        return !fighter || fighter->lockedTarget.Get() != attacker->transform();
    });
    co_await Engine::WaitUntil([this, attacker] { return OutOfFight(attacker) || !attacker->IsStunned(); });
    if (!OutOfFight(attacker)) {
        attacker->SetAttack();
        co_await Engine::WaitUntil(
            [this, attacker] { return OutOfFight(attacker) || !attacker->IsPreparingAttack(); });
        // An enemy that dropped out while winding up is not told to retreat.
        if (!OutOfFight(attacker)) attacker->SetRetreat();
    }
    co_await Engine::WaitSeconds(Engine::Random::Range(0.0f, 0.5f));
    // The successor's handle replaces this one, so StartAI can stop whichever turn is current. It
    // gets this attacker as the one to pass over.
    if (AliveEnemyCount() > 0) AI_Loop_Coroutine = StartRoutine(AI_Loop(attacker));
}

EnemyScript2* EnemyManager::RandomEnemy() { return RandomEnemyExcludingOne(nullptr); }

EnemyScript2* EnemyManager::RandomEnemyExcludingOne(const EnemyScript2* exclude) {
    enemyIndexes.clear();
    for (std::size_t i = 0; i < allEnemies.size(); ++i) {
        // With entries 0 and 2 available and 0 excluded, only index 2 is kept. A null exclude also
        // skips entries whose reference is empty.
        if (allEnemies[i].enemyAvailability && allEnemies[i].enemyScript.Get() != exclude)
            enemyIndexes.push_back(static_cast<int>(i));
    }
    if (enemyIndexes.empty()) return nullptr;
    const int index = enemyIndexes[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(enemyIndexes.size())))];
    return allEnemies[static_cast<std::size_t>(index)].enemyScript.Get();
}

int EnemyManager::AvailableEnemyCount() const {
    return static_cast<int>(std::count_if(allEnemies.begin(), allEnemies.end(),
                                          [](const EnemyStruct& e) { return e.enemyAvailability; }));
}

int EnemyManager::AliveEnemyCount() {
    // Alive means present, active and enabled; health and the availability flag play no part.
    aliveEnemyCount = static_cast<int>(std::count_if(enemies.begin(), enemies.end(), [](const auto& ref) {
        const EnemyScript2* enemy = ref.Get();
        return enemy && enemy->isActiveAndEnabled();
    }));
    return aliveEnemyCount;
}

// CombatScript lets a counter begin only while this holds.
bool EnemyManager::AnEnemyIsPreparingAttack() const {
    return std::any_of(enemies.begin(), enemies.end(), [](const auto& ref) {
        const EnemyScript2* enemy = ref.Get();
        return enemy && enemy->isPreparingAttack;
    });
}

void EnemyManager::SetEnemyAvailiability(const EnemyScript2* enemy, bool state) {
    for (EnemyStruct& entry : allEnemies) {
        if (entry.enemyScript.Get() == enemy) entry.enemyAvailability = state;
    }
}

bool EnemyManager::IsAvailable(const EnemyScript2* enemy) const {
    for (const EnemyStruct& entry : allEnemies) {
        if (entry.enemyScript.Get() == enemy) return entry.enemyAvailability;
    }
    // An enemy that is not in the list counts as unavailable, and so as out of the fight.
    return false;
}

}  // namespace Game::Weapons
