#pragma once
// The path follower of the graph-driven NPCs. It never moves the body: it plans paths on the navigation mesh,
// keeps their corners, moves on to the next corner (the steering target) as the body comes near it, re-plans on
// a period and runs one mode as a timed routine: following a moving target, roaming to random points, or
// escaping from dynamic obstacles that block the way to the next corner. The mover reads HasPath and
// SteeringTarget every physics step.
#include "game/city/ai/ColliderUtility.h"
#include "game/city/ai/CoroutineSetuper.h"
#include "game/city/ai/NormalRandom.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshQueryFilter.h"

#include <functional>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace Engine {
class Collider;
}

namespace Vorbek::AI {

// Marks an int field as an agent type of the navigation mesh (the editor offers the agent types).
struct NavMeshAgentTypeIDAttribute {};

class NavigateAgent : public Engine::Behaviour {
    ENGINE_COMPONENT(NavigateAgent)
public:
    using RunHanlder = Engine::Event<Engine::Object*, bool>;
    using AreaMaskHandler = Engine::Event<int, int>;
    using AgentTypeHandler = Engine::Event<int, int>;
    using PathWillPass = Engine::Event<>;
    using TargetVelocityFunction = std::function<Engine::Vector3()>;

    static constexpr float minStopingDistance = 0.06f;
    // Longest leg of an escape before the way is checked again.
    static constexpr float ObstaclePreventionTime = 0.2f;
    static constexpr float ObstacleStoppingDistance = 0.3f;

    int m_agentType = 0;
    int m_areaMask = -1;
    float m_angularSpeed = 70.0f;
    // A corner nearer than this counts as passed, the destination as reached.
    float m_stoppingDistance = 0.1f;
    float MaxDistanceWalkTarget = 10.0f;
    float MinDistanceWalkTarget = 2.0f;
    Engine::LayerMask dynamicObstacleMask = 0;
    float m_RecalculateTime = 0.2f;
    NormalRandom::GausParam defaultAngleGausParam{std::numbers::pi_v<float> / 2, 0, -std::numbers::pi_v<float>,
                                                  std::numbers::pi_v<float>};
    NormalRandom::GausParam collisionGausParam{std::numbers::pi_v<float> / 8, 0, -std::numbers::pi_v<float> / 2,
                                               std::numbers::pi_v<float> / 2};
    // Forces a new roaming target on the next walk step.
    bool forcedUpdate = false;
    // Extra turn (radians) added to the next roaming angle.
    float DiractionAngle = 0.0f;
    std::vector<Engine::Ref<Engine::Collider>> ignoreColliders;
    bool isDebug = false;
    bool IgnoreDynamiceObstacle = false;

    RunHanlder RunStateSwitch;
    AreaMaskHandler OnAreaMaskUpdate;
    AgentTypeHandler OnAgentTypeUpdate;
    // The last corner has been passed.
    PathWillPass OnPathWillPass;

    // Planning.
    void SetDestination(const Engine::Vector3& point);
    void RecalculatePath() { SetDestination(Destination()); }
    bool SetPath(const Engine::NavMeshPath& path);

    // Modes.
    void FollowTarget(Engine::Transform* target, float radiusFollow, TargetVelocityFunction velocity = {});
    void SetWalkPath();
    // Stops the mode's routine; it is kept and continues when the component is enabled again.
    void Stop();

    void AddIgnoreCollider(Engine::Collider* collider);
    void AddIgnoreColliders(const std::vector<Engine::Collider*>& colliders);
    void RemoveIgnoreCollider(Engine::Collider* collider);
    void RemoveIgnoreColliders(const std::vector<Engine::Collider*>& colliders);

    void Warp(const Engine::Vector3& point);
    void OnNavMesh(const Engine::Vector3&) {}
    void RotationToTarget(Engine::Transform*) {}
    bool IsOnNavMesh() const { return true; }

    int GetCornersNonAlloc(std::span<Engine::Vector3> results) const;

    bool HasPath() const;
    Engine::Vector3 SteeringTarget() const;
    float SteeringDistance();
    float RemainingDistance();
    bool HasReachedDestination();
    Engine::NavMeshPathStatus PathStatus() const { return Path().status(); }
    const Engine::NavMeshPath& Path() const;
    int CornersCount() const { return m_cornersCount; }
    bool HasDestination() const { return m_hasDestination; }
    Engine::Vector3 Destination() const;
    Engine::Transform* Target() const { return m_destinationTarget.Get(); }
    void SetTarget(Engine::Transform* target) { FollowTarget(target, 0.0f); }
    float StoppingDistance() const { return m_stoppingDistance; }
    void SetStoppingDistance(float d) { m_stoppingDistance = d; }
    float AngularSpeed() const { return m_angularSpeed; }
    float MaxSpeed() const { return _maxSpeed; }
    void SetMaxSpeed(float s) { _maxSpeed = s; }
    float RadiusFollow() const { return _radiusFollow; }
    void SetRadiusFollow(float r) { _radiusFollow = r < 0.0f ? 0.0f : r; }
    const Engine::NavMeshQueryFilter& QueryFilter();
    CoroutineSetuper& CurrentCoroutine();
    int AreaMask() const { return m_areaMask; }
    void SetAreaMask(int mask);
    int AgentTypeID() const { return m_agentType; }
    void SetAgentTypeID(int type);
    Engine::Vector3 GetTargetVelocity() const { return _targetVelocity; }

    bool LayerIsDynamicObstacle(int layer) const { return dynamicObstacleMask.Contains(layer); }
    // A one-bit mask: whether its layer is an obstacle layer.
    bool LayerIsDynamicObstacle(Engine::LayerMask layer) const { return (dynamicObstacleMask.value & layer.value) != 0; }
    // Whether a horizontal direction is free of the blocking obstacles.
    bool CheckDiractionIsFree(const Engine::Vector3& direction);
    const ColliderUtility::Borders& FreeCollisionBorders() const { return freeCollisionBorders; }
    const std::vector<Engine::Ref<Engine::Collider>>& DynamicColliders() const { return dynamicColliders; }
    const std::vector<Engine::Ref<Engine::Collider>>& CollisionColliders() const { return collisionCollisers; }
    bool IsFollowing() const;
    bool IsWalking() const;
    bool IsEscaping() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    enum Mode { FollowMode = 1, WalkMode = 2, EscapeMode = 3 };
    CoroutineSetuper::EnumeratorCreater Creator(Mode mode);
    Engine::Routine FollowRoutine(bool resumed);
    Engine::Routine WalkRoutine(bool resumed);
    Engine::Routine ObstaclePreventionFunction(bool resumed);
    void findTargetByWalk();
    void UpdateDistanceGausParam();
    void CalculateCorners();
    bool NextSteeringTarget();
    void HandBackFromEscape();
    bool IsCollisionCollider(const Engine::Collider* c) const;

    int m_cornersCount = 0;
    std::vector<Engine::Vector3> m_corners = std::vector<Engine::Vector3>(10);
    std::optional<Engine::NavMeshPath> m_path;
    float lastRecalculateTime = 0.0f;
    bool m_hasQueryFilter = false;
    Engine::NavMeshQueryFilter m_queryFilter;
    float m_remainingDistance = -1.0f;
    float m_steeringDistance = -1.0f;
    bool m_hasDestination = false;
    Engine::Vector3 m_destinationPosition;
    Engine::Ref<Engine::Transform> m_destinationTarget;
    // Made on first use and bound to this component; a copied agent makes its own.
    struct RoutineSlot {
        RoutineSlot() = default;
        RoutineSlot(const RoutineSlot&) {}
        RoutineSlot& operator=(const RoutineSlot&) { return *this; }
        std::unique_ptr<CoroutineSetuper> holder;
    };
    RoutineSlot m_currentCoroutine;
    NormalRandom::GausParam angleGausParam;
    NormalRandom::GausParam distanceGausParam;
    std::vector<Engine::Ref<Engine::Collider>> dynamicColliders;
    std::vector<Engine::Ref<Engine::Collider>> collisionCollisers;
    float collisionBordersUpdateTime = -1.0f;
    ColliderUtility::Borders freeCollisionBorders;
    float defaultStoppingDistance = 0.1f;
    float _maxSpeed = 0.0f;
    float _radiusFollow = 0.0f;
    TargetVelocityFunction _targetVelocityFunction;
    Engine::Vector3 _targetVelocity;
    bool collisionBordersNotContains = false;
    // The stopping distance an escape replaced, put back when it ends.
    float escapeKeptStoppingDistance = 0.1f;
};

}  // namespace Vorbek::AI
