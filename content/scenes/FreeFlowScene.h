#pragma once
// "FreeFlowCombat": the free-flow melee sample on a floor of its own: a fighter, four enemies under their
// director, a camera that shakes on every blow. Fire (or the left mouse button) attacks while held, Jump
// counters; Reset starts the fight over.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Weapons {
class CombatScript;
}  // namespace Game::Weapons
namespace Game::Weapons {
class DebugRestarter;
}  // namespace Game::Weapons

namespace Content {

inline constexpr const char* kFreeFlowScene = "FreeFlowCombat";
inline constexpr const char* kFreeFlowFighterController = "Animation/FreeFlow/FreeFlowFighter";
inline constexpr const char* kFreeFlowEnemyController = "Animation/FreeFlow/FreeFlowEnemy";

void BuildFreeFlowScene();

// The scene's input actions: the attack button, the counter and the restart.
class FreeFlowInput : public Engine::Behaviour {
    ENGINE_COMPONENT(FreeFlowInput)
public:
    Engine::Ref<Game::Weapons::CombatScript> fighter;
    Engine::Ref<Game::Weapons::DebugRestarter> restarter;

    void Update() override;
};

}  // namespace Content
