/*
 * Runs a fighting or fleeing NPC in two rhythms. FixedUpdate drives SlowUpdate, which picks a
 * target from three lists and sets the shared decisions: attackEnemy, moveToDestination, moveSpeed
 * and the action state. Update reads them each frame, gets the attack state from the weapon
 * controller, fires, and sends a move to the animation controller. The lists are filled by hits
 * and by AddTarget. Init and DeInit bracket each use of a pooled copy, so whatever one NPC leaves
 * behind has to be cleared there. If InitBackToDummyLogic was called, a long search without a
 * target returns the NPC to its quiet controller.
 */
#include "game/city/npc/SmartHumanoidController.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/DriverStatus.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/NPCSensor.h"
#include "game/city/npc/RagdollDamageReciever.h"
#include "game/city/npc/RagdollStatus.h"
#include "game/city/npc/TalkingObject.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/economy/PickUpManager.h"
#include "game/foundation/GamePlayManager.h"
#include "game/foundation/SectorManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::PlayerManager;
using Game::Character::CharacterController::Relations;
using Game::Weapons::WeaponArchetype;
using Engine::Vector3;

namespace Game::Enemy {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool Listed(const SmartHumanoidController::TargetList& list, const Game::Character::CharacterController::HitEntity* entity) {
    return std::any_of(list.begin(), list.end(), [entity](const auto& r) { return r.Get() == entity; });
}

// A null entity matches the entries whose object is gone, since those also resolve to null.
void Erase(SmartHumanoidController::TargetList& list, const Game::Character::CharacterController::HitEntity* entity) {
    list.erase(std::remove_if(list.begin(), list.end(), [entity](const auto& r) { return r.Get() == entity; }), list.end());
}

void EraseMissing(SmartHumanoidController::TargetList& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r.Get(); }), list.end());
}

// Layer 8 gives 1 << 8 = 256. An unknown name gives 0, a mask that matches no layer.
int MaskOfLayer(std::string_view name) {
    const int layer = Engine::LayerMask::TryNameToLayer(name);
    return layer >= 0 ? 1 << (layer % 32) : 0;
}

Game::Character::CharacterController::HitEntity* TheHero() {
    const PlayerManager* players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

}  // namespace

// The flag's starting value is kept because RunAwayFromTarget can clear it and Init has to bring
// it back.
void SmartHumanoidController::Awake() {
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod);
    VehicleLayerMask = MaskOfLayer("BigDynamic");
    maniacAtStart_ = IsFCKingManiac;
}

// Without a status, a target or a factions manager the answer is false, so callers that need a
// known relation check for it themselves.
bool SmartHumanoidController::Friendly(const HitEntity* target) const {
    const BaseStatusNPC* status = currentStatus.Get();
    if (!status || !target || !FactionsManager::HasInstance()) return false;
    return FactionsManager::Instance().GetRelations(status->Faction, target->Faction) == Relations::Friendly;
}

// Looser than FilterInSight: someone who hit this NPC may be fought even if his faction is neutral
// to it.
bool SmartHumanoidController::FilterPersonal(const HitEntity* target) const {
    return target && currentStatus.Get() && !Friendly(target);
}

// A merely neutral target passes only for an NPC with IsFCKingManiac set; the others need a
// hostile relation.
bool SmartHumanoidController::FilterInSight(const HitEntity* target) const {
    if (!target) return false;
    if (IsFCKingManiac) return !Friendly(target);
    const BaseStatusNPC* status = currentStatus.Get();
    if (!status || !FactionsManager::HasInstance()) return false;
    return FactionsManager::Instance().GetRelations(status->Faction, target->Faction) == Relations::Hostile;
}

void SmartHumanoidController::Init(BaseNPC* npc) {
    BaseControllerNPC::Init(npc);
    if (!npc) return;
    // Pooled: a flight outside the active sectors cleared the flag for the NPC that ran this copy before.
    IsFCKingManiac = maniacAtStart_;
    NPCActionType = npc->SpecificNpcLinks.SmartActionType;
    SprintDurationTime = npc->SpecificNpcLinks.SmartSprintTime;
    currentStatus = npc->StatusNpc;
    if (BaseStatusNPC* status = currentStatus.Get()) {
        // Both subscriptions sit on the status and are removed in DeInit. A second Init without a
        // DeInit between them would overwrite the handles and leave the first pair attached.
        hitSubscription_ = status->OnHitEvent.Add(Engine::Delegate<HitEntity*>(this, &SmartHumanoidController::AggroOnHitEvent));
        diedSubscription_ = status->DiedEvent.Add(Engine::Delegate<>(this, &SmartHumanoidController::DropGunOnDeath));
    }
    rootTransform = npc->transform();
    if (SmartHumanoidAnimationController* animation = AnimationController.Get()) animation->Init(npc);
    // The weapon controller is set up before the weapon choice below, which asks it for the
    // current archetype.
    if (SmartHumanoidWeaponController* weapons = WeaponController.Get()) weapons->Init(npc);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (Engine::Collider* aim = AutoAimTrigger.Get()) aim->SetEnabled(true);
    SetSensorsEnabled(true);
    if (Engine::NavMeshAgent* agent = NavMeshAgent.Get()) {
        // The agent only plans the route. The animation controller moves and turns the body, and
        // an agent writing the transform as well would fight it.
        agent->SetUpdatePosition(false);
        agent->SetUpdateRotation(false);
        agent->SetEnabled(true);
    }
    // With several ranged weapons in the list, the last one sets the distance.
    if (const SmartHumanoidWeaponController* weapons = WeaponController.Get())
        for (const auto& weapon : weapons->Weapons)
            if (const auto* ranged = dynamic_cast<const Game::Weapons::RangedWeapon*>(weapon.Get()))
                RangeAttackDistance = ranged->RangedFireDistanceNPC;
    bigDynamicLM = MaskOfLayer("BigDynamic");
    smallDynamicLM = MaskOfLayer("SmallDynamic");
    slowUpdateProc.updateCurrentTime = 0.0f;
    targetUpdateTime = -1.0f;
}

void SmartHumanoidController::DeInit() {
    BaseStatusNPC* status = currentStatus.Get();
    // changeOnDummy is true only while the extra search subscription may exist, so it decides
    // whether that one is removed. All of this has to happen before currentStatus is cleared
    // below.
    if (changeOnDummy) {
        if (status) status->OnHitEvent.Remove(searchSubscription_);
        changeOnDummy = false;
        BackToTargetSearching = 0.0f;
    }
    if (status) {
        status->OnHitEvent.Remove(hitSubscription_);
        status->DiedEvent.Remove(diedSubscription_);
    }
    currentStatus = nullptr;
    rootTransform = nullptr;
    previousAim = false;
    smoothAim = false;
    stashedMoveVector = Vector3();
    evadeTimer = 0.0f;
    strafeTimer = 0.0f;
    // Pooled: the next NPC on this copy must not inherit the last one's enemies or search.
    personalTargets.clear();
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    enemyTarget = nullptr;
    attackEnemy = moveToDestination = false;
    SearchingStartTime = 0.0f;
    currentActionState = ActionState::None;
    if (SmartHumanoidAnimationController* animation = AnimationController.Get()) animation->DeInit();
    if (SmartHumanoidWeaponController* weapons = WeaponController.Get()) weapons->DeInit();
    if (Engine::Collider* aim = AutoAimTrigger.Get()) aim->SetEnabled(false);
    SetSensorsEnabled(false);
    if (Engine::NavMeshAgent* agent = NavMeshAgent.Get()) agent->SetEnabled(false);
    path.ClearCorners();
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::SetSensorsEnabled(bool on) {
    // A quiet NPC's sensors would only cost contacts: they live while the fight does.
    std::vector<SmartHumanoidCollisionTrigger*> sides;
    // The search includes inactive children, so a sensor on a switched-off object gets the right
    // state too. Only the colliders are toggled, not the sensor components.
    gameObject()->GetComponentsInChildren(sides, true);
    for (SmartHumanoidCollisionTrigger* side : sides)
        if (auto* collider = side->GetComponent<Engine::Collider>()) collider->SetEnabled(on);
    std::vector<Game::Character::NPCSensor*> sights;
    gameObject()->GetComponentsInChildren(sights, true);
    for (Game::Character::NPCSensor* sight : sights)
        if (auto* collider = sight->GetComponent<Engine::Collider>()) collider->SetEnabled(on);
}

// Starts the countdown that leads back to the quiet controller. Without this call SlowUpdate never
// searches, and the NPC stays smart however long it finds nobody. A second call before DeInit does
// nothing, so the search handler is not added twice.
void SmartHumanoidController::InitBackToDummyLogic() {
    if (!IsInited() || changeOnDummy) return;
    if (BaseStatusNPC* status = currentStatus.Get())
        searchSubscription_ = status->OnHitEvent.Add(Engine::Delegate<HitEntity*>(this, &SmartHumanoidController::ResetSearchTimer));
    BackToTargetSearching = BackToTargetSearchingTime;
    changeOnDummy = true;
}

// Fills the main or the secondary sight list, dropping friends and duplicates. The relation is
// checked again at selection time, where the filter may be stricter: a neutral target can be
// listed here and still not be attacked.
void SmartHumanoidController::AddTarget(HitEntity* target, bool toSecondary) {
    const BaseNPC* npc = CurrentControlledNpc.Get();
    if (!IsInited() || !target || !npc || Friendly(target)) return;
    // The NPC's own status and anything hanging under the NPC, such as its own hit parts, must not
    // become its target.
    if (target == currentStatus.Get() || target->transform()->IsChildOf(npc->transform())) return;
    TargetList& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (!Listed(list, target)) list.emplace_back(target);
}

// Personal targets are searched before the sight lists. The target also goes into the main sight
// list, under the further checks of AddTarget.
void SmartHumanoidController::AddPersonalTarget(HitEntity* target) {
    if (!IsInited() || !target || Friendly(target)) return;
    if (!Listed(personalTargets, target)) personalTargets.emplace_back(target);
    AddTarget(target, false);
}

// Losing sight of the hero does not drop him, so the NPC keeps after him. During a flight the main
// sight list keeps its entries. The personal list is not touched here.
void SmartHumanoidController::RemoveTarget(HitEntity* target, bool fromSightLine) {
    if (!IsInited()) return;
    if (fromSightLine && target && target == TheHero()) return;
    if (currentActionState != ActionState::RunOut) Erase(targetInSightSensor, target);
    Erase(secondaryTargetInSightSensor, target);
}

void SmartHumanoidController::UpdateSensorInfo(HumanoidSensorType side) {
    switch (side) {
        case HumanoidSensorType::Front: frontBlocked = true; break;
        case HumanoidSensorType::Right: rightBlocked = true; break;
        case HumanoidSensorType::Left: leftBlocked = true; break;
    }
}

// Each hit fills the countdown up again, which puts off the search that ends in the quiet
// controller.
void SmartHumanoidController::ResetSearchTimer(HitEntity*) { BackToTargetSearching = BackToTargetSearchingTime; }

void SmartHumanoidController::AggroOnHitEvent(HitEntity* disturber) { AddPersonalTarget(disturber); }

// Leaves a pick-up one unit to the left of the body. In a transformers game that is energy, and
// only from a transformer; otherwise it is ammunition for the ranged weapon in hand. An NPC
// holding a melee weapon or nothing leaves none.
void SmartHumanoidController::DropGunOnDeath() {
    const BaseNPC* npc = CurrentControlledNpc.Get();
    auto* pickups = Game::PickUps::PickUpManager::Instance();
    if (!npc || !pickups) return;
    const Vector3 at = npc->transform()->position() - npc->transform()->right();
    const auto* game = Game::GlobalComponent::GamePlayManager::Instance();
    const bool transformers = game && game->IsTransformersGame;
    if (transformers) {
        if (const auto* status = dynamic_cast<const HumanoidStatusNPC*>(currentStatus.Get()); status && status->IsTransformer)
            pickups->GenerateEnergyOnPoint(at);
        return;
    }
    const SmartHumanoidWeaponController* weapons = WeaponController.Get();
    if (const auto* ranged = dynamic_cast<const Game::Weapons::RangedWeapon*>(weapons ? weapons->CurrentWeapon() : nullptr))
        pickups->GenerateBulletsOnPoint(at, ranged->AmmoType);
}

// Returns the squared distance: a point 3 m away gives 9. Callers compare it with squared limits.
// Without a root the result is infinite, so no target counts as near.
float SmartHumanoidController::RangeToPoint(const Vector3& point) const {
    const Engine::Transform* root = rootTransform.Get();
    return root ? (point - root->position()).sqrMagnitude() : kInfinity;
}

// Measured to the nearest point of the collider's bounds, so a long vehicle counts from its near
// side and not from its centre.
float SmartHumanoidController::DistanceSqrTo(const HitEntity* target) const {
    const Engine::Transform* root = rootTransform.Get();
    if (!root) return kInfinity;
    if (const Engine::Collider* collider = target->MainCollider.Get())
        return RangeToPoint(collider->ClosestPointOnBounds(root->position()));
    return RangeToPoint(target->transform()->position());
}

void SmartHumanoidController::RemoveEverywhere(const HitEntity* target) {
    Erase(personalTargets, target);
    Erase(targetInSightSensor, target);
    Erase(secondaryTargetInSightSensor, target);
}

// Returns the closest usable candidate and tidies the member lists on the way. listIndex is 0 for
// personal targets, 1 for the main sight list and 2 for the secondary one. The candidates have to
// be a copy: entries are added to and erased from the member lists inside the loop, which would
// invalidate an iteration over them.
SmartHumanoidController::HitEntity* SmartHumanoidController::NearestOf(TargetList& candidates, int listIndex, float& minRange) {
    HitEntity* best = nullptr;
    HitEntity* hero = TheHero();
    PlayerManager* players = PlayerManager::Instance();
    for (const auto& entry : candidates) {
        HitEntity* candidate = entry.Get();
        if (!candidate) {
            // Destroyed: the lists hold it by a handle that no longer resolves.
            EraseMissing(personalTargets);
            EraseMissing(targetInSightSensor);
            EraseMissing(secondaryTargetInSightSensor);
            continue;
        }
        // An inactive candidate often means the hero changed form, for example by getting into a
        // car or turning into a ragdoll. The hunt then moves to the object that stands for him
        // now, added to the list the old one came from.
        if (!candidate->isActiveAndEnabled()) {
            const bool isHero = candidate == hero;
            const auto* driver = dynamic_cast<const DriverStatus*>(candidate);
            const bool heroDriver = driver && driver->IsPlayer();
            const auto* ragdoll = dynamic_cast<const RagdollStatus*>(candidate);
            const bool heroRagdoll = listIndex == 0 && ragdoll &&
                                     ragdoll->Faction == Game::Character::CharacterController::Faction::Player;
            if ((isHero || heroDriver || heroRagdoll) && players) {
                if (HitEntity* now = players->PlayerAsTarget(); now && now != candidate) {
                    if (listIndex == 0) AddPersonalTarget(now);
                    else AddTarget(now, listIndex == 2);
                }
            }
            // The hero is inactive for a moment while getting in or out; he stays listed so the
            // NPC does not forget him in between.
            if (!(isHero && players && players->IsGettingInOrOut())) RemoveEverywhere(candidate);
        } else if (candidate->Dead) {
            RemoveEverywhere(candidate);
            continue;
        }
        const float range = DistanceSqrTo(candidate);
        // The strict comparison keeps the earlier entry when two are equally far.
        if (range < minRange) {
            minRange = range;
            best = candidate;
        }
    }
    return best;
}

// Tries the personal targets first, then the main sight list, then the secondary one, going on
// only when the list before gave nobody. A distant personal target therefore wins over a close one
// that is merely in sight. minRange comes back squared, and infinite if nobody is found.
SmartHumanoidController::HitEntity* SmartHumanoidController::FindNearesEnemyTarget(float& minRange) {
    minRange = kInfinity;
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) Engine::Log::Info("Around not a soul");
        return nullptr;
    }
    personalTargetsToAttack.clear();
    targetsToAttack.clear();
    secondaryTargetsToAttack.clear();
    // References that no longer resolve are let through on purpose: NearestOf is what notices them
    // and clears them from the lists.
    for (const auto& t : personalTargets)
        if (!t.Get() || FilterPersonal(t.Get())) personalTargetsToAttack.push_back(t);
    HitEntity* result = NearestOf(personalTargetsToAttack, 0, minRange);
    if (!result) {
        for (const auto& t : targetInSightSensor)
            if (!t.Get() || FilterInSight(t.Get())) targetsToAttack.push_back(t);
        result = NearestOf(targetsToAttack, 1, minRange);
    }
    if (!result) {
        for (const auto& t : secondaryTargetInSightSensor)
            if (!t.Get() || FilterInSight(t.Get())) secondaryTargetsToAttack.push_back(t);
        result = NearestOf(secondaryTargetsToAttack, 2, minRange);
    }
    if (result) {
        const auto* driver = dynamic_cast<const DriverStatus*>(result);
        const bool armoured = driver && !driver->vulnerable;
        // A driver who cannot be hurt directly, or anyone in a vehicle when this NPC holds a melee
        // weapon, is replaced by the vehicle's status as the target. The range shrinks to the
        // vehicle's if that is nearer.
        if (armoured || CurrentArchetype() == WeaponArchetype::Melee) {
            const auto* vehicle = result->GetComponentInParent<Game::Vehicle::DrivableVehicle>();
            if (auto* status = vehicle ? const_cast<Game::Vehicle::DrivableVehicle*>(vehicle)->GetVehicleStatus() : nullptr) {
                result = status;
                minRange = std::min(minRange, DistanceSqrTo(status));
            }
        }
    }
    // When driverChaipi is set it replaces the choice, even an empty one, provided at least one
    // list had an entry.
    if (HitEntity* chaipi = PlayerManager::driverChaipi.Get()) result = chaipi;
    if (DebugLog) {
        if (result) Engine::Log::Info("Chose to {}", result->gameObject()->name());
        else Engine::Log::Info("Didn't find a suitable target");
    }
    return result;
}

// An NPC without a weapon controller counts as a melee fighter.
Game::Weapons::WeaponArchetype SmartHumanoidController::CurrentArchetype() const {
    const SmartHumanoidWeaponController* weapons = WeaponController.Get();
    return weapons ? weapons->CurrentArchetype() : WeaponArchetype::Melee;
}

void SmartHumanoidController::FixedUpdate() {
    if (IsInited()) slowUpdateProc.ProceedOnFixedUpdate();
}

// The decision step. The target and both movement flags are worked out afresh each time, so a
// branch that does not set a flag leaves it off. With a target, the action type picks fight or
// flight; without one, the NPC waits out the countdown, walks to where it last saw an enemy, or
// searches.
void SmartHumanoidController::SlowUpdate() {
    if (!IsInited()) return;
    enemyTarget = FindNearesEnemyTarget(rangeToNearestTarget);
    attackEnemy = moveToDestination = false;
    HitEntity* target = enemyTarget.Get();
    if (target) {
        if (DebugLog) Engine::Log::Info("tagetName: {}", target->gameObject()->name());
        BackToTargetSearching = BackToTargetSearchingTime;
        // A search that finds someone is over: the next one measures from its own first tick.
        SearchingStartTime = 0.0f;
        switch (NPCActionType) {
            case ActionType::Coward: RunAwayFromTarget(target); break;
            case ActionType::Neutral: {
                const BaseStatusNPC* status = currentStatus.Get();
                // A neutral NPC with 100 maximum health fights at 31 and runs at 30. One without a
                // status also runs.
                if (status && status->Health.Current > 0.3f * status->Health.Max) UpdateEnemyState(rangeToNearestTarget);
                else RunAwayFromTarget(target);
                break;
            }
            case ActionType::Agressive: UpdateEnemyState(rangeToNearestTarget); break;
        }
        return;
    }
    if (changeOnDummy && BackToTargetSearching <= 0.0f) {
        SearchForTarget();
        return;
    }
    if (BackToTargetSearching > 0.0f) BackToTargetSearching -= Engine::Time::fixedDeltaTime();
    // An enemy that has just vanished is still followed to the last known ground point; other
    // states end here.
    if (currentActionState == ActionState::Enemy) UpdateEnemyLostState();
    else currentActionState = ActionState::None;
}

// Finds the point under the target that the NPC can walk to. If the target is in or on a vehicle,
// that is the vehicle's surface point nearest the NPC, since the ground beneath it cannot be
// reached. The ray starts 1 m above the target so that a floor at its feet is hit. With nothing
// below, the zero vector is returned.
Vector3 SmartHumanoidController::ProjectionOnGround(HitEntity* target, float maxDistance) const {
    const Vector3 from = target->transform()->position() + Vector3(0.0f, 1.0f, 0.0f);
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(from, Vector3(0.0f, -1.0f, 0.0f), hit, maxDistance, VehicleLayerMask)) {
        Engine::Collider* collider = hit.collider();
        if (collider && collider->GetComponentInParent<Game::Vehicle::VehicleStatus>() && rootTransform.Get())
            return collider->ClosestPoint(rootTransform->position());
    }
    if (ProjectionOnGround(from, maxDistance, hit)) return hit.point();
    return Vector3();
}

bool SmartHumanoidController::ProjectionOnGround(const Vector3& point, float maxDistance, Engine::RaycastHit& hit) const {
    int mask = AnimationController.Get() ? static_cast<int>(AnimationController->GroundLayerMask) : 0;
    // The hero's obstacle layers take the place of the NPC's own ground layers whenever his
    // animation controller is available.
    if (const PlayerManager* players = PlayerManager::Instance())
        if (const auto* hero = players->DefaulAnimationController()) mask = hero->ObstaclesLayerMask();
    return Engine::Physics::Raycast(point, Vector3(0.0f, -1.0f, 0.0f), hit, maxDistance, mask);
}

// True when nothing on the mask lies between the two shooting points. Layers the target itself
// belongs to are taken out first, or its own body would block the line: the vehicle layer for
// vehicles and drivers, the small dynamic layer for ragdoll bones.
bool SmartHumanoidController::TargetInSightLine(HitEntity* target) const {
    const Engine::Transform* root = rootTransform.Get();
    const BaseStatusNPC* status = currentStatus.Get();
    if (!root || !target) return false;
    int mask = AnimationController.Get() ? static_cast<int>(AnimationController->GroundLayerMask) : 0;
    if (dynamic_cast<const Game::Vehicle::VehicleStatus*>(target) || dynamic_cast<const DriverStatus*>(target)) mask &= ~bigDynamicLM;
    if (dynamic_cast<const RagdollDamageReciever*>(target)) mask &= ~smallDynamicLM;
    const Vector3 from = root->position() + (status ? status->NPCShootVectorOffset() : Vector3());
    const Vector3 to = target->transform()->position() + target->NPCShootVectorOffset();
    return !Engine::Physics::Linecast(from, to, mask, Engine::QueryTriggerInteraction::Ignore);
}

// Writes the result to the shared path, which SetNavMeshPath and the corner check in
// UpdateEnemyState then use. A partial path counts as success, so the NPC may walk towards a point
// it cannot fully reach.
bool SmartHumanoidController::CalculatePathToPoint(const Vector3& point) {
    Engine::NavMeshAgent* agent = NavMeshAgent.Get();
    if (!agent || !agent->isActiveAndEnabled() || !agent->isOnNavMesh()) return false;
    return agent->CalculatePath(point, path) && path.status() != Engine::NavMeshPathStatus::PathInvalid;
}

void SmartHumanoidController::SetNavMeshPath(const Engine::NavMeshPath& newPath) {
    if (Engine::NavMeshAgent* agent = NavMeshAgent.Get()) {
        agent->SetPath(newPath);
        agent->SetIsStopped(false);
    }
    moveToDestination = true;
    moveSpeed = RunSpeed;
}

// Takes a plain distance, not a squared one. If the ranged limit were 20 and the melee limit 3, a
// target at 10 would call for the ranged weapon, one at 2 for the melee weapon, and one at 25
// would change nothing. The attack distance is set in the callback handed to ChangeWeaponType, so
// it belongs to the weapon change and not to the request.
void SmartHumanoidController::SwitchOnComfortWeapon(float range) {
    const WeaponArchetype current = CurrentArchetype();
    if (range < RangeAttackDistance && range > MeleeWeaponDistance && current != WeaponArchetype::Ranged) {
        ChangeWeaponType(WeaponArchetype::Ranged, [this] { attackDistance = RangeAttackDistance; });
    } else if (range < MeleeWeaponDistance && current != WeaponArchetype::Melee) {
        ChangeWeaponType(WeaponArchetype::Melee, [this] {
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        });
    }
}

// Plans the approach and decides whether to attack. Everything is measured to the target's ground
// point for walking but to the target itself for shooting, which is why a flying target gets its
// own rules.
void SmartHumanoidController::UpdateEnemyState(float squaredRange) {
    HitEntity* target = enemyTarget.Get();
    BaseNPC* npc = CurrentControlledNpc.Get();
    if (!target || !npc) return;
    const float now = Engine::Time::unscaledTime();
    // The ground ray is not repeated within the same frame; the stored point is used again.
    if (now - targetUpdateTime > Engine::Time::unscaledDeltaTime()) {
        targetGroundProjectionPosition = ProjectionOnGround(target, kInfinity);
        targetUpdateTime = now;
    }
    enemyTargetPosition = targetGroundProjectionPosition;
    // The squared height of the target above its ground point. If FlyingCheckHigh were 3, a target
    // 4 m up would give 16 against 9 and count as flying.
    const float heightSqr = (target->transform()->position() - enemyTargetPosition).sqrMagnitude();
    const bool flying = heightSqr >= FlyingCheckHigh * FlyingCheckHigh;
    if (CurrentArchetype() == WeaponArchetype::Ranged)
        attackDistance = flying ? RangeAttackDistance * AirAttackDistanceCounter : RangeAttackDistance;
    // A flying target is followed on the ground only if it is low enough to be hit from directly
    // below; otherwise the NPC stays where it is.
    if (CalculatePathToPoint(enemyTargetPosition) && (!flying || heightSqr <= attackDistance * attackDistance)) {
        SetNavMeshPath(path);
    } else {
        moveToDestination = false;
    }
    // The square root is needed because the weapon choice compares plain distances.
    SwitchOnComfortWeapon(std::sqrt(DistanceSqrTo(target)));
    if (squaredRange < attackDistance * attackDistance && TargetInSightLine(target)) {
        // The next corner of the path just planned is its end: nothing stands between the NPC and the target.
        const auto& corners = path.corners();
        // The first corner is the start of the path, so the second is where the NPC heads next. If
        // it lies within TargetCornersError of the last, the way is straight. Having no path to
        // follow also counts as arrived, which lets a standing NPC shoot.
        const bool atEnd = !moveToDestination || corners.size() < 2 ||
                           (corners[1] - corners.back()).sqrMagnitude() <= TargetCornersError * TargetCornersError;
        attackEnemy = flying || atEnd;
        const float follow = FollowDistance();
        // The NPC stops only when it can also attack; close behind a corner it keeps walking until
        // the line is straight.
        if (attackEnemy && squaredRange < follow * follow) moveToDestination = false;
        npc->TryTalk(TalkingObject::PhraseType::Attack);
    } else {
        npc->TryTalk(TalkingObject::PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

// Runs on to the last known ground point and gives up within 1 m of it. The limit needs no
// squaring, as 1 squared is 1.
void SmartHumanoidController::UpdateEnemyLostState() {
    if (RangeToPoint(enemyTargetPosition) > 1.0f) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::RunAwayFromTarget(HitEntity* target) {
    BaseNPC* npc = CurrentControlledNpc.Get();
    if (!npc) return;
    const float now = Engine::Time::time();
    // The start time is taken only on entering the flight, so the sprint does not begin again on
    // each decision. With a sprint of 5 s started at time 20, the faster pace lasts until 25 and
    // plain running follows.
    if (currentActionState != ActionState::RunOut) {
        startRunTime = now;
        npc->TryTalk(TalkingObject::PhraseType::RunOut);
    }
    const auto* sectors = Game::GlobalComponent::SectorManager::TryInstance();
    // Without a sector manager the whole world counts as active and the flight simply goes on.
    if (!sectors || sectors->IsInActiveSector(npc->transform()->position())) {
        moveToDestination = true;
        previousAim = false;
        currentActionState = ActionState::RunOut;
        moveSpeed = now <= startRunTime + SprintDurationTime ? RunSpeed * RunOutSpeedCounter : RunSpeed;
        return;
    }
    RemoveTarget(target, false);
    // Stops the NPC from picking new neutral victims; Init restores the starting value for the
    // next use.
    IsFCKingManiac = false;
    moveSpeed = WalkSpeed;
}

void SmartHumanoidController::SearchForTarget() {
    BaseNPC* npc = CurrentControlledNpc.Get();
    if (!npc) return;
    const float now = Engine::Time::time();
    // 0 means no search is running. SlowUpdate resets it when a target turns up, so each search
    // gets the full time.
    if (SearchingStartTime == 0.0f) SearchingStartTime = now;
    if (now - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0.0f;
        // The change can take this controller apart, so the method returns straight after it.
        npc->ChangeController(npc->QuietControllerType);
        return;
    }
    const Vector3 at = npc->transform()->position();
    // A random point up to 1 m away on either ground axis makes the NPC shuffle about while it
    // looks around.
    const Vector3 point(at.x + Engine::Random::Range(-1.0f, 1.0f), at.y, at.z + Engine::Random::Range(-1.0f, 1.0f));
    if (CalculatePathToPoint(point)) SetNavMeshPath(path);
}

void SmartHumanoidController::Update() {
    if (!IsInited()) return;
    const SmartHumanoidAnimationController* animation = AnimationController.Get();
    // During the car exit the NPC neither attacks nor moves; the decision step still runs in
    // FixedUpdate.
    if (animation && animation->CantMove()) return;
    // The controller sits under the NPC and is pinned to its parent's origin here, so it follows
    // the body exactly.
    transform()->SetLocalPosition(Vector3());
    transform()->SetLocalRotation(Engine::Quaternion::identity);
    if (SmartHumanoidWeaponController* weapons = WeaponController.Get()) currentAttackState = weapons->UpdateAttackState(attackEnemy);
    else currentAttackState = {};
    // Comes before the move because it can still change the aim flag and start a strafe, and
    // ProceedMove passes both on.
    UpdateAttack(currentAttackState);
    ProceedMove();
}

void SmartHumanoidController::UpdateAttack(Game::Character::CharacterController::AttackState& state) {
    const float now = Engine::Time::time();
    // The aim has just ended, so it is held for another AimDelay seconds to keep the pose from
    // flickering between shots.
    if (!state.Aim && previousAim) {
        lastAimTime = now;
        smoothAim = true;
    }
    // Stored before the aim is held artificially below. Taken afterwards, the held aim would look
    // like a real one ending and the delay would begin again.
    previousAim = state.Aim;
    if (smoothAim) {
        if (now >= lastAimTime + AimDelay) smoothAim = false;
        else state.Aim = true;
    }
    // A friend stands in the line of fire, so the NPC steps sideways for a while.
    if (state.RangedAttackState == Game::Weapons::RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    SmartHumanoidWeaponController* weapons = WeaponController.Get();
    if (weapons && !weapons->CheckCurrentWeaponAmmoExist()) {
        ChangeWeaponType(WeaponArchetype::Melee, [this] {
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        });
    }
    if (state.CanAttack && weapons) {
        weapons->Attack(enemyTarget.Get());
        if (DebugLog && enemyTarget.Get()) Engine::Log::Info("Attack: {}", enemyTarget->gameObject()->name());
    }
}

// Turns the decisions into one input for the animation controller. A path gives the direction
// while the NPC is under way, a flight replaces it with the direction away from the target, and a
// standing NPC only faces its target. A running strafe overrides all three.
void SmartHumanoidController::ProceedMove() {
    Engine::Transform* root = rootTransform.Get();
    if (!root) return;
    const Vector3 up(0.0f, TargetHeightOffset, 0.0f);
    const Vector3 position = root->position();
    Vector3 move;
    Vector3 lookPosition = position + root->forward() + up;
    float speedTarget = 0.0f;
    Engine::NavMeshAgent* agent = NavMeshAgent.Get();
    HitEntity* target = enemyTarget.Get();
    if (moveToDestination) {
        if (agent && agent->isActiveAndEnabled() && agent->hasPath()) {
            Vector3 d = agent->steeringTarget() - position;
            d.y = 0.0f;
            move = SmoothVelocityVector(d.normalized());
            // An attacking NPC holds its line; otherwise blocked side sensors may bend the way.
            if (!attackEnemy) move = CalculateMoveVectorWithObstaclesAvoid(move, true, EvadeTime);
            speedTarget = moveSpeed;
            lookPosition = position + move + up;
        }
        if (currentActionState == ActionState::RunOut && target) {
            Vector3 away = position - target->transform()->position();
            away.y = 0.0f;
            move = CalculateMoveVectorWithObstaclesAvoid(SmoothVelocityVector(away.normalized()), true, RunOutEvadeTime);
            speedTarget = moveSpeed;
            lookPosition = position + move + up;
        }
    } else {
        if (agent && agent->isActiveAndEnabled() && agent->isOnNavMesh()) agent->SetIsStopped(true);
        lookPosition = enemyTargetPosition + up;
        if (target) {
            Vector3 towards = enemyTargetPosition - position;
            towards.y = 0.0f;
            move = towards.normalized();
            // A tiny pace for facing the target. The animation controller takes the turn from the
            // direction alone, so even a vector of length 0.01 turns the body fully while hardly
            // asking it to walk.
            moveSpeed = 0.01f;
        }
    }
    Vector3 strafe;
    if (strafeTimer > 0.0f) {
        Vector3 towards = enemyTargetPosition - position;
        towards.y = 0.0f;
        move = towards.normalized();
        // Sideways while facing the target: a full strafe step and no forward pace.
        strafe = Vector3(1.0f, 0.0f, 0.0f);
        speedTarget = 0.0f;
        strafeTimer -= Engine::Time::deltaTime();
    }
    // The clamp keeps a long frame from overshooting the wanted speed.
    smoothedSpeed += (speedTarget - smoothedSpeed) * Engine::Mathf::Clamp01(LerpMult * Engine::Time::deltaTime());
    input.AttackState = currentAttackState;
    input.SmoothAimRotation = input.AimTurn = true;
    input.LookPos = lookPosition;
    // CamMove is a world direction times the speed; InputMove holds the strafe in x and the
    // smoothed pace in y.
    input.CamMove = move * moveSpeed;
    input.InputMove = Vector3(strafe.x, smoothedSpeed, strafe.z);
    // The animation controller reads InputMove only while aiming, so a strafe needs the aim flag.
    // The second test covers the frame in which the timer has just run out but the strafe was
    // already chosen.
    if (strafeTimer > 0.0f || strafe.x != 0.0f) input.AttackState.Aim = true;
    if (SmartHumanoidAnimationController* animation = AnimationController.Get()) animation->Move(input);
    DropSensorStatus();
}

// Filters the direction on the ground plane and returns it at length 1, or zero when the filtered
// value is too small to have a direction.
Vector3 SmartHumanoidController::SmoothVelocityVector(const Vector3& v) {
    velocityFilter.Add(Engine::Vector2(v.x, v.z));
    const Engine::Vector2 value = velocityFilter.GetValue();
    const Vector3 result(value.x, 0.0f, value.y);
    return result.magnitude() < 0.00001f ? Vector3() : result.normalized();
}

// Steers round what the side sensors report and holds the new direction for evadeTime, so the NPC
// does not turn straight back into the obstacle.
Vector3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vector3 v, bool resetEvade, float evadeTime) {
    // While an evasion runs, the stored direction replaces the requested one. When the timer ends
    // the store is emptied, or the next evasion would begin with an old direction.
    if (evadeTimer > 0.0f) {
        if (stashedMoveVector.sqrMagnitude() < 1e-6f) stashedMoveVector = v;
        else v = stashedMoveVector;
        if (resetEvade) {
            evadeTimer -= Engine::Time::deltaTime();
            if (evadeTimer <= 0.0f) stashedMoveVector = Vector3();
        }
    }
    if (frontBlocked) {
        const Engine::Transform* root = rootTransform.Get();
        const Vector3 right = root ? root->right().normalized() : Vector3(1.0f, 0.0f, 0.0f);
        // Facing (0, 0, 1) with only the front blocked, the way becomes (0.71, 0, 0.71), to the
        // right. It goes left only if the right is blocked and the left is free; with both blocked
        // it goes right. Since the result is stored, a front that stays blocked bends it further
        // each frame.
        if (rightBlocked && !leftBlocked) v = v - right;
        else v = v + right;
        v = v.normalized();
        stashedMoveVector = v;
        evadeTimer = evadeTime;
    }
    return v;
}

// Reports a solid contact on this sensor's side for as long as it lasts. Triggers are ignored,
// since they do not stand in the way.
void SmartHumanoidCollisionTrigger::OnTriggerStay(Engine::Collider& other) {
    SmartHumanoidController* controller = HumanoidController.Get();
    if (!controller || !controller->IsInited() || other.isTrigger()) return;
    // The NPC's own body does not block it.
    if (const BaseNPC* npc = controller->CurrentControlledNpc.Get(); npc && other.transform()->IsChildOf(npc->transform())) return;
    controller->UpdateSensorInfo(SensorType);
}

}  // namespace Game::Enemy
