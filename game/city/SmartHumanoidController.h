#pragma once
// The combat controller of humanoid NPCs. Only what the foundation uses exists so far; completed with the city
// subsystem.
#include "game/city/BaseControllerNPC.h"

#include "engine/core/Ref.h"

#include <vector>

class HitEntity;

namespace Game::Enemy {

class SmartHumanoidController : public BaseControllerNPC {
    ENGINE_COMPONENT(SmartHumanoidController)
public:
    // Accept every target that is not friendly, not only hostile ones.
    bool IsFCKingManiac = false;

    // Arms the return to the quiet controller (once per initialised controller).
    void InitBackToDummyLogic() { backToDummyArmed = true; }
    bool backToDummyArmed = false;
    // Adds an entity to the targets in sight (or to the secondary ones), once.
    void AddTarget(HitEntity* target, bool toSecondary);
    std::vector<Engine::Ref<HitEntity>> targets;
    std::vector<Engine::Ref<HitEntity>> secondaryTargets;
};

}  // namespace Game::Enemy
