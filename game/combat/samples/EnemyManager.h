#pragma once
// The director of the free-flow sample's enemies: one attacker at a time, chosen at random among the
// available ones (not the previous attacker when another is free), until no enemy is alive.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Game::Weapons {

class EnemyScript2;

struct EnemyStruct {
    Engine::Ref<EnemyScript2> enemyScript;
    bool enemyAvailability = true;
};

class EnemyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(EnemyManager)
public:
    std::vector<Engine::Ref<EnemyScript2>> enemies;
    std::vector<EnemyStruct> allEnemies;
    std::vector<int> enemyIndexes;
    Engine::RoutineHandle AI_Loop_Coroutine;
    int aliveEnemyCount = 0;

    bool AnEnemyIsPreparingAttack() const;
    void StartAI();
    EnemyScript2* RandomEnemy();
    EnemyScript2* RandomEnemyExcludingOne(const EnemyScript2* exclude);
    int AvailableEnemyCount() const;
    int AliveEnemyCount();
    void SetEnemyAvailiability(const EnemyScript2* enemy, bool state);
    bool IsAvailable(const EnemyScript2* enemy) const;

    void Start() override;

private:
    Engine::Routine AI_Loop(Engine::Ref<EnemyScript2> previous);
    // The director's waits on an attacker end once it is gone, dead or out of the fight.
    bool OutOfFight(const Engine::Ref<EnemyScript2>& attacker) const;
};

}  // namespace Game::Weapons
