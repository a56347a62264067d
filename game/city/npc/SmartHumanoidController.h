#pragma once
// The combat controller of humanoid NPCs. Whoever switches an NPC to it hands it a target (AddPersonalTarget
// or AddTarget) and, for an NPC that should calm down again, InitBackToDummyLogic. Every 0.5 s it picks the
// nearest valid target and decides to fight or to flee; every frame it turns that into a move for its
// animation layer and an attack request for its weapon layer. Armed, it searches a little once no target is
// left and then hands the NPC back to its quiet controller.
#include "game/camera/InputFilter.h"
#include "game/city/npc/BaseControllerNPC.h"
#include "game/city/npc/SmartHumanoidAnimationController.h"
#include "game/city/npc/SmartHumanoidWeaponController.h"
#include "game/city/npc/SpecificNPCLinks.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/physics/Collider.h"

#include <limits>
#include <vector>

namespace Game::Character::CharacterController {
class HitEntity;
}

namespace Game::Enemy {

class BaseStatusNPC;

enum class ActionState { None = 0, Waypoints = 1, Enemy = 2, RunOut = 3 };
enum class HumanoidSensorType { Front = 0, Right = 1, Left = 2 };

class SmartHumanoidController : public BaseControllerNPC {
    ENGINE_COMPONENT(SmartHumanoidController)
public:
    using HitEntity = Game::Character::CharacterController::HitEntity;
    using TargetList = std::vector<Engine::Ref<HitEntity>>;

    static constexpr float TargetHeightOffset = 1.4f;
    static constexpr float LerpMult = 2.0f;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float TargetCornersError = 1.0f;
    static constexpr float AimDelay = 2.0f;
    static constexpr float StrafeTime = 1.0f;
    static constexpr float BackToTargetSearchingTime = 0.5f;
    static constexpr float BackToDummyTime = 3.0f;
    static constexpr float EvadeTime = 1.0f;
    static constexpr float RunOutEvadeTime = 5.0f;
    static constexpr float AirAttackDistanceCounter = 2.0f;
    static constexpr float SlowUpdatePeriod = 0.5f;
    static constexpr float FlyingCheckHigh = 1.0f;

    bool DebugLog = false;
    ActionType NPCActionType = ActionType::Neutral;
    float WalkSpeed = 0.5f;
    float RunSpeed = 1.0f;
    float SprintDurationTime = 2.0f;
    float RangeAttackDistance = 15.0f;
    float MeleeWeaponDistance = 2.0f;
    float MeleeAttackDistance = 3.4f;
    // Attacks every entity in sight that is not friendly, not only hostile ones.
    bool IsFCKingManiac = false;
    // The sensor adds the vehicles it sees as secondary targets.
    bool VehiclesAsTargets = false;
    Engine::Ref<SmartHumanoidAnimationController> AnimationController;
    Engine::Ref<SmartHumanoidWeaponController> WeaponController;
    Engine::Ref<Engine::Collider> AutoAimTrigger;
    Engine::Ref<Engine::NavMeshAgent> NavMeshAgent;

    // Whoever attacked the NPC or was named to it; first priority.
    TargetList personalTargets;
    // Seen by the sensor or named by callers; second priority.
    TargetList targetInSightSensor;
    // Vehicles and the drivers that can be hurt; third priority.
    TargetList secondaryTargetInSightSensor;

    Engine::Ref<BaseStatusNPC> currentStatus;
    Engine::Ref<Engine::Transform> rootTransform;
    ActionState currentActionState = ActionState::None;
    bool attackEnemy = false;
    bool moveToDestination = false;
    Engine::Ref<HitEntity> enemyTarget;
    float rangeToNearestTarget = std::numeric_limits<float>::infinity();
    float moveSpeed = 1.0f;
    float smoothedSpeed = 0.0f;
    SmartHumanoidAnimationController::Input input;
    float startRunTime = 0.0f;
    Engine::Vector3 enemyTargetPosition;
    float attackDistance = 0.0f;
    bool previousAim = false;
    float lastAimTime = 0.0f;
    bool smoothAim = false;
    Game::Character::CharacterController::AttackState currentAttackState;
    float strafeTimer = 0.0f;
    float BackToTargetSearching = 0.0f;
    bool changeOnDummy = false;
    // Game time of the first tick of the running search; 0 when none runs.
    float SearchingStartTime = 0.0f;
    bool frontBlocked = false;
    bool rightBlocked = false;
    bool leftBlocked = false;
    Engine::Vector3 stashedMoveVector;
    float evadeTimer = 0.0f;
    int bigDynamicLM = 0;
    int smallDynamicLM = 0;
    TargetList personalTargetsToAttack;
    TargetList targetsToAttack;
    TargetList secondaryTargetsToAttack;
    Engine::NavMeshPath path;
    Game::GlobalComponent::SlowUpdateProc slowUpdateProc;
    Engine::LayerMask VehicleLayerMask = 0;
    Engine::Vector3 targetGroundProjectionPosition;
    float targetUpdateTime = -1.0f;

    void Init(BaseNPC* npc) override;
    void DeInit() override;
    // Arms the return to the quiet controller (once per attachment).
    void InitBackToDummyLogic();
    void AddPersonalTarget(HitEntity* target);
    void AddTarget(HitEntity* target, bool toSecondary);
    // Off the in-sight (unless fleeing) and secondary lists; the hero leaving the sensor stays.
    void RemoveTarget(HitEntity* target, bool fromSightLine);
    void UpdateSensorInfo(HumanoidSensorType side);
    void DropSensorStatus() { frontBlocked = rightBlocked = leftBlocked = false; }
    void ResetSearchTimer(HitEntity* disturber);
    void AggroOnHitEvent(HitEntity* disturber);
    void DropGunOnDeath();
    void SlowUpdate();
    HitEntity* FindNearesEnemyTarget(float& minRange);
    float RangeToPoint(const Engine::Vector3& point) const;
    bool TargetInSightLine(HitEntity* target) const;
    Engine::Vector3 ProjectionOnGround(HitEntity* target, float maxDistance) const;
    bool ProjectionOnGround(const Engine::Vector3& point, float maxDistance, Engine::RaycastHit& hit) const;
    bool CalculatePathToPoint(const Engine::Vector3& point);
    void SetNavMeshPath(const Engine::NavMeshPath& newPath);
    void SwitchOnComfortWeapon(float range);
    template <typename OnSuccess>
    void ChangeWeaponType(Game::Weapons::WeaponArchetype archetype, OnSuccess onSuccess) {
        if (SmartHumanoidWeaponController* weapons = WeaponController.Get(); weapons && weapons->ActivateWeaponByType(archetype))
            onSuccess();
    }
    void SearchForTarget();
    void RunAwayFromTarget(HitEntity* target);
    void UpdateEnemyState(float squaredRange);
    void UpdateEnemyLostState();
    void UpdateAttack(Game::Character::CharacterController::AttackState& state);
    void ProceedMove();
    Engine::Vector3 SmoothVelocityVector(const Engine::Vector3& v);
    Engine::Vector3 CalculateMoveVectorWithObstaclesAvoid(Engine::Vector3 v, bool resetEvade, float evadeTime);
    float FollowDistance() const { return attackDistance - 2.0f; }

    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool FilterPersonal(const HitEntity* target) const;
    bool FilterInSight(const HitEntity* target) const;
    bool Friendly(const HitEntity* target) const;
    // One list's nearest entry; the missing, disabled and dead ones are dropped from all lists on the way.
    HitEntity* NearestOf(TargetList& candidates, int listIndex, float& minRange);
    void RemoveEverywhere(const HitEntity* target);
    float DistanceSqrTo(const HitEntity* target) const;
    Game::Weapons::WeaponArchetype CurrentArchetype() const;
    void SetSensorsEnabled(bool on);

    Game::Character::Input::SampleFilter<Engine::Vector2> velocityFilter{10, 1.0f};
    Engine::Subscription hitSubscription_;
    Engine::Subscription diedSubscription_;
    Engine::Subscription searchSubscription_;
    bool maniacAtStart_ = false;
};

class SmartHumanoidCollisionTrigger : public Engine::Behaviour {
    ENGINE_COMPONENT(SmartHumanoidCollisionTrigger)
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Engine::Ref<SmartHumanoidController> HumanoidController;

    // A solid collider in the trigger blocks that side for the frame.
    void OnTriggerStay(Engine::Collider& other) override;
};

}  // namespace Game::Enemy
