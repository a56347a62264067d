/*
 * Registers the scene's manager, loads the road and sidewalk graphs into tables of points by
 * sector, and computes routes and lane positions over those points. Awake only registers and
 * starts a routine; the real set-up follows in AwakeDeferred, where the graphs must be loaded
 * before the pedestrian mixes are built from them. A route advances edge by edge through
 * GetNextRoute, and CalcLane turns an edge and a lane number into two world positions for both
 * cars and pedestrians. Spawn slots are plain counters, raised by the Take methods and lowered by
 * the Free methods.
 */
#include "game/city/traffic/TrafficManager.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/traffic/CivilianWeightObject.h"
#include "game/city/traffic/VehicleDriversWeight.h"
#include "game/city/traffic/Node.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/RoadMapSerializer.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <optional>

namespace Game::Traffic {

using Engine::Vector3;

namespace {

Engine::Ref<TrafficManager> g_instance;

// Unit vector, or zero below 1e-5.
Vector3 Unit(const Vector3& v) {
    // The zero case reaches LineNormal and CalcLane when two points coincide: the edge then has no
    // direction, so its side offset and crossing shift drop out.
    return Vector3::Normalize(v);
}

}  // namespace

// Copies the settings only. The sector tables hold raw pointers to points that the other manager's
// graphs own, so they start empty here, as do the counters, the spawned lists and the
// registration. A new setting has to be added to this list by hand, or copies silently get its
// default.
TrafficManager::TrafficManager(const TrafficManager& other)
    : Engine::Behaviour(other),
      useRoadPointsList(other.useRoadPointsList),
      roadPointsList(other.roadPointsList),
      usePedestrainPointsList(other.usePedestrainPointsList),
      PedestrainPointsList(other.PedestrainPointsList),
      TrafficPoints(other.TrafficPoints),
      PedistrianPoints(other.PedistrianPoints),
      LinePointUpShift(other.LinePointUpShift),
      RoadLineSize(other.RoadLineSize),
      SideWalkLineSize(other.SideWalkLineSize),
      SerializedMapForVehicle(other.SerializedMapForVehicle),
      SerializedMapForPedestrian(other.SerializedMapForPedestrian),
      CollisionDetectionLayes(other.CollisionDetectionLayes),
      TrafficDriverPrefab(other.TrafficDriverPrefab),
      AutopilotPrefab(other.AutopilotPrefab),
      RacerAutopilotPrefab(other.RacerAutopilotPrefab),
      TransformerAutopilotPrefab(other.TransformerAutopilotPrefab),
      VehiclesPrefab(other.VehiclesPrefab),
      CopVehiclesPrefab(other.CopVehiclesPrefab),
      TransformerVehiclesPrefab(other.TransformerVehiclesPrefab),
      OnlyPlayerVehicles(other.OnlyPlayerVehicles),
      VehicleDriversWeight(other.VehicleDriversWeight),
      MaxCountVehicles(other.MaxCountVehicles),
      MaxCountPedestrians(other.MaxCountPedestrians),
      DebugShowLines(other.DebugShowLines),
      CiviliansWeightPoints(other.CiviliansWeightPoints),
      CopsSpawnCooldown(other.CopsSpawnCooldown),
      CopsPerStar(other.CopsPerStar),
      TransformerSpawnCooldown(other.TransformerSpawnCooldown),
      TransformersMaxCountOnHighLevel(other.TransformersMaxCountOnHighLevel) {}  // a copy loads its own graphs

TrafficManager::~TrafficManager() = default;

TrafficManager& TrafficManager::Instance() {
    TrafficManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("TrafficManager is not initialized");
    return *manager;
}

TrafficManager* TrafficManager::TryInstance() {
    return g_instance.Get();
}

// The first manager alive takes the global reference. A second one stays unregistered but still
// runs its own deferred set-up.
void TrafficManager::Awake() {
    if (!g_instance.Get()) {
        g_instance = this;
        registered_ = true;
    }
    StartRoutine(DeferredSetUp());
}

void TrafficManager::OnDestroy() {
    // Both conditions matter: a manager that never registered, or is no longer the current one,
    // must not clear another's registration.
    if (registered_ && g_instance.Get() == this) g_instance = nullptr;
}

Engine::Routine TrafficManager::DeferredSetUp() {
    co_await Engine::WaitSeconds(0.02f);
    AwakeDeferred();
}

void TrafficManager::AwakeDeferred() {
    // Takes over when the manager that held the reference at Awake has been destroyed in the
    // meantime.
    if (!g_instance.Get()) {
        g_instance = this;
        registered_ = true;
    }
    // Has to come before InitDistribution, which reads sectorToSidewalkPoints. An error raised
    // here also leaves awaked false.
    LoadRoadGraphs();
    slowUpdateProc = GlobalComponent::SlowUpdateProc([this] { SlowUpdate(); }, 1.0f);
    civilianWeightObjects.clear();
    if (Engine::GameObject* markers = CiviliansWeightPoints.Get())
        for (CivilianWeightObject* marker : markers->GetComponentsInChildren<CivilianWeightObject>(true))
            civilianWeightObjects.emplace_back(marker);
    InitDistribution();
    PreInitPrefabs();
    deffTransformerSpawnTime = TransformerSpawnCooldown;
    awaked = true;
    // Integer division rounds down to a multiple of 3, as the setter does: 5 becomes 3, and 2
    // becomes 0.
    TransformersMaxCountOnHighLevel = (TransformersMaxCountOnHighLevel / 3) * 3;
}

// Works in two passes. First each marker gives its mix to its own sector and to the surrounding
// sectors that have sidewalk points; then each sidewalk sector still without a mix gets one
// weighted from the nearest markers by distance. The second pass relies on the first having
// finished, since it skips the sectors already present.
void TrafficManager::InitDistribution() {
    sectorToPedestrianDestribution.clear();
    const GlobalComponent::SectorManager& sectors = GlobalComponent::SectorManager::Instance();
    GlobalComponent::PoolManager* pools = GlobalComponent::PoolManager::TryInstance();
    auto hasSidewalk = [this](int sector) {
        const auto it = sectorToSidewalkPoints.find(sector);
        return it != sectorToSidewalkPoints.end() && !it->second.empty();
    };
    for (const auto& ref : civilianWeightObjects) {
        CivilianWeightObject* marker = ref.Get();
        if (!marker) continue;
        const int s = sectors.GetSector(marker->transform()->position());
        // Does nothing when the sector already has a mix, so the first of two markers in one
        // sector sets it.
        sectorToPedestrianDestribution.try_emplace(s, marker->Distribution);
        for (const PrefabDistribution::Chance& chance : marker->Distribution.Chances) {
            Engine::GameObject* prefab = chance.Prefab.Get();
            if (!prefab || !prefab->GetComponent<Game::Enemy::BaseNPC>()) {
                // An unsuitable prefab is only reported and gets no pool; the mix copied above
                // still lists it.
                Engine::Log::Error("Weight object '{}' contains not suitable prefab = {}", marker->name(),
                                   prefab ? prefab->name() : std::string("None"));
            } else if (pools) {
                pools->InitPoolingPrefab(prefab, 2);
            }
        }
        for (int n : sectors.GetAroundSectors(s)) {
            if (!hasSidewalk(n)) continue;
            const auto it = sectorToPedestrianDestribution.find(n);
            if (it != sectorToPedestrianDestribution.end()) {
                // Markers are folded in one at a time, each averaged with the mix reached so far,
                // not all together at the end.
                it->second = PrefabDistribution::AverageDistribution({&it->second, &marker->Distribution});
            } else {
                sectorToPedestrianDestribution.emplace(n, marker->Distribution);
            }
        }
    }
    for (const auto& [k, points] : sectorToSidewalkPoints) {
        if (points.empty() || sectorToPedestrianDestribution.contains(k)) continue;
        std::vector<float> all;
        for (const auto& ref : civilianWeightObjects)
            if (CivilianWeightObject* marker = ref.Get())
                all.push_back(sectors.DistanceInSectors(k, sectors.GetSector(marker->transform()->position())));
        float limit = Engine::Mathf::Infinity;
        // The third smallest distance is the limit, and ties with it pass: distances 3, 1, 3, 2
        // sort to 1, 2, 3, 3, so the limit is 3 and all four markers count. With one or two
        // markers the limit stays infinite and none is left out.
        if (all.size() > 2) {
            std::vector<float> sorted = all;
            std::sort(sorted.begin(), sorted.end());
            limit = sorted[2];
        }
        // In marker order: the mix, and every seeded draw from it, must not follow where the markers live.
        std::vector<PrefabDistribution::Distance> nearest;
        // Counts live markers only, matching how the distances were collected; advancing it for a
        // dead marker would pair the rest with the wrong distances.
        std::size_t i = 0;
        for (const auto& ref : civilianWeightObjects) {
            CivilianWeightObject* marker = ref.Get();
            if (!marker) continue;
            if (all[i] <= limit) nearest.emplace_back(&marker->Distribution, all[i]);
            ++i;
        }
        PrefabDistribution mix = PrefabDistribution::AverageDistanceDistribution(nearest);
        if (DebugShowLines) Engine::Log::Info("Sector #{}\n{}", k, mix.GetStatusForLog());
        sectorToPedestrianDestribution.emplace(k, std::move(mix));
    }
}

void TrafficManager::PreInitPrefabs() { StartRoutine(PreInitPrefabsRoutine()); }

// Gathers templates in stages (pedestrians and their controllers, seated drivers, vehicle parts),
// then fills the pools one template at a time. The waits spread the work over many frames: 4.5 s
// of fixed pauses, plus 0.3 s for each pedestrian entry, suitable driver entry, vehicle and pooled
// template. References are read again after each wait because their objects may be gone by then.
Engine::Routine TrafficManager::PreInitPrefabsRoutine() {
    using Engine::GameObject;
    co_await Engine::WaitSeconds(0.5f);
    const std::vector<Engine::Ref<GameObject>> drivers = {TrafficDriverPrefab, AutopilotPrefab, TransformerAutopilotPrefab};
    co_await Engine::WaitSeconds(1.0f);
    std::vector<Engine::Ref<GameObject>> listed;
    // Ignores null and repeats, so the callers below can pass optional links unchecked and a
    // controller shared by several NPCs is listed once.
    auto list = [&listed](GameObject* prefab) {
        if (!prefab) return;
        for (const auto& ref : listed)
            if (ref.Get() == prefab) return;
        listed.emplace_back(prefab);
    };
    // Copies of the marker lists: the scene may change while the routine waits.
    std::vector<Engine::Ref<GameObject>> pedestrians;
    if (GameObject* markers = CiviliansWeightPoints.Get())
        for (CivilianWeightObject* marker : markers->GetComponentsInChildren<CivilianWeightObject>(true))
            for (const auto& chance : marker->Distribution.Chances) pedestrians.push_back(chance.Prefab);
    for (const auto& ref : pedestrians) {
        GameObject* prefab = ref.Get();
        if (auto* npc = prefab ? prefab->GetComponent<Game::Enemy::BaseNPC>() : nullptr) {
            list(prefab);
            // Controllers built into the template come with its copies; only separate templates get pools.
            for (const auto& link : npc->Controllers)
                if (auto* controller = link.Controller.Get(); controller && !controller->transform()->IsChildOf(prefab->transform()))
                    list(controller->gameObject());
        }
        co_await Engine::WaitSeconds(0.3f);
    }
    co_await Engine::WaitSeconds(1.0f);
    std::vector<Engine::Ref<GameObject>> dummies;
    if (Traffic::VehicleDriversWeight* weights = VehicleDriversWeight.Get()) {
        for (const auto& entry : weights->VehicleDistributions)
            for (const auto& chance : entry.Distribution.Chances) dummies.push_back(chance.Prefab);
    }
    for (const auto& ref : dummies) {
        GameObject* prefab = ref.Get();
        if (auto* dummy = prefab ? prefab->GetComponent<Game::Vehicle::DummyDriver>() : nullptr) {
            list(prefab);
            list(dummy->DriverModel.Get());
            list(dummy->DriverNPC.Get());
            co_await Engine::WaitSeconds(0.3f);
        }
    }
    co_await Engine::WaitSeconds(1.0f);
    std::vector<Engine::Ref<GameObject>> vehicles;
    for (const auto* group : {&VehiclesPrefab, &CopVehiclesPrefab, &TransformerVehiclesPrefab, &OnlyPlayerVehicles})
        vehicles.insert(vehicles.end(), group->begin(), group->end());
    for (const auto& ref : vehicles) {
        if (auto* vehicle = ref.Get() ? ref->GetComponent<Game::Vehicle::DrivableVehicle>() : nullptr) {
            if (auto* specific = vehicle->VehicleSpecificPrefab.Get()) list(specific->gameObject());
            list(vehicle->VehicleControllerPrefab.Get());
            if (auto* status = vehicle->GetComponentInChildren<Game::Vehicle::VehicleStatus>(true)) list(status->DestroyReplace.Get());
        }
        co_await Engine::WaitSeconds(0.3f);
    }
    co_await Engine::WaitSeconds(1.0f);
    std::vector<Engine::Ref<GameObject>> pooled = drivers;
    pooled.insert(pooled.end(), vehicles.begin(), vehicles.end());
    pooled.insert(pooled.end(), listed.begin(), listed.end());
    for (const auto& ref : pooled) {
        // Looked up on each turn, as the pool manager may disappear during the waits.
        GlobalComponent::PoolManager* pools = GlobalComponent::PoolManager::TryInstance();
        if (GameObject* prefab = ref.Get(); prefab && pools) pools->InitPoolingPrefab(prefab, 5);
        co_await Engine::WaitSeconds(0.3f);
    }
}

void TrafficManager::LoadRoadGraphs() {
    LoadGraph(useRoadPointsList, roadPointsList, SerializedMapForVehicle, "SerializedMapForVehicle", roadGraph_,
              sectorToRoadPoints);
    LoadGraph(usePedestrainPointsList, PedestrainPointsList, SerializedMapForPedestrian, "SerializedMapForPedestrian",
              sidewalkGraph_, sectorToSidewalkPoints);
}

// Fills one table from the scene list or from a text resource. The table is emptied first because
// its pointers refer to points of the graph that is about to be replaced; if reading raises an
// error, the table is therefore left empty. With a scene list the graph itself is not touched. The
// field name serves only the error message.
void TrafficManager::LoadGraph(bool useList, const std::vector<RoadPoint*>& list, const std::string& resource,
                               const char* field, RoadGraph& graph, SectorPoints& table) {
    table.clear();
    if (useList) {
        AddPoints(list, table);
        return;
    }
    std::optional<std::string> text;
    if (!resource.empty()) text = Engine::Resources::TryLoadText(resource);
    if (!text) {
        // That graph stays empty, so nothing of its kind spawns.
        Engine::Log::Error("Missing {}", field);
        graph = RoadGraph();
        return;
    }
    // The graph must be in its final place before its points are filed, since the table keeps
    // pointers to them.
    graph = RoadMapSerializer::Read(*text, resource);
    AddPoints(graph.Points, table);
}

void TrafficManager::AddPoints(const std::vector<RoadPoint*>& points, SectorPoints& sectorToPoint) {
    const GlobalComponent::SectorManager& sectors = GlobalComponent::SectorManager::Instance();
    for (RoadPoint* point : points) {
        if (!point) continue;
        sectorToPoint[sectors.GetSector(point->Point)].push_back(point);
    }
}

// The vector is horizontal and perpendicular to the edge. At a point with two links it is
// perpendicular to the average of the incoming and outgoing directions, so the lanes of both edges
// meet there. The radius is the length of the difference of those directions, at least 1: a
// straight road gives 0 and so 1, a right angle about 1.41, which keeps the lane width through the
// corner.
Vector3 TrafficManager::LineNormal(const RoadPoint* normalPoint, const RoadPoint* oppositePoint, float& turnRadius) {
    turnRadius = 1.0f;
    if (!normalPoint || !oppositePoint) return Vector3::zero;
    const Vector3 a = Unit(normalPoint->Point - oppositePoint->Point);
    if (normalPoint->linkCount() == 2) {
        const RoadPoint* other = normalPoint->LinkTarget(0) == oppositePoint ? normalPoint->LinkTarget(1)
                                                                             : normalPoint->LinkTarget(0);
        // A plain road point whose second slot leads nowhere counts as straight.
        if (other) {
            const Vector3 b = Unit(other->Point - normalPoint->Point);
            turnRadius = std::max(1.0f, (a - b).magnitude());
            return Vector3::Cross(Unit(a + b), Vector3::up);
        }
    }
    return Vector3::Cross(a, Vector3::up);
}

// CalcLane subtracts this at the end of an edge and adds it at the start, so lanes stop short of a
// crossing and begin beyond it.
Vector3 TrafficManager::CrossRoadShift(const RoadPoint* atPoint, const Vector3& lineDirection, float shiftValue) {
    if (!atPoint || atPoint->linkCount() <= 2) return Vector3::zero;
    return lineDirection * (shiftValue * static_cast<float>(atPoint->LineCount));
}

float TrafficManager::CalculateSpacerLineWidth(const RoadPoint* firsPoint, const RoadPoint* secondPoint) {
    if (!firsPoint || !secondPoint) return 0.0f;
    const RoadLink* there = firsPoint->FindLinkTo(secondPoint);
    const RoadLink* back = secondPoint->FindLinkTo(firsPoint);
    // Spacers 1 and 2 give 1.5, whichever point is passed first, so both directions keep the same
    // distance from the middle.
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) * 0.5f;
    if (there) return there->SpacerLineWidth;
    if (back) return back->SpacerLineWidth;
    return 0.0f;
}

// Offsets both ends sideways from the line between the points. On a straight edge with width 3 and
// spacer 1, lane 1 runs at 0.5 x 3 + 1 = 2.5 from the middle and lane 2 at 1.5 x 3 + 1 = 5.5. The
// way back uses the opposite side: an edge along +z has its lanes at +x, the reverse edge at -x.
void TrafficManager::CalcLane(const RoadPoint* from, const RoadPoint* to, int line, float width, float crossShift,
                              float lift, Vector3& startLine, Vector3& endLine) const {
    if (!from || !to) {
        startLine = Vector3::zero;
        endLine = Vector3::zero;
        return;
    }
    const float k = static_cast<float>(line) - 0.5f;
    const Vector3 dir = Unit(to->Point - from->Point);
    const Vector3 shiftTo = CrossRoadShift(to, dir, crossShift);
    const Vector3 shiftFrom = CrossRoadShift(from, dir, crossShift);
    float rTo = 1.0f, rFrom = 1.0f;
    const Vector3 nTo = LineNormal(to, from, rTo);
    const Vector3 nFrom = LineNormal(from, to, rFrom);
    const float s = CalculateSpacerLineWidth(from, to);
    // The signs of the two normals differ because LineNormal measures from the opposite point: on
    // a straight edge nFrom is -nTo, so subtracting one and adding the other puts both ends on the
    // same side.
    endLine = to->Point - shiftTo - nTo * (rTo * k * width + s) + Vector3::up * lift;
    startLine = from->Point + shiftFrom + nFrom * (rFrom * k * width + s) + Vector3::up * lift;
}

void TrafficManager::CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vector3& startLine,
                                     Vector3& endLine) const {
    // The crossing shift is two lane widths per lane: with width 3 and a LineCount of 2, a lane
    // ends 12 before the crossing point.
    CalcLane(from, to, line, RoadLineSize, 2.0f * RoadLineSize, LinePointUpShift, startLine, endLine);
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line,
                                             Vector3& startLine, Vector3& endLine) const {
    CalcLane(from, to, line, SideWalkLineSize, SideWalkLineSize, 0.0f, startLine, endLine);
}

// Picks a random link of the point just reached and shifts the edge one step on. The arguments are
// written only once a target is certain, so an early return leaves the route as it was.
void TrafficManager::GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line) {
    if (!to) return;
    const int count = to->linkCount();
    if (count == 0) return;
    int a = Engine::Random::Range(0, count);
    RoadPoint* target = to->LinkTarget(a);
    if (!target) return;
    if (target == from) {
        // A U-turn: the next slot instead, once (at a dead end that is the U-turn again).
        a = (a + 1) % count;
        target = to->LinkTarget(a);
        if (!target) return;
    }
    from = to;
    to = target;
    // Here from is already the point just reached. A lane is drawn anew when the road widens or
    // after a crossing or dead end; otherwise the current lane is kept, and only lowered when the
    // road narrows, such as lane 3 to 2 on entering a two-lane stretch.
    if (from->LineCount < to->LineCount || from->linkCount() != 2) {
        line = Engine::Random::Range(1, to->LineCount + 1);
    } else if (line > to->LineCount) {
        line = to->LineCount;
    }
}

RoadPoint* TrafficManager::BestDestinationPoint(const RoadPoint* point) {
    if (!point || point->linkCount() == 0) return nullptr;
    if (point->linkCount() < 2) return point->LinkTarget(0);
    return point->LinkTarget(Engine::Random::Range(0, point->linkCount()));
}

// Only the sector of the position is searched, so a closer point just across a sector border is
// not considered.
RoadPoint* TrafficManager::FindClosestPedestrianPoint(const Vector3& pos) const {
    const int sector = GlobalComponent::SectorManager::Instance().GetSector(pos);
    const auto it = sectorToSidewalkPoints.find(sector);
    if (it == sectorToSidewalkPoints.end()) return nullptr;
    RoadPoint* best = nullptr;
    float bestDistance = 0.0f;
    for (RoadPoint* point : it->second) {
        const float d = Vector3::Distance(point->Point, pos);
        if (!best || d < bestDistance) {
            best = point;
            bestDistance = d;
        }
    }
    return best;
}

void TrafficManager::ProblemFixer() {
    for (Node* node : GetComponentsInChildren<Node>(true)) {
        // Appends to the NodeLinks already there, so a second run adds the same links again.
        for (const Engine::Ref<Node>& link : node->Links) node->NodeLinks.emplace_back(link.Get(), 0.0f);
    }
}

// The count rises even without an NPC, while the list takes real ones only. The return callback
// trims just the list; the count goes down separately through FreePedestrianSlot.
void TrafficManager::TakePedestrianSlot(Game::Enemy::BaseNPC* npc) {
    ++currentPedestrianCount;
    if (!npc) return;
    spawnedNpcs.emplace_back(npc);
    if (auto* pools = GlobalComponent::PoolManager::TryInstance()) {
        // Holds a reference instead of this, because the NPC may return to its pool after the
        // manager is gone.
        pools->AddBeforeReturnEvent(npc->gameObject(), [self = Engine::Ref<TrafficManager>(this)](Engine::GameObject* returned) {
            TrafficManager* manager = self.Get();
            if (!manager) return;
            std::erase_if(manager->spawnedNpcs, [returned](const Engine::Ref<Game::Enemy::BaseNPC>& npc) {
                return !npc.Get() || npc->gameObject() == returned;
            });
        });
    }
}

void TrafficManager::FreePedestrianSlot() {
    if (currentPedestrianCount > 0) --currentPedestrianCount;
}

void TrafficManager::FreeCopVehicleSlot() {
    if (currentCopsVehicleCount > 0) --currentCopsVehicleCount;
}

void TrafficManager::FreeTransformerVehicleSlot() {
    if (currentTransformersCount > 0) --currentTransformersCount;
}

// Neither branch runs for a killed driver, whether or not he had got out. A driver who left alive
// keeps the slot taken, and his kill event is switched instead.
void TrafficManager::OnPoliceAutopilotReturn(Game::Vehicle::Autopilot& autopilot) {
    if (!autopilot.DriverWasKilled && !autopilot.DriverExit) {
        // TryInstance, as Instance would raise an error if the car returns when no manager is
        // left.
        if (TrafficManager* manager = TryInstance()) manager->FreeCopVehicleSlot();
    } else if (autopilot.DriverExit && !autopilot.DriverWasKilled) {
        autopilot.ChangeDropedCopKillEvent();
    }
    autopilot.DeInit();
}

void TrafficManager::AddTrafficDriverForVehicle(Game::Vehicle::DrivableVehicle* vehicle) {
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    auto* sectors = GlobalComponent::SectorManager::TryInstance();
    // Everything needed is checked before a driver is taken from the pool, so the early returns
    // have nothing to give back.
    if (!vehicle || !pools || !sectors || !TrafficDriverPrefab.Get()) return;
    const auto it = sectorToRoadPoints.find(sectors->GetSector(vehicle->transform()->position()));
    if (it == sectorToRoadPoints.end() || it->second.empty()) return;
    RoadPoint* from = it->second[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(it->second.size())))];
    Engine::Transform* seat = vehicle->VehiclePoints.TrafficDriverPosition.Get();
    if (!seat) seat = vehicle->transform();
    Engine::GameObject* driver =
        pools->GetFromPool(TrafficDriverPrefab.Get(), seat->position() + Vector3::up * 0.5f, seat->rotation());
    auto* traffic = driver ? driver->GetComponent<TrafficDriver>() : nullptr;
    if (!traffic) {
        // A template without a TrafficDriver is of no use here, so its copy goes straight back
        // instead of staying checked out.
        if (driver) pools->ReturnToPool(driver);
        return;
    }
    pools->AddBeforeReturnEvent(driver, [](Engine::GameObject* returned) {
        if (auto* d = returned->GetComponent<TrafficDriver>()) d->DeInit();
    });
    // The return callbacks are in place before the driver is attached and started.
    AddDriverReturn(vehicle, driver);
    driver->transform()->SetParent(vehicle->transform(), true);
    traffic->Init(vehicle->MainRigidbody(), seat, from, BestDestinationPoint(from), 1);
}

}  // namespace Game::Traffic
