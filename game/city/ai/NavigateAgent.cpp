/*
 * Plans a path, keeps its corners in a buffer and gives out corner 1 as the point to steer for,
 * while corner 0 follows the body. SetDestination feeds SetPath, which copies the corners and sets
 * when the next re-plan is due; FixedUpdate re-plans at that time and drops corners as they are
 * reached. Follow, walk and escape are routines that share one slot, and they steer through
 * SetDestination and m_stoppingDistance. The trigger callbacks fill the obstacle lists that decide
 * when an escape begins and ends.
 */
#include "game/city/ai/NavigateAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vorbek::AI {

using Engine::Vector3;

namespace {

// Farthest a failed destination's nearest mesh point may lie.
constexpr float kNearestMeshPointRadius = 10.0f;
// Seconds between looks of the follow routine at its target.
constexpr float kFollowCheckPeriod = 0.1f;
constexpr float kFollowSameDestination = 0.05f;

template <typename T>
bool Holds(const std::vector<Engine::Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Engine::Ref<T>& r) { return r.Get() == item; });
}
template <typename T>
void Erase(std::vector<Engine::Ref<T>>& list, const T* item) {
    std::erase_if(list, [item](const Engine::Ref<T>& r) { return r.Get() == item || !r.Get(); });
}

}  // namespace

// Keeps the configured distance before any mode overwrites it; OnEnable restores it from here.
void NavigateAgent::Awake() { defaultStoppingDistance = m_stoppingDistance; }

void NavigateAgent::OnEnable() {
    m_stoppingDistance = defaultStoppingDistance;
    if (m_currentCoroutine.holder) m_currentCoroutine.holder->Continue();
}

void NavigateAgent::OnDisable() {
    if (m_currentCoroutine.holder) m_currentCoroutine.holder->Stop();
}

CoroutineSetuper& NavigateAgent::CurrentCoroutine() {
    if (!m_currentCoroutine.holder) m_currentCoroutine.holder = std::make_unique<CoroutineSetuper>(*this);
    return *m_currentCoroutine.holder;
}

// The lambda is not run here, so the mode queries can build an entry merely to compare it with the
// current one.
CoroutineSetuper::EnumeratorCreater NavigateAgent::Creator(Mode mode) {
    switch (mode) {
        case FollowMode:
            return {this, mode, [this](bool resumed) { return FollowRoutine(resumed); }};
        case WalkMode:
            return {this, mode, [this](bool resumed) { return WalkRoutine(resumed); }};
        case EscapeMode:
            break;
    }
    return {this, EscapeMode, [this](bool resumed) { return ObstaclePreventionFunction(resumed); }};
}

// Being current is not enough: a stopped routine stays in the slot, so it must be running too.
bool NavigateAgent::IsFollowing() const {
    return m_currentCoroutine.holder && m_currentCoroutine.holder->IsRunning() &&
           m_currentCoroutine.holder->IsCurrent(const_cast<NavigateAgent*>(this)->Creator(FollowMode));
}
bool NavigateAgent::IsWalking() const {
    return m_currentCoroutine.holder && m_currentCoroutine.holder->IsRunning() &&
           m_currentCoroutine.holder->IsCurrent(const_cast<NavigateAgent*>(this)->Creator(WalkMode));
}
bool NavigateAgent::IsEscaping() const {
    return m_currentCoroutine.holder && m_currentCoroutine.holder->IsRunning() &&
           m_currentCoroutine.holder->IsCurrent(const_cast<NavigateAgent*>(this)->Creator(EscapeMode));
}

// Rebuilds the filter when a setter has cleared the flag or when the public fields were written
// directly, which the two comparisons catch.
const Engine::NavMeshQueryFilter& NavigateAgent::QueryFilter() {
    if (!m_hasQueryFilter || m_queryFilter.agentTypeID() != m_agentType || m_queryFilter.areaMask() != m_areaMask) {
        m_queryFilter = Engine::NavMeshQueryFilter();
        m_queryFilter.SetAgentTypeID(m_agentType);
        m_queryFilter.SetAreaMask(m_areaMask);
        m_hasQueryFilter = true;
    }
    return m_queryFilter;
}

void NavigateAgent::SetAreaMask(int mask) {
    if (mask == m_areaMask) return;
    const int old = m_areaMask;
    m_areaMask = mask;
    m_hasQueryFilter = false;
    OnAreaMaskUpdate.Invoke(old, mask);
}

void NavigateAgent::SetAgentTypeID(int type) {
    if (type == m_agentType) return;
    const int old = m_agentType;
    m_agentType = type;
    m_hasQueryFilter = false;
    OnAgentTypeUpdate.Invoke(old, type);
}

const Engine::NavMeshPath& NavigateAgent::Path() const {
    static const Engine::NavMeshPath empty;
    return m_path ? *m_path : empty;
}

void NavigateAgent::SetDestination(const Vector3& point) {
    if (!m_path) m_path.emplace();
    const Vector3 from = transform()->position();
    if (!Engine::NavMesh::CalculatePath(from, point, QueryFilter(), *m_path)) {
        // When planning to the point itself fails, the nearest mesh point within the radius is
        // tried once.
        Engine::NavMeshHit hit;
        if (Engine::NavMesh::SamplePosition(point, hit, kNearestMeshPointRadius, QueryFilter())) {
            Engine::NavMesh::CalculatePath(from, hit.position, QueryFilter(), *m_path);
        }
    }
    m_hasDestination = true;
    // The requested point is kept, not the sampled one, so a re-plan tries the real goal again.
    m_destinationPosition = point;
    SetPath(*m_path);
}

bool NavigateAgent::SetPath(const Engine::NavMeshPath& path) {
    if (!m_path) m_path.emplace();
    if (&path != &*m_path) *m_path = path;
    CalculateCorners();
    // This holds the next due time, not the last one: planned at 5.0 s with a period of 0.2, it
    // becomes 5.2.
    lastRecalculateTime = Engine::Time::fixedTime() + m_RecalculateTime;
    return true;
}

void NavigateAgent::CalculateCorners() {
    m_cornersCount = m_path->GetCornersNonAlloc(m_corners.data(), static_cast<int>(m_corners.size()));
    // A full buffer may have cut the path short, so it doubles until the corners fit: 25 corners
    // take it from 10 to 20 to 40.
    while (m_cornersCount == static_cast<int>(m_corners.size()) && m_path->cornerCount() > m_cornersCount) {
        m_corners.resize(m_corners.size() * 2);
        m_cornersCount = m_path->GetCornersNonAlloc(m_corners.data(), static_cast<int>(m_corners.size()));
    }
}

// Drops the corner just reached by moving the later ones down over it: A, B, C, D becomes A, C, D
// and C is steered for next. With two corners or fewer nothing is left to steer for, so the path
// is emptied and false returned.
bool NavigateAgent::NextSteeringTarget() {
    if (m_cornersCount >= 3) {
        std::copy(m_corners.begin() + 2, m_corners.begin() + m_cornersCount, m_corners.begin() + 1);
        --m_cornersCount;
        return true;
    }
    if (m_path) m_path->ClearCorners();
    m_cornersCount = 0;
    return false;
}

// A live target outranks the stored point, so a re-plan goes to where the target is now; without a
// destination the agent's own position stands in.
Vector3 NavigateAgent::Destination() const {
    if (!m_hasDestination) return transform()->position();
    if (Engine::Transform* target = m_destinationTarget.Get()) return target->position();
    return m_destinationPosition;
}

void NavigateAgent::Warp(const Vector3& point) { transform()->SetPosition(point); }

int NavigateAgent::GetCornersNonAlloc(std::span<Vector3> results) const {
    const int n = std::min(m_cornersCount, static_cast<int>(results.size()));
    std::copy(m_corners.begin(), m_corners.begin() + n, results.begin());
    return n;
}

bool NavigateAgent::HasPath() const { return m_path.has_value() && m_cornersCount > 1; }

Vector3 NavigateAgent::SteeringTarget() const { return HasPath() ? m_corners[1] : transform()->position(); }

float NavigateAgent::SteeringDistance() {
    m_steeringDistance = Vector3::Distance(transform()->position(), SteeringTarget());
    return m_steeringDistance;
}

// Sums the legs from corner 0, which FixedUpdate keeps at the body; passed corners are already
// gone. No path or an invalid one gives infinity.
float NavigateAgent::RemainingDistance() {
    if (!m_path || m_path->status() == Engine::NavMeshPathStatus::PathInvalid) {
        m_remainingDistance = std::numeric_limits<float>::infinity();
        return m_remainingDistance;
    }
    float sum = 0.0f;
    for (int i = 1; i < m_cornersCount; ++i) sum += Vector3::Distance(m_corners[i - 1], m_corners[i]);
    m_remainingDistance = sum;
    return sum;
}

bool NavigateAgent::HasReachedDestination() {
    // No corners means nothing left to walk, which is also how an agent that never planned gets
    // its first roaming target.
    if (m_cornersCount == 0) return true;
    const float remaining = RemainingDistance();
    if (std::isfinite(remaining) && m_path->status() == Engine::NavMeshPathStatus::PathComplete &&
        remaining <= m_stoppingDistance) {
        return true;
    }
    // A partial path never passes the test above, so it counts as reached only at exactly zero
    // length.
    return remaining == 0.0f;
}

void NavigateAgent::FixedUpdate() {
    if (m_hasDestination && Engine::Time::fixedTime() > lastRecalculateTime) RecalculatePath();
    if (m_cornersCount == 0) return;
    m_corners[0] = transform()->position();
    // At most one corner is passed per step. When the last one goes, the count falls to 0 and the
    // event is not raised again until a new path has corners.
    if (SteeringDistance() < m_stoppingDistance && !NextSteeringTarget()) OnPathWillPass.Invoke();
}

// ---- modes ----

void NavigateAgent::FollowTarget(Engine::Transform* target, float radiusFollow, TargetVelocityFunction velocity) {
    m_destinationTarget = target;
    _targetVelocity = Vector3::zero;
    _targetVelocityFunction = velocity ? std::move(velocity) : TargetVelocityFunction([this] { return GetTargetVelocity(); });
    SetRadiusFollow(radiusFollow);
    if (!gameObject()->activeInHierarchy()) return;
    if (target) {
        m_hasDestination = true;
        CurrentCoroutine().SetCoroutine(Creator(FollowMode), true);
    } else {
        m_hasDestination = false;
        if (CurrentCoroutine().IsCurrent(Creator(FollowMode))) CurrentCoroutine().Stop();
    }
}

void NavigateAgent::SetWalkPath() { CurrentCoroutine().SetCoroutine(Creator(WalkMode), gameObject()->activeInHierarchy()); }

void NavigateAgent::Stop() {
    if (m_currentCoroutine.holder) m_currentCoroutine.holder->Stop();
}

Engine::Routine NavigateAgent::FollowRoutine(bool resumed) {
    // A resumed routine keeps the stopping distance the component was given back when it was enabled.
    if (!resumed) m_stoppingDistance = _radiusFollow;
    Engine::Transform* target = m_destinationTarget.Get();
    if (!target) co_return;  // the target went while the routine was stopped
    Vector3 remembered = target->position();
    for (;;) {
        target = m_destinationTarget.Get();
        if (!target) co_return;
        const Vector3 at = target->position();
        if (Vector3::Distance(at, m_destinationPosition) <= kFollowSameDestination ||
            Vector3::Distance(transform()->position(), at) > m_stoppingDistance) {
            SetDestination(at);
        }
        // Waiting here at least once keeps the outer loop from spinning: the inner loop can break
        // on its first pass when the physics step is as long as the period.
        co_await Engine::NextPhysicsStep();
        float timer = 0.0f;
        for (;;) {
            target = m_destinationTarget.Get();
            if (!target) co_return;
            // Movement over one physics step, not per second: 5 m/s at a step of 0.02 s gives 0.1.
            _targetVelocity = target->position() - remembered;
            remembered = target->position();
            timer += Engine::Time::fixedDeltaTime();
            if (timer >= kFollowCheckPeriod) break;
            co_await Engine::NextPhysicsStep();
        }
    }
}

Engine::Routine NavigateAgent::WalkRoutine(bool) {
    for (;;) {
        // The extra turn serves for one target. When no mesh point is found the old path stays,
        // and if it was already finished the next frame tries again.
        if (HasReachedDestination() || forcedUpdate) {
            angleGausParam = defaultAngleGausParam;
            findTargetByWalk();
            DiractionAngle = 0.0f;
            forcedUpdate = false;
        }
        co_await Engine::NextFrame();
    }
}

// The mean sits on the upper bound, so about half the draws are rejected and targets bunch near
// the far end: for 2 to 10 the deviation is 1, and most fall between 8 and 10.
void NavigateAgent::UpdateDistanceGausParam() {
    distanceGausParam.Deviation = (MaxDistanceWalkTarget - MinDistanceWalkTarget) * 0.125f;
    distanceGausParam.Mean = MaxDistanceWalkTarget;
    distanceGausParam.LeftBord = MinDistanceWalkTarget;
    distanceGausParam.RightBord = MaxDistanceWalkTarget;
}

void NavigateAgent::findTargetByWalk() {
    const float angle = NormalRandom::Range(angleGausParam, 10) + DiractionAngle;
    UpdateDistanceGausParam();
    const float distance = NormalRandom::Range(distanceGausParam, 10);
    // Angles count from the facing: 0 is straight ahead, and pi/2 at distance 4 is local (4, 0,
    // 0). Should all ten distance draws fail, distance is 0 and the candidate is the agent's own
    // position.
    const Vector3 candidate =
        transform()->TransformPoint(Vector3(std::sin(angle) * distance, 0.0f, std::cos(angle) * distance));
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(candidate, hit, MaxDistanceWalkTarget, QueryFilter())) SetDestination(hit.position);
}

// ---- dynamic obstacles ----

bool NavigateAgent::IsCollisionCollider(const Engine::Collider* c) const { return Holds(collisionCollisers, c); }

void NavigateAgent::AddIgnoreCollider(Engine::Collider* collider) {
    if (!collider) return;
    if (!Holds(ignoreColliders, collider)) ignoreColliders.emplace_back(collider);
    // It stays in dynamicColliders, so RemoveIgnoreCollider can make it block again while it is
    // still inside the trigger.
    Erase(collisionCollisers, collider);
}

void NavigateAgent::AddIgnoreColliders(const std::vector<Engine::Collider*>& colliders) {
    for (Engine::Collider* c : colliders) {
        if (c && !c->isTrigger()) AddIgnoreCollider(c);
    }
}

void NavigateAgent::RemoveIgnoreCollider(Engine::Collider* collider) {
    if (!collider) return;
    Erase(ignoreColliders, collider);
    if (Holds(dynamicColliders, collider) && !IsCollisionCollider(collider)) collisionCollisers.emplace_back(collider);
}

void NavigateAgent::RemoveIgnoreColliders(const std::vector<Engine::Collider*>& colliders) {
    for (Engine::Collider* c : colliders) RemoveIgnoreCollider(c);
}

void NavigateAgent::OnTriggerEnter(Engine::Collider& other) {
    if (!enabled() || IgnoreDynamiceObstacle || other.isTrigger() || !LayerIsDynamicObstacle(other.gameObject()->layer())) return;
    if (!Holds(dynamicColliders, &other)) dynamicColliders.emplace_back(&other);
    if (!Holds(ignoreColliders, &other) && !IsCollisionCollider(&other)) collisionCollisers.emplace_back(&other);
}

// Neither enabled nor IgnoreDynamiceObstacle is tested here, so an obstacle recorded earlier is
// removed whatever they have become since.
void NavigateAgent::OnTriggerExit(Engine::Collider& other) {
    if (!LayerIsDynamicObstacle(other.gameObject()->layer())) return;
    Erase(collisionCollisers, &other);
    Erase(dynamicColliders, &other);
}

// An escape starts only when the way to the next corner is blocked. Without a path the direction
// is zero, which counts as free.
void NavigateAgent::OnTriggerStay(Engine::Collider&) {
    if (IsEscaping() || collisionCollisers.empty()) return;
    if (!CheckDiractionIsFree(SteeringTarget() - transform()->position())) {
        CurrentCoroutine().SetCoroutine(Creator(EscapeMode), gameObject()->activeInHierarchy());
    }
}

bool NavigateAgent::CheckDiractionIsFree(const Vector3& direction) {
    if (Engine::Time::time() > collisionBordersUpdateTime) {
        std::erase_if(collisionCollisers, [](const Engine::Ref<Engine::Collider>& r) { return !r.Get(); });
        std::vector<Engine::Collider*> colliders;
        for (const auto& c : collisionCollisers) colliders.push_back(c.Get());
        freeCollisionBorders = ColliderUtility::Inverse(ColliderUtility::GetBorderInfo(colliders, transform()->position()));
        collisionBordersUpdateTime = Engine::Time::time() + Engine::Time::fixedDeltaTime();
    }
    if (direction.sqrMagnitude() == 0.0f) return true;
    const float heading = ColliderUtility::Heading(Vector3::Normalize(Vector3(direction.x, 0.0f, direction.z)));
    const bool free = collisionCollisers.empty() || ColliderUtility::Contains(freeCollisionBorders, heading);
    collisionBordersNotContains = free;
    return free;
}

Engine::Routine NavigateAgent::ObstaclePreventionFunction(bool resumed) {
    // On a resume OnEnable has already reset the distance, so saving it again would lose the true
    // one: a follow radius of 2 would come back as the default 0.1.
    if (!resumed) escapeKeptStoppingDistance = m_stoppingDistance;
    m_stoppingDistance = ObstacleStoppingDistance;
    float timer = 0.0f;
    for (;;) {
        bool reached = false;
        if (!freeCollisionBorders.empty()) {
            const auto& sector = freeCollisionBorders[Engine::Random::Range(0, static_cast<int>(freeCollisionBorders.size()))];
            const float left = sector->Left->AngleNorm, right = sector->Right->AngleNorm;
            // A sector may run across 0 degrees: left 300 and right 40 give 40 + 360 - 300 = 100.
            const float width = right > left ? right - left : right + 360.0f - left;
            const float heading = (left + 0.5f * Engine::Random::Range(0.0f, width)) * Engine::Mathf::Deg2Rad;
            SetDestination(transform()->position() + Vector3(std::cos(heading), 0.0f, std::sin(heading)));
            while (timer < ObstaclePreventionTime && !(reached = HasReachedDestination())) {
                co_await Engine::NextPhysicsStep();
                timer += Engine::Time::fixedDeltaTime();
            }
        } else {
            // Every heading is blocked: wait a leg's time and look again.
            while (timer < ObstaclePreventionTime) {
                co_await Engine::NextPhysicsStep();
                timer += Engine::Time::fixedDeltaTime();
            }
        }
        // Time over the limit counts toward the next leg: 0.21 s leaves 0.01.
        timer = std::max(0.0f, timer - ObstaclePreventionTime);
        co_await Engine::NextPhysicsStep();
        // A collider destroyed inside the trigger would otherwise hold the list non-empty and
        // prolong the escape.
        std::erase_if(dynamicColliders, [](const Engine::Ref<Engine::Collider>& r) { return !r.Get(); });
        if (dynamicColliders.empty() || reached) {
            HandBackFromEscape();
            co_return;
        }
    }
}

// Restores the distance before the next mode starts, since a walk sets none of its own. A live
// target leads back to following, otherwise the agent roams.
void NavigateAgent::HandBackFromEscape() {
    m_stoppingDistance = escapeKeptStoppingDistance;
    const bool active = gameObject()->activeInHierarchy();
    if (m_destinationTarget.Get()) {
        CurrentCoroutine().SetCoroutine(Creator(FollowMode), active);
    } else {
        CurrentCoroutine().SetCoroutine(Creator(WalkMode), active);
    }
}

}  // namespace Vorbek::AI
