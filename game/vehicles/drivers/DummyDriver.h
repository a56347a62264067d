#pragma once
// The visible NPC driver of a traffic or race vehicle that the hero is not driving. While seated it holds two
// pooled objects: the driver model, posed once from the vehicle's seat skeleton (or from the scene's driver
// pose handler), and the driver's hit target at the model's hips. It leaves in one of three ways: a get-out in
// which a full NPC takes the model's place and climbs out (normally, dragged out, or as a corpse), a ragdoll
// drop (hits, crashes, drowning, kicks), or a plain removal with the vehicle. Every way ends with its objects
// and itself back in their pools.
#include "game/city/npc/DriverStatus.h"
#include "game/city/npc/HumanoidStatusNPC.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Vehicle {

class DrivableVehicle;

class DummyDriver : public Engine::Behaviour {
    ENGINE_COMPONENT(DummyDriver)
public:
    using DummyEvent = Engine::Event<>;

    static constexpr float CorpseFallAnimationLength = 1.7f;
    static constexpr float DropForce = 20000.0f;
    // How far below the water surface a drowned driver's ragdoll starts sinking.
    static constexpr float DrownedBodyDepth = 1.6f;
    // Exit points of the vehicle (VehiclePoints.EnterFromPositions) by way of leaving.
    static constexpr int NormalExitPoint = 0, ForcedExitPoint = 2, CorpseExitPoint = 4;
    // Bones 0 to 18 of the humanoid map: hips, legs, feet, spine, chest, neck, head, shoulders, arms, hands.
    static constexpr int PoseCopyBoneCount = 19;

    bool debugBool = false;
    Engine::Ref<Engine::GameObject> DriverModel;
    Engine::Ref<Engine::GameObject> DriverNPC;
    Engine::Ref<Engine::GameObject> DriverVehStatusPrefab;
    float getOutAnimationLength = 2.8f;
    bool DriverDead = false;
    Engine::Ref<Game::Enemy::DriverStatus> DriverStatus;
    Engine::Ref<Engine::Transform> driverIdeal;
    Engine::Ref<Engine::GameObject> initedDriverModel;
    Engine::Ref<Engine::GameObject> driverStatusGO;
    Engine::Ref<DrivableVehicle> localDrivableVehicle;
    Engine::Ref<Game::Enemy::HumanoidStatusNPC> initedStatusNpc;
    bool driverOnVehicle = false;
    // Raised once when the get-out ends; cleared after.
    DummyEvent DummyExitEvent;
    bool mCharOrGetDPH = false;

    bool HaveDriver() const { return initedDriverModel.Get() != nullptr; }
    Game::Enemy::HumanoidStatusNPC* InitedStatusNPC() const { return initedStatusNpc.Get(); }

    // Seats the driver in the vehicle (nothing without a driver model).
    void InitDriver(DrivableVehicle* vehicle);
    // Starts the get-out (nothing when none is seated or he has left already).
    void InitOutOfVehicle(bool force, Game::Character::CharacterController::HitEntity* disturber,
                          bool isReplaceOnRagdoll);
    // Throws the driver out as a ragdoll at once (nothing when none is seated or he has left already).
    void DropRagdoll(Game::Character::CharacterController::HitEntity* disturber, const Engine::Vector3& direction,
                     bool canWakeUp, bool isOnWater, float waterHight);
    // His hit target died: he stays seated, dead, posed as a corpse; the vehicle stops.
    void DriverDie();
    // Hands the seated model and the hit target back to their pools.
    void DeInitDriver();
    void DeInitTrafficDriver();

    // The model takes the ideal's local pose, and each of its children that of the ideal's child of the same
    // name, down the tree; children without a namesake keep their pose.
    static void CopyTransformRecurse(const Engine::Transform* ideal, Engine::Transform* model);
    // The model root takes the ideal's local pose and humanoid bones 0 to 18 the local pose of the ideal's
    // same bones, through the animators of both.
    static void CopyTransform_POSE(const Engine::Transform* ideal, Engine::Transform* model);

private:
    Engine::Routine GetOut(bool force, Engine::Ref<Game::Character::CharacterController::HitEntity> disturber,
                           bool isReplaceOnRagdoll);
    // A pooled driver NPC with the driver's health; a pedestrian slot is taken for a living one and given back
    // when the NPC returns to its pool.
    Game::Enemy::BaseNPC* TakeNpc();
    void PoseModel(Engine::GameObject* model);
    // The end of every way out: the vehicle stops, the traffic driver goes, and everything goes back.
    void Finish();
};

}  // namespace Game::Vehicle
