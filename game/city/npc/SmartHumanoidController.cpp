#include "game/city/npc/SmartHumanoidController.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/FactionsManager.h"

#include "engine/core/Transform.h"

#include <algorithm>

using Game::Character::CharacterController::HitEntity;

namespace Game::Enemy {

namespace {

bool Listed(const std::vector<Engine::Ref<HitEntity>>& list, const HitEntity* entity) {
    return std::any_of(list.begin(), list.end(), [entity](const Engine::Ref<HitEntity>& r) { return r.Get() == entity; });
}

}  // namespace

bool SmartHumanoidController::Accepts(HitEntity* target) const {
    const BaseNPC* npc = CurrentControlledNpc.Get();
    if (!IsInited() || !target || !npc) return false;
    if (target->transform()->IsChildOf(npc->transform())) return false;
    const BaseStatusNPC* status = npc->StatusNpc.Get();
    if (status == target) return false;
    using Game::Character::CharacterController::FactionsManager;
    using Game::Character::CharacterController::Relations;
    if (status && FactionsManager::HasInstance() &&
        FactionsManager::Instance().GetRelations(status->Faction, target->Faction) == Relations::Friendly)
        return false;
    return true;
}

void SmartHumanoidController::AddTarget(HitEntity* newTarget, bool toSecondary) {
    if (!Accepts(newTarget)) return;
    auto& list = toSecondary ? secondaryTargets : targets;
    if (!Listed(list, newTarget)) list.emplace_back(newTarget);
}

void SmartHumanoidController::AddPersonalTarget(HitEntity* target) {
    if (!Accepts(target)) return;
    if (!Listed(FirstPriorityTargets, target)) FirstPriorityTargets.emplace_back(target);
    if (!Listed(InSightTargets, target)) InSightTargets.emplace_back(target);
}

void SmartHumanoidController::InitBackToDummyLogic() {
    if (!IsInited() || backToDummyArmed) return;
    backToDummyArmed = true;
}

void SmartHumanoidController::DeInit() {
    BaseControllerNPC::DeInit();
    targets.clear();
    secondaryTargets.clear();
    FirstPriorityTargets.clear();
    InSightTargets.clear();
    backToDummyArmed = false;
}

}  // namespace Game::Enemy
