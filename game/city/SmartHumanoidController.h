#pragma once
// The combat controller of humanoid NPCs. Only what the foundation uses exists so far; completed with the city
// subsystem.
#include "game/city/BaseControllerNPC.h"

#include "engine/core/Ref.h"

#include <algorithm>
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

    // Whom it fights, the primary target first; a target already known moves to the front when primary.
    std::vector<Engine::Ref<HitEntity>> targets;
    void AddTarget(HitEntity* target, bool primary) {
        if (!target) return;
        auto known = std::find_if(targets.begin(), targets.end(), [target](const auto& t) { return t.Get() == target; });
        if (known != targets.end()) {
            if (!primary) return;
            targets.erase(known);
        }
        if (primary) targets.insert(targets.begin(), Engine::Ref<HitEntity>(target));
        else targets.emplace_back(target);
    }
};

}  // namespace Game::Enemy
