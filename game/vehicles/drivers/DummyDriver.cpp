/*
 * Seats a pooled driver model in a vehicle and later swaps it for a full NPC or removes it.
 * InitDriver takes the model and the hit target from their pools, poses the model and registers
 * the clean-up callbacks. GetOut spreads the swap over several frames as a routine, while
 * DropRagdoll does it in one call; both get the NPC from TakeNpc and end in Finish. The flag
 * driverOnVehicle lets only one of them start per seating, and DriverDead, set by DriverDie,
 * changes the exit point, the wait and the final state of the NPC.
 */
#include "game/vehicles/drivers/DummyDriver.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/WaterSensor.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/drivers/DriverPoseHandler.h"
#include "game/vehicles/drivers/mixamoRig.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HumanBodyBones.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/RigidBody.h"

using Game::Enemy::HumanoidStatusNPC;

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::HitEntity;

namespace Game::Vehicle {

using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Enemy::BaseNPC;
using Game::Enemy::SmartHumanoidController;
using Game::GlobalComponent::PoolManager;
using Game::Traffic::TrafficManager;

namespace {

SmartHumanoidController* SmartOf(BaseNPC* npc) {
    return npc ? dynamic_cast<SmartHumanoidController*>(npc->CurrentController()) : nullptr;
}

// The ragdoll's hips body takes the push for one step; a ragdoll without one is not pushed.
void PushRagdoll(HumanoidStatusNPC* status, const Engine::Vector3& force) {
    Engine::Transform* hips = status ? status->GetRagdollHips() : nullptr;
    if (Engine::RigidBody* body = hips ? hips->GetComponent<Engine::RigidBody>() : nullptr) body->AddForce(force);
}

// Answers null for an index the vehicle has no point for: with two points, the forced exit at
// index 2 gives null and GetOut leaves the NPC where it is. The vehicle itself must not be null.
Engine::Transform* ExitPoint(DrivableVehicle* vehicle, int index) {
    const auto& points = vehicle->VehiclePoints.EnterFromPositions;
    if (index < 0 || static_cast<std::size_t>(index) >= points.size()) return nullptr;
    return points[static_cast<std::size_t>(index)].Get();
}

}  // namespace

void DummyDriver::InitDriver(DrivableVehicle* vehicle) {
    PoolManager* pools = PoolManager::TryInstance();
    if (!DriverModel.Get() || !vehicle || !pools) return;
    driverOnVehicle = true;
    Engine::Transform* seat = vehicle->transform();
    Engine::GameObject* model = pools->GetFromPool(DriverModel.Get(), seat->position(), seat->rotation());
    initedDriverModel = model;
    // Passing true keeps the world pose the model was just given. The hit target code below looks
    // for the seated model as this object's first child, so the parenting has to come first.
    if (model) model->transform()->SetParent(transform(), true);
    localDrivableVehicle = vehicle;
    VehicleSpecific* parts = vehicle->VehicleSpecificPrefab.Get();
    // A hit target still held from before is kept as it is, without being attached again; its Init
    // further down runs in either case.
    if (!driverStatusGO.Get() && DriverVehStatusPrefab.Get()) {
        Engine::GameObject* status = pools->GetFromPool(DriverVehStatusPrefab.Get());
        driverStatusGO = status;
        if (status) {
            // At the hips of the seated model (its root when it has no humanoid rig), so shots at the hips hit.
            Engine::Transform* seated = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
            auto* animator = seated ? seated->GetComponent<Engine::Animator>() : nullptr;
            Engine::Transform* hips = animator ? animator->GetBoneTransform(Engine::HumanBodyBones::Hips) : nullptr;
            if (!hips) hips = seated;
            status->transform()->SetParent(hips, false);
            if (parts) {
                status->transform()->SetLocalPosition(parts->DriverStatusPosition);
                status->transform()->SetLocalEulerAngles(parts->DriverStatusRotation);
            }
            if (debugBool) Engine::Log::Debug("driver status at hips {}", hips ? hips->name() : std::string("none"));
            // The field is cleared whenever the hit target returns to its pool, by whatever route.
            // DeInitDriver relies on this, as it does not clear driverStatusGO itself.
            pools->AddBeforeReturnEvent(status, [self = Engine::Ref<DummyDriver>(this)](Engine::GameObject*) {
                if (DummyDriver* driver = self.Get()) driver->driverStatusGO = nullptr;
            });
        }
    }
    if (Engine::GameObject* status = driverStatusGO.Get()) {
        DriverStatus = status->GetComponent<::DriverStatus>();
        if (::DriverStatus* hitTarget = DriverStatus.Get()) hitTarget->Init(gameObject(), vehicle->DriverIsVulnerable());
    }
    vehicle->SetDummyDriver(this);
    // Returning this object takes the hit target along. After a get-out this is the step that does
    // it, because the model is gone by then and DeInitDriver leaves early. If the hit target went
    // back before, the field is null and nothing is returned twice.
    pools->AddBeforeReturnEvent(gameObject(), [self = Engine::Ref<DummyDriver>(this)](Engine::GameObject*) {
        DummyDriver* driver = self.Get();
        PoolManager* pools = PoolManager::TryInstance();
        if (driver && pools && driver->driverStatusGO.Get()) pools->ReturnToPool(driver->driverStatusGO.Get());
    });
    // This object is pooled, so the flag may still be set from an earlier driver who died.
    DriverDead = false;
    // PoseModel reads driverIdeal, so it must be set before the call below.
    driverIdeal = parts ? parts->Skeleton.Get() : nullptr;
    PoseModel(model);
}

// Picks one of three ways to pose. The scene's handler is used if the flag asks for it and one
// exists; otherwise a model with a mixamoRig is matched by humanoid bone, and any other model by
// the names of its transforms. Without a seat skeleton the last two change nothing.
void DummyDriver::PoseModel(Engine::GameObject* model) {
    if (!model) return;
    Engine::Transform* ideal = driverIdeal.Get();
    DriverPoseHandler* handler = DriverPoseHandler::Instance();
    if (mCharOrGetDPH && handler) {
        // The root is placed on the seat before setPos runs, because setPos may add its world
        // offset to that position. In the reverse order the offset would be overwritten.
        if (ideal) {
            model->transform()->SetLocalPositionAndRotation(ideal->localPosition(), ideal->localRotation());
            model->transform()->SetLocalScale(ideal->localScale());
        }
        handler->setPos(model);
    } else if (model->GetComponent<mixamoRig>()) {
        CopyTransform_POSE(ideal, model->transform());
    } else {
        CopyTransformRecurse(ideal, model->transform());
    }
}

// Matching goes one level at a time and takes the first ideal child with the same name. A model
// child without a match ends the descent there, so its whole branch stays as it was, even if
// deeper names would fit.
void DummyDriver::CopyTransformRecurse(const Engine::Transform* ideal, Engine::Transform* model) {
    if (!ideal || !model) return;
    model->SetLocalPositionAndRotation(ideal->localPosition(), ideal->localRotation());
    model->SetLocalScale(ideal->localScale());
    for (Engine::Transform* child : model->children()) {
        for (const Engine::Transform* namesake : ideal->children()) {
            if (namesake->name() != child->name()) continue;
            CopyTransformRecurse(namesake, child);
            break;
        }
    }
}

// The root is posed even when one side has no animator; only the bones need both. Scale is copied
// for the root alone, so the bones keep the model's own proportions.
void DummyDriver::CopyTransform_POSE(const Engine::Transform* ideal, Engine::Transform* model) {
    if (!ideal || !model) return;
    model->SetLocalPositionAndRotation(ideal->localPosition(), ideal->localRotation());
    model->SetLocalScale(ideal->localScale());
    const auto* from = ideal->GetComponent<Engine::Animator>();
    const auto* to = model->GetComponent<Engine::Animator>();
    if (!from || !to) return;
    for (int bone = 0; bone < PoseCopyBoneCount; ++bone) {
        Engine::Log::Debug("boneIndex {}", bone);
        const Engine::Transform* source = from->GetBoneTransform(static_cast<Engine::HumanBodyBones>(bone));
        Engine::Transform* target = to->GetBoneTransform(static_cast<Engine::HumanBodyBones>(bone));
        if (source && target) target->SetLocalPositionAndRotation(source->localPosition(), source->localRotation());
    }
}

// Must run while the hit target is still held, since the NPC's health is read from it. Both
// callers therefore take the NPC before they call Finish.
BaseNPC* DummyDriver::TakeNpc() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !DriverNPC.Get()) return nullptr;
    Engine::GameObject* taken = pools->GetFromPool(DriverNPC.Get(), transform()->position(), transform()->rotation());
    BaseNPC* npc = taken ? taken->GetComponent<BaseNPC>() : nullptr;
    if (!npc) {
        if (taken) pools->ReturnToPool(taken);
        Engine::Log::Error("{}: the driver NPC template has no NPC", name());
        return nullptr;
    }
    if (Game::Character::CharacterController::WaterSensor* sensor = npc->WaterSensor.Get()) sensor->Reset();
    // A dead driver's body is no pedestrian: only a living one takes a slot, and only a taken slot is freed.
    const bool countsAsPedestrian = !DriverDead;
    if (countsAsPedestrian) {
        if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->TakePedestrianSlot(npc);
    }
    // The decision is captured by value, so taking and freeing the slot stay paired even if
    // DriverDead changes or this driver is reused while the NPC is still walking about.
    pools->AddBeforeReturnEvent(taken, [countsAsPedestrian, sensor = npc->WaterSensor](Engine::GameObject*) {
        if (Game::Character::CharacterController::WaterSensor* s = sensor.Get()) s->Reset();
        if (!countsAsPedestrian) return;
        if (TrafficManager* traffic = TrafficManager::TryInstance()) traffic->FreePedestrianSlot();
    });
    // Damage taken in the seat carries over: a driver shot down to 40 health leaves the vehicle
    // with 40. Without a hit target the NPC keeps the health it came with.
    if (auto* status = dynamic_cast<HumanoidStatusNPC*>(npc->StatusNpc.Get())) {
        if (::DriverStatus* seated = DriverStatus.Get(); seated && driverStatusGO.Get())
            status->Health.Set(seated->Health.Current);
    }
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, HitEntity* disturber, bool isReplaceOnRagdoll) {
    // Both tests are needed. The model is still there during the first frame of a get-out, but
    // driverOnVehicle is already false, so a second call or a ragdoll drop cannot start another
    // exit.
    if (!HaveDriver() || !driverOnVehicle) return;
    // The disturber is held as a reference, not a raw pointer, because he may disappear during the
    // waits in the routine.
    StartRoutine(GetOut(force, Engine::Ref<HitEntity>(disturber), isReplaceOnRagdoll));
}

Engine::Routine DummyDriver::GetOut(bool force, Engine::Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    driverOnVehicle = false;
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    // With no current driver in the vehicle, its status loses its faction as this one leaves.
    if (vehicle && !vehicle->CurrentDriver.Get()) {
        if (VehicleStatus* health = vehicle->GetVehicleStatus()) health->Faction = Faction::NoneFaction;
    }
    BaseNPC* taken = TakeNpc();
    if (!taken) {
        // Nobody to climb out: the driver is simply gone.
        DummyExitEvent.Invoke();
        DummyExitEvent.Clear();
        Finish();
        co_return;
    }
    Engine::Ref<BaseNPC> npc(taken);
    // SmartOf looks at the current controller, so the switch has to come first. The code below
    // copes with a null result.
    taken->ChangeController(BaseNPC::NPCControllerType::Smart);
    SmartHumanoidController* smart = SmartOf(taken);
    if (smart) smart->InitBackToDummyLogic();
    initedStatusNpc = dynamic_cast<HumanoidStatusNPC*>(taken->StatusNpc.Get());
    // Riding along until he is out: no collisions with the car he sits in.
    taken->transform()->SetParent(transform()->parent(), true);
    taken->SetRiding(true);
    if (smart && smart->AnimationController.Get())
        smart->AnimationController->StartInCar(vehicle ? vehicle->GetVehicleType() : VehicleType::Car, force, DriverDead);
    co_await Engine::EndOfFrame();

    // Raw pointers from before the wait may be stale, so the vehicle and the NPC are fetched from
    // their references again.
    vehicle = localDrivableVehicle.Get();
    if (BaseNPC* n = npc.Get()) {
        if (SmartHumanoidController* s = SmartOf(n)) {
            // The weapon stays hidden and the smart controller's object inactive until the
            // animation time is over; both are restored after the second wait.
            if (s->WeaponController.Get()) s->WeaponController->HideWeapon();
            s->gameObject()->SetActive(false);
        }
        // Death outranks force: a dead driver uses point 4 even if he was dragged out, a living
        // one uses 2 when forced and 0 otherwise.
        const int point = DriverDead ? CorpseExitPoint : (force ? ForcedExitPoint : NormalExitPoint);
        if (Engine::Transform* exit = vehicle ? ExitPoint(vehicle, point) : nullptr)
            n->transform()->SetPositionAndRotation(exit->position(), exit->rotation());
    }
    // The NPC has replaced the seated model, so the model goes back now instead of in Finish. From
    // here HaveDriver answers false.
    if (PoolManager* pools = PoolManager::TryInstance(); pools && initedDriverModel.Get())
        pools->ReturnToPool(initedDriverModel.Get());
    initedDriverModel = nullptr;
    VehicleSpecific* parts = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    // A corpse waits 1.7 seconds. A forced exit uses the vehicle's own length if it has specific
    // parts; without them it falls back to getOutAnimationLength, 2.8 by default, like a normal
    // exit.
    const float wait = DriverDead ? CorpseFallAnimationLength
                                  : (force && parts ? parts->forceGetOutAnimationLength : getOutAnimationLength);
    co_await Engine::WaitSeconds(wait);

    // The NPC may have been destroyed or switched off during the wait. Then the steps for him are
    // skipped, but the event and Finish still run.
    if (BaseNPC* n = npc.Get(); n && n->gameObject()->activeSelf()) {
        SmartHumanoidController* s = SmartOf(n);
        if (s) {
            if (s->WeaponController.Get()) s->WeaponController->ShowWeapon();
            s->gameObject()->SetActive(true);
        }
        n->SetRiding(false);
        // Detached with his world pose kept, so he no longer moves with the vehicle.
        n->transform()->SetParent(nullptr, true);
        auto* status = dynamic_cast<HumanoidStatusNPC*>(n->StatusNpc.Get());
        HitEntity* by = disturber.Get();
        if (by && status) status->OnStatusAlarm(by);
        if (by && s) s->AddPersonalTarget(by);
        // Only a forced exit caused by the player counts as a snatched vehicle; any other
        // disturber just becomes a target.
        if (by && force && by->Faction == Faction::Player && FactionsManager::HasInstance())
            FactionsManager::Instance().CommitedACrime("crime_snatchedVehicle");
        if (DriverDead) {
            if (status) status->ReplaceOnRagdoll(false);
        } else {
            // From here a living driver has the pedestrian controller as the one for quiet times,
            // while the smart one is still current.
            n->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
            if (s) s->InitBackToDummyLogic();
            if (isReplaceOnRagdoll && status) {
                status->ReplaceOnRagdoll(true);
                // The push points backwards from this driver object's facing, not from the NPC's.
                PushRagdoll(status, -transform()->forward() * DropForce);
            } else {
                // An exit point may be tilted with the vehicle. Keeping the yaw alone stands him
                // upright: (10, 90, 5) becomes (0, 90, 0).
                const float yaw = n->transform()->eulerAngles().y;
                n->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, yaw, 0.0f));
            }
        }
    }
    // Listeners are told before Finish gives this object back, and the list is emptied so that
    // they are not called again for the next driver.
    DummyExitEvent.Invoke();
    DummyExitEvent.Clear();
    Finish();
}

void DummyDriver::DropRagdoll(HitEntity* disturber, const Engine::Vector3& direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    // Passing this test also guarantees the seated model that is dereferenced below.
    if (!HaveDriver() || !driverOnVehicle) return;
    driverOnVehicle = false;
    BaseNPC* npc = TakeNpc();
    auto* status = npc ? dynamic_cast<HumanoidStatusNPC*>(npc->StatusNpc.Get()) : nullptr;
    if (npc) {
        Engine::Transform* seated = initedDriverModel->transform();
        DrivableVehicle* vehicle = localDrivableVehicle.Get();
        VehicleSpecific* parts = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
        // The copy also moves the NPC's root model to the skeleton's local position. The NPC
        // itself is put where the seated model was, so that local position is reset to zero
        // afterwards; otherwise the seat offset would be added on top.
        if (Engine::GameObject* model = npc->RootModel.Get()) CopyTransformRecurse(parts ? parts->Skeleton.Get() : nullptr, model->transform());
        npc->transform()->SetPositionAndRotation(seated->position(), seated->rotation());
        if (Engine::GameObject* model = npc->RootModel.Get()) model->transform()->SetLocalPosition(Engine::Vector3());
        npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
        // Without a disturber the NPC keeps the controller it came with, and no target or crime is
        // recorded.
        if (disturber) {
            npc->ChangeController(BaseNPC::NPCControllerType::Smart);
            if (status) status->OnStatusAlarm(disturber);
            if (SmartHumanoidController* smart = SmartOf(npc)) {
                smart->AddPersonalTarget(disturber);
                smart->InitBackToDummyLogic();
            }
            if (disturber->Faction == Faction::Player && FactionsManager::HasInstance()) {
                // A driver who can wake up is reported as an attacked human through his hit
                // target, which is still held at this point. One who cannot is reported as a crime
                // by name.
                if (canWakeUp) {
                    FactionsManager::Instance().PlayerAttackHuman(DriverStatus.Get());
                } else {
                    FactionsManager::Instance().CommitedACrime("crime_attackHuman");
                }
            }
        }
    }
    if (status) {
        status->IsInWater = isOnWater;
        // With the surface at 10 the stored height is 8.4.
        status->LastWaterHeight = waterHight - DrownedBodyDepth;
        status->ReplaceOnRagdoll(canWakeUp);
        // The push acts on the ragdoll's hips, so it follows the replacement.
        PushRagdoll(status, direction * DropForce);
    }
    // Runs even when no NPC could be taken; the driver then just disappears.
    Finish();
}

// Finish is not called, so the model stays seated and driverOnVehicle stays true. A later
// InitOutOfVehicle can then still bring the body out by the corpse route.
void DummyDriver::DriverDie() {
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    VehicleSpecific* parts = vehicle ? vehicle->VehicleSpecificPrefab.Get() : nullptr;
    if (parts && initedDriverModel.Get()) CopyTransformRecurse(parts->SkeletonDead.Get(), initedDriverModel->transform());
    DriverDead = true;
    DeInitTrafficDriver();
    if (!vehicle) return;
    if (auto* autopilot = vehicle->GetComponentInChildren<Autopilot>(true)) autopilot->DropPassangers();
    vehicle->StopVehicle();
}

// Without pools nothing is cleared, so the driver still counts as seated.
void DummyDriver::DeInitDriver() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!HaveDriver() || !pools) return;
    pools->ReturnToPool(initedDriverModel.Get());
    initedDriverModel = nullptr;
    driverIdeal = nullptr;
    initedStatusNpc = nullptr;
    if (Engine::GameObject* status = driverStatusGO.Get()) pools->ReturnToPool(status);
}

void DummyDriver::DeInitTrafficDriver() {
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    PoolManager* pools = PoolManager::TryInstance();
    if (!vehicle || !pools) return;
    if (auto* traffic = vehicle->GetComponentInChildren<Game::Traffic::TrafficDriver>(true)) pools->ReturnToPool(traffic->gameObject());
}

// This object goes back last, because the steps before it need its references and its own return
// callback still looks at driverStatusGO.
void DummyDriver::Finish() {
    if (DrivableVehicle* vehicle = localDrivableVehicle.Get()) vehicle->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(gameObject());
}

}  // namespace Game::Vehicle
