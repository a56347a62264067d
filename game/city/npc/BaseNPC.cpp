/*
 * Runs an NPC's one active controller and decides when the NPC goes back to its pool. Init starts
 * the quiet controller, an alarm switches to the smart one, and both go through ChangeController,
 * which shuts the old controller down before it starts the next. A slow tick driven by FixedUpdate
 * counts down the grace time and then checks the sector. The hook at the end applies a respawner's
 * settings to an NPC it has spawned.
 */
#include "game/city/npc/BaseNPC.h"

#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/foundation/Hook.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/WaterSensor.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <string>

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::WaterSensor;

namespace Game::Enemy {

namespace {
const char* KindName(BaseNPC::NPCControllerType type) {
    switch (type) {
        case BaseNPC::NPCControllerType::None: return "None";
        case BaseNPC::NPCControllerType::Simple: return "Simple";
        case BaseNPC::NPCControllerType::Smart: return "Smart";
        case BaseNPC::NPCControllerType::Pedestrian: return "Pedestrian";
    }
    // Reached only by a value outside the enum, so the error texts that use the name still get a
    // string.
    return "?";
}
}  // namespace

void BaseNPC::Awake() {
    slowUpdateProc = Game::GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, 1.0f);
    if (!WaterSensor.Get())
        WaterSensor = GetComponentInChildren<Game::Character::CharacterController::WaterSensor>(true);
}

void BaseNPC::Init() {
    // DeInit resets the kind to None, so an NPC taken from the pool again does not match its old
    // kind here and gets a freshly started controller.
    ChangeController(QuietControllerType);
    toCheckSectorTimer = static_cast<float>(ToCheckSectorTime);
}

void BaseNPC::DeInit() { DeInitCurrentController(); }

void BaseNPC::DeInitCurrentController() {
    // The members are cleared before the controller's own DeInit runs, so the NPC already reports
    // no controller and kind None during that call. The local pointer keeps the old one reachable.
    BaseControllerNPC* current = currentNpcController_.Get();
    currentNpcController_ = nullptr;
    currentControllerType_ = NPCControllerType::None;
    if (!current) return;
    current->DeInit();
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    // Only a controller the pool counts as in use is handed back; one that runs in place in the
    // NPC's own tree just gets its DeInit.
    if (pools && pools->IsInUse(current->gameObject())) pools->ReturnToPool(current->gameObject());
}

BaseControllerNPC* BaseNPC::ChangeController(NPCControllerType newControllerType, BaseControllerNPC*& controller) {
    // Asking for the kind that already runs changes nothing and restarts nothing. Asking for None
    // while none runs also skips the block and answers null.
    if (newControllerType != currentControllerType_) {
        DeInitCurrentController();
        BaseControllerNPC* linked = nullptr;
        // The first link of the wanted kind decides, even when its controller is empty; a later
        // link of the same kind is not tried, and an empty one raises the error below.
        for (const auto& link : Controllers) {
            if (link.ControllerType == newControllerType) {
                linked = link.Controller.Get();
                break;
            }
        }
        if (!linked) {
            throw Engine::Error(std::string("Controller type '") + KindName(newControllerType) + "' for NPC '" +
                                gameObject()->name() + "' not assigned!");
        }
        BaseControllerNPC* running = linked;
        // A template is copied from its pool; a controller of the NPC's own tree runs where it is.
        if (!linked->transform()->IsChildOf(transform())) {
            running = Game::GlobalComponent::PoolManager::Instance().GetFromPool(linked, transform()->position(),
                                                                                 transform()->rotation());
            if (!running) {
                throw Engine::Error(std::string("Controller type '") + KindName(newControllerType) + "' for NPC '" +
                                    gameObject()->name() + "' not assigned!");
            }
            // Parenting comes before Init, so the controller is already under its NPC when its
            // Init runs.
            running->transform()->SetParent(transform(), true);
        }
        currentNpcController_ = running;
        running->Init(this);
        // The kind is recorded only after Init has returned. During Init, CurrentController
        // already answers the new controller while CurrentControllerType still says None.
        currentControllerType_ = newControllerType;
    }
    controller = currentNpcController_.Get();
    return controller;
}

void BaseNPC::OnAlarm(HitEntity* disturber) {
    if (!disturber) return;
    using Game::Character::CharacterController::FactionsManager;
    using Game::Character::CharacterController::Relations;
    const BaseStatusNPC* status = StatusNpc.Get();
    // Only a known friendly relation drops the alarm. Without a status or a factions manager the
    // relation can't be asked, and the disturber counts as hostile.
    if (status && FactionsManager::HasInstance() &&
        FactionsManager::Instance().GetRelations(disturber->Faction, status->Faction) == Relations::Friendly)
        return;
    // An NPC without a smart controller stays with the one it runs (switching would drop that first); the
    // missing link is the template's fault and is reported.
    bool linked = false;
    for (const auto& link : Controllers) linked = linked || (link.ControllerType == NPCControllerType::Smart && link.Controller.Get());
    if (!linked) {
        Engine::Log::Error("Controller type '{}' for NPC '{}' not assigned!", KindName(NPCControllerType::Smart), gameObject()->name());
        return;
    }
    // When the smart controller already runs, ChangeController answers that same one, so a second
    // alarm adds its disturber to the running controller. The cast skips a controller linked as
    // Smart that is of another class.
    if (auto* smart = dynamic_cast<SmartHumanoidController*>(ChangeController(NPCControllerType::Smart))) {
        smart->AddPersonalTarget(disturber);
        smart->InitBackToDummyLogic();
    }
}

void BaseNPC::meleeCombatHit() {
    if (Engine::Animator* animator = NPCAnimator.Get()) animator->SetTrigger("Hit");
}

void BaseNPC::SetRiding(bool riding) {
    // A rider's model colliders turn into triggers and its body stops reacting to forces, so it
    // does not push against what carries it. The same call with false undoes both.
    for (const auto& collider : SpecificNpcLinks.ModelColliders)
        if (Engine::Collider* c = collider.Get()) c->SetIsTrigger(riding);
    if (Engine::RigidBody* body = NPCRigidbody.Get()) body->SetIsKinematic(riding);
}

void BaseNPC::FixedUpdate() { slowUpdateProc.ProceedOnFixedUpdate(); }

void BaseNPC::SlowUpdate() {
    // The tick that uses up the last of the grace still returns here, so the sector is looked at
    // on the following tick at the earliest.
    if (toCheckSectorTimer > 0.0f) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    auto* sectors = Game::GlobalComponent::SectorManager::TryInstance();
    if (!sectors) return;
    const PlayerInteractionsManager* hub = PlayerInteractionsManager::HasInstance() ? PlayerInteractionsManager::Instance() : nullptr;
    const bool inMetro = hub && hub->IsPlayerInMetro();
    // In the metro the sector is not asked at all: the NPC goes back to its pool even when it
    // stands in an active one.
    if (!inMetro && sectors->IsInActiveSector(transform()->position())) return;
    // An NPC that the pool does not count as in use, such as one placed by hand, stays where it
    // is.
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance(); pools && pools->IsInUse(gameObject()))
        pools->ReturnToPool(gameObject());
}

}  // namespace Game::Enemy

namespace {
using Game::GlobalComponent::ObjectRespawner;
// A respawner's entity: an NPC takes the post's controller (guards run the smart one and attack neutral people
// too); the entity's hit entity tells later whether it was killed.
const Game::GlobalComponent::HookInstaller entitySpawned(
    ObjectRespawner::EntitySpawned, [](ObjectRespawner& respawner, Engine::GameObject& spawned) -> Engine::Component* {
        HitEntity* entity = spawned.GetComponentInChildren<HitEntity>();
        if (auto* npc = spawned.GetComponent<Game::Enemy::BaseNPC>()) {
            using Kind = Game::Enemy::BaseNPC::NPCControllerType;
            // The quiet kind is set as well as the running one, so a later Init starts the simple
            // controller, for a former guard too.
            npc->QuietControllerType = Kind::Simple;
            Game::Enemy::BaseControllerNPC* controller =
                npc->ChangeController(respawner.SpawnGuardNpc ? Kind::Smart : Kind::Simple);
            // For a post that is not a guard's this matches only when the controller linked as
            // Simple is itself a smart one. Such an NPC gets the back-to-dummy logic, which a
            // guard does not.
            if (auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(controller)) {
                if (!respawner.SpawnGuardNpc) smart->InitBackToDummyLogic();
                smart->IsFCKingManiac = respawner.SpawnManiacNpc || respawner.SpawnGuardNpc;
            }
        }
        // Null when the spawned object has no hit entity on itself or its children.
        return entity;
    });
}  // namespace
