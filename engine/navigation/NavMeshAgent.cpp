/*
 * Connects a component to an agent simulated in the NavMeshWorld. Enabling creates that agent and
 * stores its id_, disabling removes it, and id_ 0 means there is none. Settings live in params_
 * and stopped_, so they can change while disabled and are handed over on enabling. PullTransform
 * passes outside moves to the simulation and PushTransform writes results back; seenChange_ tells
 * the two kinds of movement apart. The world works with the position of the feet, baseOffset_
 * below the transform.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Transform.h"
#include "engine/navigation/NavigationSystem.h"

#include <cmath>

namespace Engine {

namespace {
// State() returns a reference, so the answer for an agent that is not live needs an object that
// outlasts the call.
const NavAgentState kIdle{};
}

NavMeshAgent::NavMeshAgent() = default;

// A copy starts unregistered: it joins the simulation when it goes live.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Behaviour(other),
      params_(other.params_),
      angularSpeed_(other.angularSpeed_),
      baseOffset_(other.baseOffset_),
      updatePosition_(other.updatePosition_),
      updateRotation_(other.updateRotation_),
      autoBraking_(other.autoBraking_),
      autoRepath_(other.autoRepath_),
      avoidancePriority_(other.avoidancePriority_),
      stopped_(other.stopped_) {}

// Disabling zeroes id_, so this acts only on an agent still registered at destruction. Find may
// return null when the system has gone first.
NavMeshAgent::~NavMeshAgent() {
    if (id_)
        if (NavigationSystem* s = NavigationSystem::Find()) s->world().RemoveAgent(id_);
}

void NavMeshAgent::OnEngineEnable() {
    NavigationSystem& s = NavigationSystem::Get();
    // With the transform at y 2 and baseOffset_ 0.5, the simulated agent stands at y 1.5.
    const Vector3 feet = transform()->position() - Vector3::up * baseOffset_;
    id_ = s.world().AddAgent(feet, params_);
    // The new agent knows nothing of a stop requested while disabled or copied from another
    // component, so it is passed on here.
    if (stopped_) s.world().SetAgentStopped(id_, true);
    // Takes the present transform as known; otherwise the first PullTransform could report it as
    // an outside move.
    seenChange_ = transform()->changeCount();
    s.AddAgent(this);
}

void NavMeshAgent::OnEngineDisable() {
    if (NavigationSystem* s = NavigationSystem::Find()) {
        s->RemoveAgent(this);
        if (id_) s->world().RemoveAgent(id_);
    }
    // Cleared even if the system no longer exists, so later calls see the agent as not live.
    id_ = 0;
}

// Gives null when the agent is unregistered or no system exists, which callers must check.
// Otherwise the mesh is built first, so even a plain getter can trigger a build.
NavMeshWorld* NavMeshAgent::LiveWorld() const {
    if (!id_) return nullptr;
    NavigationSystem* s = NavigationSystem::Find();
    if (!s) return nullptr;
    s->EnsureBuilt();
    return &s->world();
}

const NavAgentState& NavMeshAgent::State() const {
    NavMeshWorld* w = LiveWorld();
    return w ? w->GetAgentState(id_) : kIdle;
}

// Does nothing while not live; params_ keeps the values and OnEngineEnable passes them to
// AddAgent.
void NavMeshAgent::PushParams() {
    if (NavMeshWorld* w = LiveWorld()) w->SetAgentParams(id_, params_);
}

bool NavMeshAgent::isOnNavMesh() const { return State().onMesh; }

// False when not live. The target goes on unchanged, without baseOffset_, unlike positions of the
// agent itself.
bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavMeshWorld* w = LiveWorld();
    return w && w->SetAgentDestination(id_, target);
}

Vector3 NavMeshAgent::destination() const {
    const NavAgentState& s = State();
    return s.hasDestination ? s.destination : transform()->position();
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    NavMeshWorld* w = LiveWorld();
    return w && w->SetAgentPath(id_, path);
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath p;
    if (NavMeshWorld* w = LiveWorld()) w->GetAgentPath(id_, p);
    return p;
}

// Starts from the simulated position, not the transform, and uses the agent's own filter. Off the
// mesh the corners are cleared, so a reused path does not keep an old route.
bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) const {
    NavMeshWorld* w = LiveWorld();
    if (!w || !w->GetAgentState(id_).onMesh) {
        path.ClearCorners();
        return false;
    }
    return w->CalculatePath(w->GetAgentState(id_).position, target, params_.filter, path);
}

bool NavMeshAgent::hasPath() const { return State().hasPath; }
bool NavMeshAgent::pathPending() const { return State().pathPending; }
NavMeshPathStatus NavMeshAgent::pathStatus() const { return State().pathStatus; }

void NavMeshAgent::ResetPath() {
    if (NavMeshWorld* w = LiveWorld()) w->ResetAgentPath(id_);
}

// The transform takes the position the world reports after the warp, which need not be the one
// asked for. On failure it stays where it was.
bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshWorld* w = LiveWorld();
    if (!w || !w->WarpAgent(id_, position - Vector3::up * baseOffset_)) return false;
    transform()->SetPosition(w->GetAgentState(id_).position + Vector3::up * baseOffset_);
    // Without this the next PullTransform would take the warp for an outside move and set the
    // position again.
    seenChange_ = transform()->changeCount();
    return true;
}

bool NavMeshAgent::isStopped() const { return stopped_; }

void NavMeshAgent::SetIsStopped(bool stopped) {
    // Remembered here as well as in the world, so it survives disabling and can be set before the
    // agent exists.
    stopped_ = stopped;
    if (NavMeshWorld* w = LiveWorld()) w->SetAgentStopped(id_, stopped);
}

void NavMeshAgent::SetSpeed(float speed) {
    // NaN, infinity and negative values all become 0, so the simulation receives a finite speed.
    params_.speed = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f;
    PushParams();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    params_.acceleration = std::isfinite(acceleration) && acceleration > 0.0f ? acceleration : 0.0f;
    PushParams();
}

void NavMeshAgent::SetStoppingDistance(float distance) {
    params_.stoppingDistance = std::isfinite(distance) && distance > 0.0f ? distance : 0.0f;
    PushParams();
}

float NavMeshAgent::remainingDistance() const {
    NavMeshWorld* w = LiveWorld();
    return w ? w->GetAgentRemainingDistance(id_) : 0.0f;
}

Vector3 NavMeshAgent::velocity() const { return State().velocity; }
Vector3 NavMeshAgent::desiredVelocity() const { return State().desiredVelocity; }

Vector3 NavMeshAgent::steeringTarget() const {
    const NavAgentState& s = State();
    return id_ && s.onMesh ? s.steeringTarget : transform()->position();
}

// Adds baseOffset_ back to the feet position, giving a value comparable with the transform; off
// the mesh it is the transform's own position.
Vector3 NavMeshAgent::nextPosition() const {
    const NavAgentState& s = State();
    return id_ && s.onMesh ? s.position + Vector3::up * baseOffset_ : transform()->position();
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    if (NavMeshWorld* w = LiveWorld()) w->SetAgentPosition(id_, position - Vector3::up * baseOffset_);
}

void NavMeshAgent::SetRadius(float radius) {
    params_.radius = std::isfinite(radius) && radius > 0.0f ? radius : 0.0f;
    PushParams();
}

void NavMeshAgent::SetHeight(float height) {
    // The floor is 0.01 rather than 0, so the agent keeps some height: 0, -1 and NaN all give
    // 0.01.
    params_.height = std::isfinite(height) && height > 0.01f ? height : 0.01f;
    PushParams();
}

void NavMeshAgent::SetAgentTypeID(int id) {
    params_.filter.SetAgentTypeID(id);
    PushParams();
}

void NavMeshAgent::SetAreaMask(int mask) {
    params_.filter.SetAreaMask(mask);
    PushParams();
}

// The agent's own cost wins over the world's. This uses Find instead of LiveWorld, so it also
// answers for a disabled agent and builds nothing; without a system the cost is 1.
float NavMeshAgent::GetAreaCost(int areaIndex) const {
    if (params_.filter.HasAreaCost(areaIndex)) return params_.filter.GetAreaCost(areaIndex);
    NavigationSystem* s = NavigationSystem::Find();
    return s ? s->world().GetAreaCost(areaIndex) : 1.0f;
}

void NavMeshAgent::SetAreaCost(int areaIndex, float cost) {
    params_.filter.SetAreaCost(areaIndex, cost);
    PushParams();
}

void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType type) {
    params_.avoidance = type;
    PushParams();
}

bool NavMeshAgent::SamplePathPosition(int areaMask, float maxDistance, NavMeshHit& hit) const {
    NavMeshWorld* w = LiveWorld();
    if (!w) {
        hit = NavMeshHit{};
        return false;
    }
    return w->SampleAgentPath(id_, areaMask, maxDistance, hit);
}

bool NavMeshAgent::FindClosestEdge(NavMeshHit& hit) const {
    NavMeshWorld* w = LiveWorld();
    if (!w || !w->GetAgentState(id_).onMesh) {
        hit = NavMeshHit{};
        return false;
    }
    return w->FindClosestEdge(w->GetAgentState(id_).position, hit, params_.filter);
}

// True means blocked. An agent that is not on the mesh reports a hit at its own position with
// distance 0, so a caller does not read the failure as a free line.
bool NavMeshAgent::Raycast(const Vector3& targetPosition, NavMeshHit& hit) const {
    NavMeshWorld* w = LiveWorld();
    if (!w || !w->GetAgentState(id_).onMesh) {
        hit = NavMeshHit{};
        hit.hit = true;
        hit.position = transform()->position();
        hit.distance = 0.0f;
        return true;
    }
    return w->Raycast(w->GetAgentState(id_).position, targetPosition, hit, params_.filter);
}

void NavMeshAgent::PullTransform(NavMeshWorld& world) {
    Transform* t = transform();
    // An equal count means nothing has touched the transform since this component last recorded
    // it.
    if (t->changeCount() == seenChange_) return;
    // Moved by someone else since the last navigation update: the agent follows.
    world.SetAgentPosition(id_, t->position() - Vector3::up * baseOffset_);
    seenChange_ = t->changeCount();
}

void NavMeshAgent::PushTransform(NavMeshWorld& world, float dt) {
    Transform* t = transform();
    const NavAgentState& s = world.GetAgentState(id_);
    if (s.onMesh) {
        if (updatePosition_) {
            const Vector3 p = s.position + Vector3::up * baseOffset_;
            // Exact Equals is used because operator== would drop moves shorter than 0.00001; an
            // unchanged position causes no write.
            if (!p.Equals(t->position())) t->SetPosition(p);
        }
        Vector3 heading = s.velocity;
        // Dropping the vertical part keeps the agent upright on slopes.
        heading.y = 0.0f;
        // The limit is on squared speed, so below 0.01 units per second the agent keeps its facing
        // instead of turning after tiny, unsteady velocities.
        if (updateRotation_ && heading.sqrMagnitude() > 1e-4f && dt > 0.0f) {
            const Quaternion target = Quaternion::LookRotation(heading);
            // Turns gradually: angularSpeed_ 120 with dt 0.02 allows a step of 2.4.
            t->SetRotation(Quaternion::RotateTowards(t->rotation(), target, angularSpeed_ * dt));
        }
    }
    // Recorded after both writes, so the agent's own movement is not pulled back in as someone
    // else's.
    seenChange_ = t->changeCount();
}

}  // namespace Engine
