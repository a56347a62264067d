#pragma once
// The pedestrian controller: walks the NPC along the sidewalk graph one lane after the other, picking the
// next edge at each lane's end and turning back after standing for more than 4 s.
#include "game/city/npc/SimpleHumanoidController.h"
#include "game/foundation/SlowUpdateProc.h"

namespace Game::Traffic {
class RoadPoint;
}

namespace Game::Enemy {

class PedestrianHumanoidController : public SimpleHumanoidController {
    ENGINE_COMPONENT(PedestrianHumanoidController)
public:
    static constexpr float StayTimeout = 4.0f;
    static constexpr float RoutinePeriod = 0.5f;

    PedestrianHumanoidController();
    PedestrianHumanoidController(const PedestrianHumanoidController& other);

    // The simple controller's binding; without a lane yet, the lane of the nearest sidewalk point.
    void Init(BaseNPC* npc) override;
    // Forgets the lane, then the simple controller's unbinding.
    void DeInit() override;
    // Walks lane `line` of the edge from -> to.
    void InitPedestrianPath(Traffic::RoadPoint* from, Traffic::RoadPoint* to, int line);

    Traffic::RoadPoint* CurrentFromPoint() const { return currentFromPoint; }
    Traffic::RoadPoint* CurrentToPoint() const { return currentToPoint; }
    int CurrentLine() const { return currentLine; }
    float StayingTime() const { return stayingTime; }

    void FixedUpdate() override;

private:
    void RecalcMovePoint();
    void PedestrianRoutine();

    GlobalComponent::SlowUpdateProc slowUpdateProc;
    // Points of the traffic manager's sidewalk graph, which lives as long as the scene.
    Traffic::RoadPoint* currentFromPoint = nullptr;
    Traffic::RoadPoint* currentToPoint = nullptr;
    int currentLine = 1;
    float stayingTime = 0.0f;
};

}  // namespace Game::Enemy
