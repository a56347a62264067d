#pragma once
// NavMeshAgent: finds paths on the navigation mesh and follows them, steering around other agents.
//
// With updatePosition on (the default) the agent moves its transform along the path. With it off the
// agent only steers: it follows wherever root motion, physics or game code puts the transform, and
// desiredVelocity / steeringTarget tell the mover where to go. updateRotation turns the transform to face
// the way it moves, at angularSpeed. An agent is simulated while it is live (object active, component
// enabled) and stands on the mesh (isOnNavMesh: placed on the mesh point nearest its transform).
// SetDestination plans at the next navigation update (pathPending until then).
#include "engine/core/Behaviour.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshWorld.h"

#include <cstdint>

namespace Engine {

class NavigationSystem;

class NavMeshAgent final : public Behaviour {
    ENGINE_COMPONENT(NavMeshAgent)
public:
    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    // --- what it stands on and where it goes
    bool isOnNavMesh() const;
    // Plans a path to target (the nearest reachable point when it cannot be reached). False when the agent is
    // not live and on the mesh, or target is not a finite point.
    bool SetDestination(const Vector3& target);
    // The point it heads for (its own position when it has no destination).
    Vector3 destination() const;
    bool SetPath(const NavMeshPath& path);
    // A copy of the current path, from the agent's position.
    NavMeshPath path() const;
    // Path from the agent's position to target with the agent's areas and costs, into path.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    bool isPathStale() const { return false; }
    void ResetPath();
    // Moves the agent (and its transform) to the mesh point nearest position, dropping its path.
    bool Warp(const Vector3& position);
    bool isStopped() const;
    void SetIsStopped(bool stopped);
    void Stop() { SetIsStopped(true); }
    void Resume() { SetIsStopped(false); }

    // --- motion
    float speed() const { return params_.speed; }
    void SetSpeed(float speed);
    float acceleration() const { return params_.acceleration; }
    void SetAcceleration(float acceleration);
    // Degrees per second the transform turns while updateRotation is on.
    float angularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float stoppingDistance() const { return params_.stoppingDistance; }
    void SetStoppingDistance(float distance);
    // Distance left along the path; +inf while a path is pending, 0 without one.
    float remainingDistance() const;
    Vector3 velocity() const;
    // Where the agent wants to go now, avoidance included; zero when it has arrived or is stopped.
    Vector3 desiredVelocity() const;
    // The next corner of the path (its own position without a path).
    Vector3 steeringTarget() const;
    // The simulated position (transform space: base offset included).
    Vector3 nextPosition() const;
    void SetNextPosition(const Vector3& position);
    bool updatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool update) { updatePosition_ = update; }
    bool updateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }
    // Kept for authored data; braking near the end of a path always happens.
    bool autoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool braking) { autoBraking_ = braking; }
    bool autoRepath() const { return autoRepath_; }
    void SetAutoRepath(bool repath) { autoRepath_ = repath; }

    // --- body and areas
    float radius() const { return params_.radius; }
    void SetRadius(float radius);
    float height() const { return params_.height; }
    void SetHeight(float height);
    // Height of the transform above the mesh surface it stands on.
    float baseOffset() const { return baseOffset_; }
    void SetBaseOffset(float offset) { baseOffset_ = offset; }
    int agentTypeID() const { return params_.filter.agentTypeID(); }
    void SetAgentTypeID(int id);
    int areaMask() const { return params_.filter.areaMask(); }
    void SetAreaMask(int mask);
    float GetAreaCost(int areaIndex) const;
    void SetAreaCost(int areaIndex, float cost);
    ObstacleAvoidanceType obstacleAvoidanceType() const { return params_.avoidance; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType type);
    int avoidancePriority() const { return avoidancePriority_; }
    void SetAvoidancePriority(int priority) { avoidancePriority_ = priority; }

    // --- queries from where the agent stands
    // Walks the current path up to maxDistance; true when it stopped earlier (path end, or an area outside
    // areaMask), with the position and its area bit in hit. False and a cleared hit when not on the mesh.
    bool SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) const;
    bool FindClosestEdge(NavMeshHit& hit) const;
    bool Raycast(const Vector3& targetPosition, NavMeshHit& hit) const;

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    friend class NavigationSystem;
    // Before the simulation: follow the transform where someone else moved it.
    void PullTransform(NavMeshWorld& world);
    // After it: move and turn the transform.
    void PushTransform(NavMeshWorld& world, float dt);
    NavMeshWorld* LiveWorld() const;
    void PushParams();
    const NavAgentState& State() const;

    NavAgentParams params_;
    float angularSpeed_ = 120.0f;
    float baseOffset_ = 0.0f;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool autoBraking_ = true;
    bool autoRepath_ = true;
    int avoidancePriority_ = 50;
    bool stopped_ = false;

    NavMeshWorld::AgentId id_ = 0;
    std::uint64_t seenChange_ = 0;
};

using NavAgent = NavMeshAgent;

}  // namespace Engine
