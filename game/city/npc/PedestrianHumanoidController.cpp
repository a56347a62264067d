/*
 * Leads a pedestrian along the sidewalk graph by keeping a current edge and lane and turning them
 * into the simple controller's MovePoint. The lane comes either from InitPedestrianPath or,
 * failing that, from Init, which picks one near the NPC. From then on a slow routine, driven by
 * FixedUpdate, asks the traffic manager for the next route whenever it finds the NPC not moving. A
 * copied controller takes over the simple controller's state but starts without a lane.
 */
#include "game/city/npc/PedestrianHumanoidController.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/traffic/TrafficManager.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"

#include <utility>

namespace Game::Enemy {

using Game::Traffic::TrafficManager;

// The callback captures this, so it is bound to one object and cannot simply be copied along with
// the countdown.
PedestrianHumanoidController::PedestrianHumanoidController()
    : slowUpdateProc([this] { PedestrianRoutine(); }, RoutinePeriod) {}

// The countdown calls back into its own copy, never the original.
PedestrianHumanoidController::PedestrianHumanoidController(const PedestrianHumanoidController& other)
    : SimpleHumanoidController(other), slowUpdateProc([this] { PedestrianRoutine(); }, RoutinePeriod) {}

void PedestrianHumanoidController::Init(BaseNPC* npc) {
    SimpleHumanoidController::Init(npc);
    // A lane that was assigned beforehand wins over the search for the nearest point.
    if (currentFromPoint || !npc) return;
    TrafficManager* traffic = TrafficManager::TryInstance();
    if (!traffic) return;
    Traffic::RoadPoint* from = traffic->FindClosestPedestrianPoint(npc->transform()->position());
    // No sidewalk in its sector: it stands until the traffic manager gives it a lane.
    if (!from) return;
    currentFromPoint = from;
    // Lanes count from 1: a LineCount of 3 gives 1, 2 or 3, and a LineCount of 0 is raised to 1
    // and gives lane 1.
    currentLine = Engine::Random::Range(0, std::max(from->LineCount, 1)) + 1;
    currentToPoint = TrafficManager::BestDestinationPoint(from);
    RecalcMovePoint();
}

// The points must be cleared, or the next Init would find currentFromPoint set and keep the old
// lane at a new place.
void PedestrianHumanoidController::DeInit() {
    currentFromPoint = nullptr;
    currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
}

void PedestrianHumanoidController::InitPedestrianPath(Traffic::RoadPoint* from, Traffic::RoadPoint* to, int line) {
    currentFromPoint = from;
    currentToPoint = to;
    currentLine = line;
    RecalcMovePoint();
}

// Aims the NPC at the far end of its lane; the computed start is not used. Call it after each
// change of edge or lane, since MovePoint does not follow them by itself.
void PedestrianHumanoidController::RecalcMovePoint() {
    if (TrafficManager* traffic = TrafficManager::TryInstance()) {
        Engine::Vector3 start, end;
        traffic->CalcTargetSidewalkPoint(currentFromPoint, currentToPoint, currentLine, start, end);
        // An edge without an end (a dead slot) keeps the NPC where it is headed.
        if (currentFromPoint && currentToPoint) MovePoint = end;
    }
    stayingTime = 0.0f;
}

void PedestrianHumanoidController::FixedUpdate() {
    if (!IsInited()) return;
    // Called on every physics step, while the routine itself runs at RoutinePeriod, 0.5 s.
    slowUpdateProc.ProceedOnFixedUpdate();
}

void PedestrianHumanoidController::PedestrianRoutine() {
    if (!currentFromPoint) return;
    // Standing still is taken as the end of the lane; there is no distance test here.
    if (!isMoving) {
        TrafficManager::GetNextRoute(currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    stayingTime = isMoving ? 0.0f : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace Game::Enemy
