#include "game/city/traffic/TrafficManager.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/traffic/Node.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/RoadMapSerializer.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"

#include <algorithm>
#include <optional>

namespace Game::Traffic {

using Engine::Vector3;

namespace {

Engine::Ref<TrafficManager> g_instance;

// Unit vector, or zero below 1e-5.
Vector3 Unit(const Vector3& v) {
    return Vector3::Normalize(v);
}

}  // namespace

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
      TrafficDriverPrefab(other.TrafficDriverPrefab) {}  // a copy loads its own graphs

TrafficManager::~TrafficManager() = default;

TrafficManager& TrafficManager::Instance() {
    TrafficManager* manager = g_instance.Get();
    if (!manager) throw Engine::Error("TrafficManager is not initialized");
    return *manager;
}

TrafficManager* TrafficManager::TryInstance() {
    return g_instance.Get();
}

void TrafficManager::Awake() {
    if (!g_instance.Get()) {
        g_instance = this;
        registered_ = true;
    }
    StartRoutine(DeferredSetUp());
}

void TrafficManager::OnDestroy() {
    if (registered_ && g_instance.Get() == this) g_instance = nullptr;
}

Engine::Routine TrafficManager::DeferredSetUp() {
    co_await Engine::WaitSeconds(0.02f);
    AwakeDeferred();
}

void TrafficManager::AwakeDeferred() {
    if (!g_instance.Get()) {
        g_instance = this;
        registered_ = true;
    }
    LoadRoadGraphs();
    awaked = true;
}

void TrafficManager::LoadRoadGraphs() {
    LoadGraph(useRoadPointsList, roadPointsList, SerializedMapForVehicle, "SerializedMapForVehicle", roadGraph_,
              sectorToRoadPoints);
    LoadGraph(usePedestrainPointsList, PedestrainPointsList, SerializedMapForPedestrian, "SerializedMapForPedestrian",
              sidewalkGraph_, sectorToSidewalkPoints);
}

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

Vector3 TrafficManager::CrossRoadShift(const RoadPoint* atPoint, const Vector3& lineDirection, float shiftValue) {
    if (!atPoint || atPoint->linkCount() <= 2) return Vector3::zero;
    return lineDirection * (shiftValue * static_cast<float>(atPoint->LineCount));
}

float TrafficManager::CalculateSpacerLineWidth(const RoadPoint* firsPoint, const RoadPoint* secondPoint) {
    if (!firsPoint || !secondPoint) return 0.0f;
    const RoadLink* there = firsPoint->FindLinkTo(secondPoint);
    const RoadLink* back = secondPoint->FindLinkTo(firsPoint);
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) * 0.5f;
    if (there) return there->SpacerLineWidth;
    if (back) return back->SpacerLineWidth;
    return 0.0f;
}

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
    endLine = to->Point - shiftTo - nTo * (rTo * k * width + s) + Vector3::up * lift;
    startLine = from->Point + shiftFrom + nFrom * (rFrom * k * width + s) + Vector3::up * lift;
}

void TrafficManager::CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vector3& startLine,
                                     Vector3& endLine) const {
    CalcLane(from, to, line, RoadLineSize, 2.0f * RoadLineSize, LinePointUpShift, startLine, endLine);
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line,
                                             Vector3& startLine, Vector3& endLine) const {
    CalcLane(from, to, line, SideWalkLineSize, SideWalkLineSize, 0.0f, startLine, endLine);
}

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
        for (const Engine::Ref<Node>& link : node->Links) node->NodeLinks.emplace_back(link.Get(), 0.0f);
    }
}

void TrafficManager::TakePedestrianSlot(Game::Enemy::BaseNPC* npc) {
    ++pedestrianCount_;
    if (!npc) return;
    spawnedNpcs_.emplace_back(npc);
    if (auto* pools = GlobalComponent::PoolManager::TryInstance()) {
        pools->AddBeforeReturnEvent(npc->gameObject(), [self = Engine::Ref<TrafficManager>(this)](Engine::GameObject* returned) {
            TrafficManager* manager = self.Get();
            if (!manager) return;
            std::erase_if(manager->spawnedNpcs_, [returned](const Engine::Ref<Game::Enemy::BaseNPC>& npc) {
                return !npc.Get() || npc->gameObject() == returned;
            });
        });
    }
}

void TrafficManager::FreePedestrianSlot() {
    if (pedestrianCount_ > 0) --pedestrianCount_;
}

void TrafficManager::FreeCopVehicleSlot() {
    if (copVehicleCount_ > 0) --copVehicleCount_;
}

void TrafficManager::FreeTransformerVehicleSlot() {
    if (transformerVehicleCount_ > 0) --transformerVehicleCount_;
}

void TrafficManager::OnPoliceAutopilotReturn(Game::Vehicle::Autopilot& autopilot) {
    if (!autopilot.DriverWasKilled && !autopilot.DriverExit) {
        if (TrafficManager* manager = TryInstance()) manager->FreeCopVehicleSlot();
    } else if (autopilot.DriverExit && !autopilot.DriverWasKilled) {
        autopilot.ChangeDropedCopKillEvent();
    }
    autopilot.DeInit();
}

void TrafficManager::AddTrafficDriverForVehicle(Game::Vehicle::DrivableVehicle* vehicle) {
    auto* pools = GlobalComponent::PoolManager::TryInstance();
    auto* sectors = GlobalComponent::SectorManager::TryInstance();
    if (!vehicle || !pools || !sectors || !TrafficDriverPrefab.Get()) return;
    const auto it = sectorToRoadPoints.find(sectors->GetSector(vehicle->transform()->position()));
    if (it == sectorToRoadPoints.end() || it->second.empty()) return;
    Engine::GameObject* driver = pools->GetFromPool(TrafficDriverPrefab.Get(), vehicle->transform()->position(),
                                                    vehicle->transform()->rotation());
    if (driver) driver->transform()->SetParent(vehicle->transform(), true);
}

}  // namespace Game::Traffic
