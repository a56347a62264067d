/*
 * Adds a target to the chosen list unless it is there already; the other list is not checked, so
 * both may hold it.
 */
#include "game/city/SmartHumanoidController.h"

#include "game/hero/HitEntity.h"

#include <algorithm>

namespace Game::Enemy {

void SmartHumanoidController::AddTarget(HitEntity* target, bool toSecondary) {
    if (!target) return;
    auto& list = toSecondary ? secondaryTargets : targets;
    if (std::any_of(list.begin(), list.end(), [target](const Engine::Ref<HitEntity>& r) { return r.Get() == target; })) return;
    list.emplace_back(target);
}

}  // namespace Game::Enemy
