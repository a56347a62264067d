/*
 * Simulates the navigation agents by mirroring each agent record in a Detour crowd, one crowd per
 * agent type, created on demand once that type has a mesh. Callers' requests mostly set flags and
 * wanted positions. UpdateAgents then brings crowds up to date, places agents, plans paths, steps
 * the crowds and copies the results into the agent states that the getters return. Paths are found
 * directly with the mesh query and written into the crowd agent's corridor, not requested from the
 * crowd. A new mesh generation discards the crowd, so crowd indices and filter slots last only as
 * long as the crowd they came from.
 */
#include "engine/navigation/NavMeshWorld.h"

#include "engine/core/Log.h"
#include "engine/navigation/detail/NavWorldImpl.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

using namespace Detail;

namespace {

// Closer than this to the end of its path an agent has arrived and its path is done. (Steering keeps an
// agent a few centimetres off a wall, so an end point on the mesh border is never reached exactly.)
constexpr float kArriveEpsilon = 0.1f;
// An arrived agent pushed this much beyond its stopping distance walks back.
constexpr float kResumeMargin = 0.1f;
// How far inside its stopping distance a braking agent aims to stand.
constexpr float kStopInside = 0.02f;
// Capacity doubles from here until all agents of the type fit: 33 agents get a crowd of 64, 100
// agents one of 128.
constexpr int kInitialCrowdCapacity = 32;

// Returned by reference for unknown ids, so the getters need no failure path and the reference
// stays valid.
const NavAgentState kNoAgentState{};
const NavAgentParams kNoAgentParams{};

// Area of a polygon as a mask bit, so that it can be tested against an area mask: area 2 gives 4.
// A null or outdated reference gives 0, which matches no mask.
int AreaBitOf(const dtNavMesh& mesh, dtPolyRef ref) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (!ref || dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    return 1 << poly->getArea();
}

}  // namespace

// --- crowd plumbing

const dtCrowdAgent* NavMeshWorld::Impl::CrowdAgent(const AgentRecord& a) const {
    // A negative index means the agent is not in a crowd. Callers must handle null, which also
    // comes back when the type or its crowd is gone.
    if (a.crowdIndex < 0) return nullptr;
    const AgentTypeState* t = Type(a.typeId);
    if (!t || !t->crowd) return nullptr;
    return t->crowd->getAgent(a.crowdIndex);
}

dtCrowdAgent* NavMeshWorld::Impl::EditableCrowdAgent(AgentRecord& a) {
    if (a.crowdIndex < 0) return nullptr;
    AgentTypeState* t = Type(a.typeId);
    if (!t || !t->crowd) return nullptr;
    return t->crowd->getEditableAgent(a.crowdIndex);
}

// Makes the type's crowd match its mesh and agent count. It returns early when the crowd is
// current and large enough; otherwise the crowd is dropped and, if there is a mesh, built again
// with all agents of the type placed anew. Any crowd agent pointer or filter slot taken before
// this call may be invalid after it.
void NavMeshWorld::Impl::EnsureCrowd(int typeId, AgentTypeState& type) {
    const bool haveMesh = type.world && type.world->navMesh();
    int needed = 0;
    for (const auto& [id, a] : agents)
        if (a.typeId == typeId) ++needed;
    // A crowd is bound to the mesh it was initialised with, so a different generation, or no mesh
    // at all, makes it unusable.
    const bool stale = type.crowd && (!haveMesh || type.crowdMeshGeneration != type.world->meshGeneration());
    if (!stale && type.crowd && needed <= type.crowdCapacity) return;
    if (!haveMesh && !type.crowd) return;

    // Start over: every agent of the type is placed again and asks again for its destination.
    for (auto& [id, a] : agents) {
        if (a.typeId != typeId) continue;
        // An agent that was following a path or waiting for one asks again, towards
        // requestedTarget. One that had already arrived has neither flag and stays where it is.
        const bool hadPath = a.state.hasPath || a.destinationRequested;
        a.crowdIndex = -1;
        a.filterSlot = -1;
        // The last simulated position is where the agent is put back, so a rebuild does not return
        // it to its spawn point.
        a.wantedPosition = a.state.position;
        a.placementDirty = true;
        a.state.onMesh = false;
        if (hadPath && a.state.hasDestination) {
            a.destinationRequested = true;
            a.state.pathPending = true;
        }
        a.state.hasPath = false;
    }
    type.crowd.reset();
    // Slots describe filters stored inside the old crowd. AcquireFilter writes a filter into the
    // crowd only when it takes a free slot, so they must all be empty for the new crowd to receive
    // its filters.
    type.filters = {};
    type.crowdCapacity = 0;
    if (!haveMesh) return;

    int capacity = kInitialCrowdCapacity;
    while (capacity < needed) capacity *= 2;
    dtCrowd* crowd = dtAllocCrowd();
    // Detour derives its neighbour grid and placement search from this radius; the lower bound
    // keeps both from shrinking to almost nothing for tiny agent types.
    const float maxRadius = std::max(type.settings.agentRadius, 0.5f);
    if (!crowd || !crowd->init(capacity, maxRadius, type.world->navMesh())) {
        dtFreeCrowd(crowd);
        Log::Error("navigation agents of type {}: crowd could not be created", typeId);
        return;
    }
    // Avoidance qualities low, medium, good, high: more sampling rings and depth each step up.
    static const unsigned char kDivs[4] = {5, 5, 7, 7};
    static const unsigned char kRings[4] = {2, 2, 2, 3};
    static const unsigned char kDepth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        // Set 0 supplies the fields not listed here. The loop overwrites the same four fields for
        // every set, so it does not matter that set 0 was itself changed in the first round.
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = kDivs[i];
        p.adaptiveRings = kRings[i];
        p.adaptiveDepth = kDepth[i];
        crowd->setObstacleAvoidanceParams(i, &p);
    }
    // Crowd, capacity and generation must all be stored before agents are placed: PlaceAgent calls
    // EnsureCrowd again, and only with these three set does that inner call find nothing to do and
    // return.
    type.crowd.reset(crowd);
    type.crowdCapacity = capacity;
    type.crowdMeshGeneration = type.world->meshGeneration();
    for (auto& [id, a] : agents) {
        if (a.typeId != typeId || a.crowdIndex >= 0) continue;
        const bool requested = a.destinationRequested;
        PlaceAgent(id, a);
        // A request survives only for an agent that landed on the mesh; for the others nothing is
        // left pending.
        a.destinationRequested = requested && a.state.onMesh;
        a.state.pathPending = a.destinationRequested;
    }
}

// Finds or fills a filter slot for this mask and these costs and counts the agent as a user.
// Agents with equal mask and costs share a slot, because a Detour crowd has only a fixed number of
// filters. Each call must be paired with one ReleaseFilter.
int NavMeshWorld::Impl::AcquireFilter(AgentTypeState& type, const NavMeshQueryFilter& filter) {
    // Polygon flags in Detour are 16 bits wide, one per area here. The mask for all areas, -1,
    // becomes 0xFFFF.
    const int mask = static_cast<int>(static_cast<unsigned int>(filter.areaMask()) & 0xFFFFu);
    std::array<float, kMaxAreas> costs{};
    // The resolved costs are copied into the slot, so a later change to the world's area costs
    // does not reach it. UpdateAgents acquires filters again when that happens.
    for (int i = 0; i < kMaxAreas; ++i) costs[static_cast<size_t>(i)] = ResolvedCost(filter, i);
    int freeSlot = -1;
    for (int i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i) {
        FilterSlot& s = type.filters[static_cast<size_t>(i)];
        // Slots without users keep their old mask and costs, so the user count has to be checked
        // before the contents mean anything.
        if (s.users > 0 && s.mask == mask && s.costs == costs) {
            ++s.users;
            return i;
        }
        if (s.users == 0 && freeSlot < 0) freeSlot = i;
    }
    if (freeSlot < 0) {
        Log::Warning("navigation agents: more than {} different area masks and costs in one agent type; "
                     "an agent uses another agent's",
                     DT_CROWD_MAX_QUERY_FILTER_TYPE);
        // The shared fallback is counted like a normal use, so the later release stays balanced.
        ++type.filters[0].users;
        return 0;
    }
    FilterSlot& s = type.filters[static_cast<size_t>(freeSlot)];
    s.mask = mask;
    s.costs = costs;
    s.users = 1;
    if (type.crowd) {
        dtQueryFilter* f = type.crowd->getEditableFilter(freeSlot);
        f->setIncludeFlags(static_cast<unsigned short>(mask));
        f->setExcludeFlags(0);
        for (int i = 0; i < kMaxAreas; ++i) f->setAreaCost(i, costs[static_cast<size_t>(i)]);
    }
    return freeSlot;
}

// Only lowers the count; the slot's contents stay until AcquireFilter reuses it. Slot -1, meaning
// no filter, is ignored.
void NavMeshWorld::Impl::ReleaseFilter(AgentTypeState& type, int slot) {
    if (slot < 0 || slot >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return;
    FilterSlot& s = type.filters[static_cast<size_t>(slot)];
    if (s.users > 0) --s.users;
}

// Translates the agent's parameters and its arrived, stopped and speedCap state into crowd
// parameters. It must run after a change to any of these or to filterSlot, since the crowd works
// from its own copy.
void NavMeshWorld::Impl::PushCrowdParams(AgentTypeState& type, AgentRecord& a) {
    if (!type.crowd || a.crowdIndex < 0) return;
    const NavAgentParams& p = a.params;
    dtCrowdAgentParams cp{};
    cp.radius = std::max(0.0f, p.radius);
    cp.height = std::max(0.01f, p.height);
    cp.maxAcceleration = std::max(0.0f, p.acceleration);
    // Arrived and stopped agents stay in the crowd with a top speed of 0, so their corridor is
    // kept and they can go on when the speed returns. Otherwise the braking cap can only lower the
    // configured speed, not raise it.
    cp.maxSpeed = a.arrived || a.state.isStopped ? 0.0f : std::min(std::max(0.0f, p.speed), a.speedCap);
    // Both ranges grow with the agent: radius 0.5 looks 6 units around for neighbours and walls
    // and 15 units ahead for shortcuts.
    cp.collisionQueryRange = cp.radius * 12.0f;
    cp.pathOptimizationRange = cp.radius * 30.0f;
    cp.separationWeight = 2.0f;
    cp.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (p.avoidance != ObstacleAvoidanceType::NoObstacleAvoidance)
        cp.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Qualities 1 to 4 map to the parameter sets 0 to 3 filled in EnsureCrowd. NoObstacleAvoidance
    // would give -1 and is clamped to 0, which has no effect because its avoidance flag is not
    // set.
    cp.obstacleAvoidanceType = static_cast<unsigned char>(std::clamp(static_cast<int>(p.avoidance) - 1, 0, 3));
    cp.queryFilterType = static_cast<unsigned char>(std::max(0, a.filterSlot));
    type.crowd->updateAgentParameters(a.crowdIndex, &cp);
}

// Puts the agent on the mesh point nearest wantedPosition and adds it to the crowd. Returns false,
// with onMesh false, when there is no crowd, no polygon near enough or no room in the crowd.
bool NavMeshWorld::Impl::PlaceAgent(AgentId, AgentRecord& a) {
    // Cleared before the attempt, so a failed placement is not tried again on every update. A
    // crowd rebuild or SetAgentPosition sets it again.
    a.placementDirty = false;
    AgentTypeState* type = Type(a.typeId);
    if (type) EnsureCrowd(a.typeId, *type);
    if (a.crowdIndex >= 0) return true;  // placed while the crowd was recreated
    if (!type || !type->crowd) {
        a.state.onMesh = false;
        a.state.position = a.wantedPosition;
        return false;
    }
    // A slot taken by an earlier attempt that failed is still held, so it is used again instead of
    // being counted twice.
    if (a.filterSlot < 0) a.filterSlot = AcquireFilter(*type, a.params.filter);
    const dtQueryFilter* f = type->crowd->getFilter(a.filterSlot);
    float pos[3], ext[3], nearest[3];
    ToDt(a.wantedPosition, pos);
    SnapExtents(a.typeId, ext);
    dtPolyRef ref = 0;
    if (!FindNearest(type->world->query(), pos, ext, *f, ref, nearest)) {
        a.state.onMesh = false;
        a.state.position = a.wantedPosition;
        return false;
    }
    dtCrowdAgentParams cp{};
    cp.radius = a.params.radius;
    cp.height = a.params.height;
    // These parameters are provisional: addAgent needs a radius and height, while speed, flags and
    // filter follow in PushCrowdParams.
    a.crowdIndex = type->crowd->addAgent(nearest, &cp);
    if (a.crowdIndex < 0) {
        a.state.onMesh = false;
        return false;
    }
    dtCrowdAgent* ag = type->crowd->getEditableAgent(a.crowdIndex);
    // addAgent runs its own polygon search, through filter 0, since cp names no other. Its outcome
    // is replaced by the polygon found with this agent's filter, and the walking state is set in
    // case the crowd's own search found nothing.
    ag->corridor.reset(ref, nearest);
    ag->boundary.reset();
    dtVcopy(ag->npos, nearest);
    ag->state = DT_CROWDAGENT_STATE_WALKING;
    PushCrowdParams(*type, a);
    a.state.onMesh = true;
    a.state.position = FromDt(nearest);
    a.state.steeringTarget = a.state.position;
    a.remainingValid = false;
    return true;
}

// Takes the agent out of the crowd and gives back its filter slot. The record, its position and
// its path flags stay, so callers decide what happens to the path. It looks the crowd up by
// typeId, so it has to run before typeId is changed.
void NavMeshWorld::Impl::RemoveFromCrowd(AgentRecord& a) {
    AgentTypeState* type = Type(a.typeId);
    if (type && type->crowd && a.crowdIndex >= 0) type->crowd->removeAgent(a.crowdIndex);
    if (type) ReleaseFilter(*type, a.filterSlot);
    a.crowdIndex = -1;
    a.filterSlot = -1;
    a.state.onMesh = false;
}

// Drops the path and any pending request. With keepDestination the destination and path status
// remain, which is how an agent that reached its goal still reports a complete path to it.
void NavMeshWorld::Impl::ClearAgentPath(AgentRecord& a, bool keepDestination) {
    AgentTypeState* type = Type(a.typeId);
    if (type && type->crowd && a.crowdIndex >= 0) type->crowd->resetMoveTarget(a.crowdIndex);
    a.state.hasPath = false;
    a.state.pathPending = false;
    a.destinationRequested = false;
    a.remainingValid = false;
    if (!keepDestination) {
        a.state.hasDestination = false;
        a.state.pathStatus = NavMeshPathStatus::PathInvalid;
    }
    // Arrival and braking belong to the old path. Unless they are lifted and sent to the crowd,
    // the agent would start its next path with speed 0 or a low cap.
    if (a.arrived || a.speedCap != std::numeric_limits<float>::infinity()) {
        a.arrived = false;
        a.pushedArrived = false;
        a.speedCap = std::numeric_limits<float>::infinity();
        if (type) PushCrowdParams(*type, a);
    }
}

// Answers a pending destination request at once: finds the polygons from the agent to
// requestedTarget and installs them as the crowd agent's corridor. Without a path the agent's
// target is reset and its status becomes PathInvalid, while hasDestination stays as it was.
void NavMeshWorld::Impl::ComputeAgentPath(AgentTypeState& type, AgentRecord& a) {
    a.destinationRequested = false;
    a.state.pathPending = false;
    dtCrowdAgent* ag = EditableCrowdAgent(a);
    dtNavMeshQuery* q = type.world ? type.world->query() : nullptr;
    if (!ag || !q) {
        a.state.pathStatus = NavMeshPathStatus::PathInvalid;
        return;
    }
    const dtQueryFilter* f = type.crowd->getFilter(a.filterSlot);
    float ext[3], target[3], end[3];
    SnapExtents(a.typeId, ext);
    ToDt(a.requestedTarget, target);
    dtPolyRef startRef = ag->corridor.getFirstPoly();
    // The check uses the agent's filter, so it also fails when the polygon still exists but its
    // area is now excluded.
    if (!startRef || !q->isValidPolyRef(startRef, f)) {
        // Its tile was rebuilt (carving, a changed source) since the crowd last looked: find its polygon again.
        float pos[3], nearest[3];
        dtVcopy(pos, ag->npos);
        startRef = 0;
        if (FindNearest(q, pos, ext, *f, startRef, nearest)) {
            ag->corridor.reset(startRef, nearest);
            dtVcopy(ag->npos, nearest);
        }
    }
    dtPolyRef endRef = 0;
    int n = 0;
    // n stays 0 when either end has no polygon nearby, so these cases and a failed search share
    // the branch below.
    if (startRef && FindNearest(q, target, ext, *f, endRef, end)) {
        q->findPath(startRef, endRef, ag->npos, end, f, polys.data(), &n, static_cast<int>(polys.size()));
    }
    if (n == 0) {
        // No way there: the agent stays, as with an invalid path.
        type.crowd->resetMoveTarget(a.crowdIndex);
        a.state.hasPath = false;
        a.state.pathStatus = NavMeshPathStatus::PathInvalid;
        a.remainingValid = false;
        return;
    }
    // When the target cannot be reached, findPath returns the way to the polygon nearest to it, so
    // the last polygon differs from endRef. The end point is then pulled onto that last polygon,
    // because a corridor's target has to lie on its final polygon.
    const bool partial = polys[static_cast<size_t>(n - 1)] != endRef;
    if (partial) q->closestPointOnPoly(polys[static_cast<size_t>(n - 1)], end, end, nullptr);
    ag->corridor.setCorridor(end, polys.data(), n);
    ag->boundary.reset();
    ag->partial = partial;
    ag->targetRef = endRef;
    dtVcopy(ag->targetPos, end);
    // Marks the target as already resolved, with no queued path request, so that the crowd follows
    // this corridor at its next update instead of planning its own.
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetPathqRef = DT_PATHQ_INVALID;
    a.state.hasPath = true;
    // Replaces the raw target stored by SetAgentDestination with the point the path really ends
    // at. requestedTarget keeps the original for later planning.
    a.state.destination = FromDt(end);
    a.state.pathStatus = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    a.remainingValid = false;
    if (a.arrived || a.speedCap != std::numeric_limits<float>::infinity()) {
        a.arrived = false;
        a.pushedArrived = false;
        a.speedCap = std::numeric_limits<float>::infinity();
        PushCrowdParams(type, a);
    }
}

// Copies the crowd's result into the agent state after a step, then decides on braking and
// arrival. Speed changes made here take effect at the next crowd update.
void NavMeshWorld::Impl::ReadAgentState(AgentTypeState& type, AgentRecord& a, float dt) {
    const dtCrowdAgent* ag = CrowdAgent(a);
    if (!ag) return;
    NavAgentState& s = a.state;
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
        // The mesh changed under it and the crowd found no polygon near: off the mesh until one is there.
        a.wantedPosition = FromDt(ag->npos);
        const bool wanted = s.hasDestination;
        RemoveFromCrowd(a);
        s.hasPath = false;
        s.hasDestination = wanted;
        s.velocity = Vector3::zero;
        s.desiredVelocity = Vector3::zero;
        a.placementDirty = true;
        return;
    }
    s.position = FromDt(ag->npos);
    s.velocity = FromDt(ag->vel);
    // While the crowd replans by itself, the target state is briefly not valid; targetReplan keeps
    // the path from being reported as lost during that time.
    const bool crowdHasPath =
        (ag->targetState == DT_CROWDAGENT_TARGET_VALID || ag->targetReplan) && ag->corridor.getPathCount() > 0;
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) s.pathStatus = NavMeshPathStatus::PathInvalid;
    // Can only clear hasPath. It is set where a path is installed, so a path cleared on arrival
    // does not reappear here.
    s.hasPath = s.hasPath && crowdHasPath;
    a.remainingValid = false;

    // The crowd keeps only the next few corners. The distance to the end is known only when the
    // last of them is the path's end; before that there is neither braking nor an arrival check.
    const bool endInSight = s.hasPath && ag->targetState == DT_CROWDAGENT_TARGET_VALID && ag->ncorners > 0 &&
                            (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
    float cap = std::numeric_limits<float>::infinity();
    if (endInSight) {
        float rem = dtVdist(ag->npos, ag->cornerVerts);
        for (int i = 1; i < ag->ncorners; ++i) rem += dtVdist(&ag->cornerVerts[3 * (i - 1)], &ag->cornerVerts[3 * i]);
        const float stop = a.params.stoppingDistance;
        if (stop > kArriveEpsilon) {
            // Brake along v = sqrt(2 a d) so as to stand still just inside the stopping distance.
            if (!a.arrived && rem <= stop) {
                // Arrival and resuming use different limits so that small pushes do not make the
                // agent flicker between the two. With a stopping distance of 1 it arrives at 1.0
                // and walks again only beyond 1.1.
                a.arrived = true;
            } else if (a.arrived && rem > stop + kResumeMargin) {
                a.arrived = false;
            }
            // With stopping distance 1 and acceleration 8, 1.5 units before the end gives sqrt(16
            // * 0.52), about 2.9. Aiming 0.02 inside the distance leaves some speed at the limit
            // itself, so the agent crosses it instead of creeping towards it.
            if (!a.arrived) cap = std::sqrt(2.0f * std::max(a.params.acceleration, 0.1f) * std::max(0.0f, rem - (stop - kStopInside)));
        } else {
            if (!a.arrived && rem <= kArriveEpsilon) a.arrived = true;
        }
        // At the very end the path is finished, not just paused. An agent held at a larger
        // stopping distance keeps its path so it can walk back when pushed away.
        if (a.arrived && rem <= kArriveEpsilon) ClearAgentPath(a, true);
    }
    (void)dt;
    // pushedArrived is the arrived value the crowd was last given, so parameters are sent only
    // when the cap or that value changes.
    if (cap != a.speedCap || a.arrived != a.pushedArrived) {
        a.speedCap = cap;
        a.pushedArrived = a.arrived;
        PushCrowdParams(type, a);
    }
    // Corners are only refreshed while the crowd follows a path: without one they are stale.
    s.steeringTarget = s.hasPath && ag->ncorners > 0 ? FromDt(ag->cornerVerts) : s.position;
    s.desiredVelocity = a.arrived || s.isStopped || !s.hasPath ? Vector3::zero : FromDt(ag->nvel);
}

// --- public agent calls

NavMeshWorld::AgentId NavMeshWorld::AddAgent(const Vector3& position, const NavAgentParams& params) {
    // The record must be in the map before PlaceAgent, because EnsureCrowd counts the records to
    // size the crowd. The id is valid even if the agent ends up off the mesh; a position that is
    // not finite is replaced by zero.
    const AgentId id = impl_->nextAgent++;
    AgentRecord& a = impl_->agents[id];
    a.params = params;
    a.typeId = params.filter.agentTypeID();
    a.wantedPosition = IsFinite(position) ? position : Vector3::zero;
    a.state.position = a.wantedPosition;
    impl_->PlaceAgent(id, a);
    return id;
}

void NavMeshWorld::RemoveAgent(AgentId id) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end()) return;
    impl_->RemoveFromCrowd(it->second);
    impl_->agents.erase(it);
}

bool NavMeshWorld::HasAgent(AgentId id) const { return impl_->agents.count(id) != 0; }
int NavMeshWorld::AgentCount() const { return static_cast<int>(impl_->agents.size()); }

void NavMeshWorld::SetAgentParams(AgentId id, const NavAgentParams& params) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end()) return;
    AgentRecord& a = it->second;
    const bool typeChanged = params.filter.agentTypeID() != a.typeId;
    const bool filterChanged = !(params.filter == a.params.filter);
    if (typeChanged) {
        // Leaving the old crowd comes first, while typeId still names it. Then the type is
        // switched, the path is dropped, since its polygons belong to another mesh, and the agent
        // is placed in the new type's crowd.
        impl_->RemoveFromCrowd(a);
        a.params = params;
        a.typeId = params.filter.agentTypeID();
        a.wantedPosition = a.state.position;
        impl_->ClearAgentPath(a, false);
        impl_->PlaceAgent(id, a);
        return;
    }
    a.params = params;
    AgentTypeState* type = impl_->Type(a.typeId);
    if (!type) return;
    if (filterChanged && a.crowdIndex >= 0) {
        // Releasing before acquiring lets a sole user get its own slot back even when all slots
        // are taken. The current path is kept; the new filter counts for steering and for the next
        // plan.
        impl_->ReleaseFilter(*type, a.filterSlot);
        a.filterSlot = impl_->AcquireFilter(*type, a.params.filter);
    }
    impl_->PushCrowdParams(*type, a);
}

const NavAgentParams& NavMeshWorld::GetAgentParams(AgentId id) const {
    auto it = impl_->agents.find(id);
    return it == impl_->agents.end() ? kNoAgentParams : it->second.params;
}

// Only records the request, so several calls before the next UpdateAgents cost one search and the
// last target wins. Until then the agent goes on along its old path.
bool NavMeshWorld::SetAgentDestination(AgentId id, const Vector3& target) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end()) return false;
    AgentRecord& a = it->second;
    if (!IsFinite(target)) {
        Log::Warning("navigation agent: destination {} is not a finite point; ignored", target.ToString());
        return false;
    }
    if (!a.state.onMesh) return false;
    a.destinationRequested = true;
    a.requestedTarget = target;
    a.state.pathPending = true;
    a.state.hasDestination = true;
    a.state.destination = target;
    return true;
}

// Follows a path calculated earlier without searching again. The path must come from the same
// agent type and mesh generation, since polygon references mean nothing in another mesh.
bool NavMeshWorld::SetAgentPath(AgentId id, const NavMeshPath& path) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end()) return false;
    AgentRecord& a = it->second;
    AgentTypeState* type = impl_->Type(a.typeId);
    if (!type || !type->crowd || path.status() == NavMeshPathStatus::PathInvalid || path.polygons().empty() ||
        path.corners().empty() || path.agentTypeID() != a.typeId || path.meshGeneration() != meshGeneration(a.typeId))
        return false;
    dtCrowdAgent* ag = impl_->EditableCrowdAgent(a);
    if (!ag) return false;
    dtNavMeshQuery* q = type->world->query();
    const dtQueryFilter* f = type->crowd->getFilter(a.filterSlot);
    const auto& polys = path.polygons();
    const dtPolyRef current = ag->corridor.getFirstPoly();
    auto at = std::find(polys.begin(), polys.end(), current);
    const bool valid = std::all_of(polys.begin(), polys.end(), [&](std::uint32_t r) { return q->isValidPolyRef(r, f); });
    if (at == polys.end() || !valid) {
        // The path does not run through where the agent stands (or the mesh changed): head for its end.
        return SetAgentDestination(id, path.corners().back());
    }
    // Polygons the agent has already passed are cut off, as a corridor must start where the agent
    // stands. On the third of five polygons the offset is 2 and three are installed.
    const int offset = static_cast<int>(at - polys.begin());
    float end[3];
    ToDt(path.corners().back(), end);
    ag->corridor.setCorridor(end, polys.data() + offset, static_cast<int>(polys.size()) - offset);
    ag->boundary.reset();
    ag->partial = path.status() == NavMeshPathStatus::PathPartial;
    ag->targetRef = polys.back();
    dtVcopy(ag->targetPos, end);
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetPathqRef = DT_PATHQ_INVALID;
    a.destinationRequested = false;
    a.state.pathPending = false;
    a.state.hasPath = true;
    a.state.hasDestination = true;
    a.state.destination = path.corners().back();
    // Remembered so that a crowd rebuild or a large SetAgentPosition jump can plan to the same end
    // again.
    a.requestedTarget = a.state.destination;
    a.state.pathStatus = path.status();
    a.remainingValid = false;
    if (a.arrived || a.speedCap != std::numeric_limits<float>::infinity()) {
        a.arrived = false;
        a.pushedArrived = false;
        a.speedCap = std::numeric_limits<float>::infinity();
        impl_->PushCrowdParams(*type, a);
    }
    return true;
}

void NavMeshWorld::ResetAgentPath(AgentId id) {
    auto it = impl_->agents.find(id);
    if (it != impl_->agents.end()) impl_->ClearAgentPath(it->second, false);
}

// Stopping sets the crowd speed to 0 and leaves the path alone, so resuming continues along it.
void NavMeshWorld::SetAgentStopped(AgentId id, bool stopped) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end() || it->second.state.isStopped == stopped) return;
    it->second.state.isStopped = stopped;
    if (AgentTypeState* type = impl_->Type(it->second.typeId)) impl_->PushCrowdParams(*type, it->second);
}

bool NavMeshWorld::WarpAgent(AgentId id, const Vector3& position) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end() || !IsFinite(position)) return false;
    AgentRecord& a = it->second;
    // The path goes even if the move then fails; in that case the agent keeps its old position and
    // the result is false.
    impl_->ClearAgentPath(a, false);
    AgentTypeState* type = impl_->Type(a.typeId);
    if (!type) return false;
    impl_->EnsureCrowd(a.typeId, *type);
    // Not in the crowd, so it is placed there directly, which also takes a filter slot if it has
    // none.
    if (a.crowdIndex < 0) {
        a.wantedPosition = position;
        return impl_->PlaceAgent(id, a);
    }
    dtCrowdAgent* ag = impl_->EditableCrowdAgent(a);
    float pos[3], ext[3], nearest[3];
    ToDt(position, pos);
    impl_->SnapExtents(a.typeId, ext);
    dtPolyRef ref = 0;
    if (!ag || !impl_->FindNearest(type->world->query(), pos, ext, *type->crowd->getFilter(a.filterSlot), ref, nearest))
        return false;
    ag->corridor.reset(ref, nearest);
    ag->boundary.reset();
    dtVcopy(ag->npos, nearest);
    // Without this the agent would carry its old speed into the new place, and the old corners
    // would still be steered towards.
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    ag->ncorners = 0;
    a.wantedPosition = position;
    a.state.position = FromDt(nearest);
    a.state.velocity = Vector3::zero;
    a.state.desiredVelocity = Vector3::zero;
    a.state.steeringTarget = a.state.position;
    return true;
}

// For agents whose body is moved by something else. A small move slides the corridor along the
// surface and keeps the path; a large or failed one places the agent afresh and requests a new
// path. With no mesh nearby it leaves the crowd and is marked for placement.
void NavMeshWorld::SetAgentPosition(AgentId id, const Vector3& position) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end() || !IsFinite(position)) return;
    AgentRecord& a = it->second;
    a.wantedPosition = position;
    AgentTypeState* type = impl_->Type(a.typeId);
    dtCrowdAgent* ag = impl_->EditableCrowdAgent(a);
    if (!type || !ag) {
        a.placementDirty = true;
        a.state.position = position;
        return;
    }
    dtNavMeshQuery* q = type->world->query();
    const dtQueryFilter* f = type->crowd->getFilter(a.filterSlot);
    float pos[3];
    ToDt(position, pos);
    // Height is ignored, so a body hovering above the mesh does not count as a jump. The limit is
    // 2 units up to radius 0.5 and grows beyond that: radius 1 allows 4.
    const float dx = pos[0] - ag->npos[0], dz = pos[2] - ag->npos[2];
    const float jump = std::max(4.0f * a.params.radius, 2.0f);
    if (dx * dx + dz * dz <= jump * jump && ag->corridor.movePosition(pos, q, f)) {
        // The corridor's position is taken, not the requested one, because the slide may have
        // ended at a wall.
        dtVcopy(ag->npos, ag->corridor.getPos());
    } else {
        // Moved too far to slide there along the surface: place it afresh and plan again.
        float ext[3], nearest[3];
        impl_->SnapExtents(a.typeId, ext);
        dtPolyRef ref = 0;
        if (!impl_->FindNearest(q, pos, ext, *f, ref, nearest)) {
            const bool wanted = a.state.hasDestination;
            impl_->RemoveFromCrowd(a);
            a.state.hasPath = false;
            a.state.hasDestination = wanted;
            a.placementDirty = true;
            a.state.position = position;
            return;
        }
        ag->corridor.reset(ref, nearest);
        ag->boundary.reset();
        dtVcopy(ag->npos, nearest);
        if (a.state.hasPath) {
            a.destinationRequested = true;
            a.state.pathPending = true;
        }
    }
    a.state.position = FromDt(ag->npos);
    a.remainingValid = false;
}

// The order matters: crowds first, then placement and paths, then the step, then reading back. A
// destination set before this call is therefore already steered towards in the same step.
void NavMeshWorld::UpdateAgents(float dt) {
    Impl& im = *impl_;
    // Done for all types up front, so the loop below works with crowds that fit the current
    // meshes.
    for (auto& [typeId, type] : im.types) im.EnsureCrowd(typeId, type);
    const bool costsChanged = im.agentCostRevision != im.areaCostRevision;
    im.agentCostRevision = im.areaCostRevision;
    for (auto& [id, a] : im.agents) {
        AgentTypeState* type = im.Type(a.typeId);
        if (!type) continue;
        if (a.crowdIndex < 0 && a.placementDirty) {
            const bool requested = a.destinationRequested;
            im.PlaceAgent(id, a);
            a.destinationRequested = requested;
        }
        if (a.crowdIndex < 0) {
            // An agent that could not be placed has its request answered with PathInvalid;
            // otherwise pathPending would stay true and its remaining distance infinite.
            if (a.destinationRequested) {
                a.destinationRequested = false;
                a.state.pathPending = false;
                a.state.pathStatus = NavMeshPathStatus::PathInvalid;
            }
            continue;
        }
        // Slots hold copies of the area costs, so each agent has to pick a slot with the new ones.
        // This precedes planning so that new paths use them.
        if (costsChanged) {
            im.ReleaseFilter(*type, a.filterSlot);
            a.filterSlot = im.AcquireFilter(*type, a.params.filter);
            im.PushCrowdParams(*type, a);
        }
        if (a.destinationRequested) im.ComputeAgentPath(*type, a);
    }
    // With dt 0 nothing moves, but pending paths are still calculated and the states refreshed.
    if (dt > 0.0f) {
        for (auto& [typeId, type] : im.types)
            if (type.crowd) type.crowd->update(dt, nullptr);
    }
    for (auto& [id, a] : im.agents) {
        AgentTypeState* type = im.Type(a.typeId);
        if (type && a.crowdIndex >= 0) im.ReadAgentState(*type, a, dt);
    }
}

const NavAgentState& NavMeshWorld::GetAgentState(AgentId id) const {
    auto it = impl_->agents.find(id);
    return it == impl_->agents.end() ? kNoAgentState : it->second.state;
}

// Sums the corners from the agent to the end of its corridor. The result is cached until the agent
// moves or its path changes, both of which clear remainingValid. Infinity also stands for a path
// whose length cannot be found.
float NavMeshWorld::GetAgentRemainingDistance(AgentId id) {
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end()) return 0.0f;
    AgentRecord& a = it->second;
    if (a.state.pathPending) return std::numeric_limits<float>::infinity();
    if (!a.state.hasPath) return 0.0f;
    if (a.remainingValid) return a.remaining;
    const dtCrowdAgent* ag = impl_->CrowdAgent(a);
    AgentTypeState* type = impl_->Type(a.typeId);
    if (!ag || !type) return std::numeric_limits<float>::infinity();
    const int n = impl_->StraightPath(type->world->query(), ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                      ag->corridor.getPathCount(), 0);
    if (n == 0) return std::numeric_limits<float>::infinity();
    float d = dtVdist(ag->npos, impl_->straight.data());
    for (int i = 1; i < n; ++i) d += dtVdist(&impl_->straight[3 * (i - 1)], &impl_->straight[3 * i]);
    // A long path is followed through a bounded corridor: add the straight rest beyond it.
    if (!ag->partial && ag->corridor.getLastPoly() != ag->targetRef) {
        float dest[3];
        ToDt(a.state.destination, dest);
        // A straight line is at most as long as the real way, so for long paths this is a lower
        // estimate that becomes exact as the corridor reaches the target.
        d += dtVdist(ag->corridor.getTarget(), dest);
    }
    a.remaining = d;
    a.remainingValid = true;
    return d;
}

// Type and generation are filled in even on failure. With the corridor's polygons, which start at
// the agent's own, they let SetAgentPath accept the result as long as the mesh stays the same.
bool NavMeshWorld::GetAgentPath(AgentId id, NavMeshPath& path) {
    path.ClearCorners();
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end()) return false;
    AgentRecord& a = it->second;
    const dtCrowdAgent* ag = impl_->CrowdAgent(a);
    AgentTypeState* type = impl_->Type(a.typeId);
    path.agentTypeID_ = a.typeId;
    path.meshGeneration_ = meshGeneration(a.typeId);
    if (!ag || !type || !a.state.hasPath) return false;
    const int n = impl_->StraightPath(type->world->query(), ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                      ag->corridor.getPathCount(), 0);
    if (n == 0) return false;
    path.corners_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) path.corners_[static_cast<size_t>(i)] = FromDt(&impl_->straight[3 * i]);
    path.polygons_.assign(ag->corridor.getPath(), ag->corridor.getPath() + ag->corridor.getPathCount());
    path.status_ = a.state.pathStatus;
    return true;
}

bool NavMeshWorld::SampleAgentPath(AgentId id, int areaMask, float maxDistance, NavMeshHit& hit) {
    hit = NavMeshHit{};
    auto it = impl_->agents.find(id);
    if (it == impl_->agents.end() || !std::isfinite(maxDistance)) return false;
    AgentRecord& a = it->second;
    const dtCrowdAgent* ag = impl_->CrowdAgent(a);
    AgentTypeState* type = impl_->Type(a.typeId);
    if (!ag || !type) return false;
    const dtNavMesh& mesh = *type->world->navMesh();
    // Without a path the agent is at its end already, so any positive distance counts as stopped
    // early.
    if (!a.state.hasPath) {
        hit.position = FromDt(ag->npos);
        hit.distance = 0.0f;
        hit.mask = AreaBitOf(mesh, ag->corridor.getFirstPoly());
        hit.hit = maxDistance > 0.0f;
        return hit.hit;
    }
    // Asks for a point at every polygon edge crossed, not only at corners, so that a change of
    // area falls exactly on a point of the list.
    const int n = impl_->StraightPath(type->world->query(), ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(),
                                      ag->corridor.getPathCount(), DT_STRAIGHTPATH_ALL_CROSSINGS);
    if (n == 0) return false;
    const float* pts = impl_->straight.data();
    float travelled = 0.0f;
    int bit = AreaBitOf(mesh, ag->corridor.getFirstPoly());
    for (int i = 0; i < n; ++i) {
        // Each point names the polygon entered there; the end point names none.
        const dtPolyRef ref = impl_->straightRefs[static_cast<size_t>(i)];
        if (ref) bit = AreaBitOf(mesh, ref);
        // The area is tested before the segment is walked, so an agent already standing in an
        // excluded area stops at distance 0. The last point always ends the walk, which keeps the
        // access to point i + 1 below in range.
        if ((bit & areaMask) == 0 || i == n - 1) {
            hit.position = FromDt(&pts[3 * i]);
            hit.distance = travelled;
            hit.mask = bit;
            hit.hit = travelled < maxDistance;
            return hit.hit;
        }
        const float seg = dtVdist(&pts[3 * i], &pts[3 * (i + 1)]);
        // With points at 0, 3 and 7 and maxDistance 5, the second segment passes the limit: (5 -
        // 3) / 4 puts the hit halfway along it, and the result is false. With maxDistance 10 the
        // walk ends at 7 and returns true.
        if (travelled + seg >= maxDistance) {
            float p[3];
            dtVlerp(p, &pts[3 * i], &pts[3 * (i + 1)], seg > 0.0f ? (maxDistance - travelled) / seg : 0.0f);
            hit.position = FromDt(p);
            hit.distance = maxDistance;
            hit.mask = bit;
            hit.hit = false;
            return false;
        }
        travelled += seg;
    }
    return false;
}

}  // namespace Engine
