#pragma once
// Survival poison: the gauge fills with every second after a grace period in which the hero has neither hurt nor
// killed a zombie; each hit or kill takes DecreaseTime off it. While it is full the hero loses a share of his
// maximum health every second.
#include "engine/core/Ref.h"
#include "game/missions/RuleInterpreter.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Player;
}  // namespace Game::Character::CharacterController
namespace Game::Missions {
class NPCGeneratorInterpreter;
}

namespace Vorbek::GameModes::Inheritors {

class ZombiePosionInterpreter : public RuleInterpreter {
public:
    using HitEntity = Game::Character::CharacterController::HitEntity;

    float IncreaseTime = 5.0f;
    float DecreaseTime = 3.0f;
    float MaxTime = 10.0f;
    float PercentDamagePerSecond = 0.1f;
    Game::Missions::NPCGeneratorInterpreter* ZombieGenerator = nullptr;
    float LastDamageTime = 0.0f;

    // The hero, found on first use.
    Game::Character::CharacterController::Player* Player();

    void RuleBegin() override;
    void RuleProcess() override;
    void RuleEnd() override;
    void RuleRestart() override;

    void GenerateHandler(HitEntity* zombie);
    void DegenerateHandler(HitEntity* zombie);
    void DieHandler();
    void DamageHandler(float damage, HitEntity* attacker);

private:
    void Hurt();

    Engine::Ref<Game::Character::CharacterController::Player> m_Player;
};

}  // namespace Vorbek::GameModes::Inheritors
