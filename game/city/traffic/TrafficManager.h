#pragma once
// The gameplay scene's owner of city traffic. This file holds its road-graph share: the two graphs it loads
// from the road-map texts, the points filed by streaming sector, and the lane and route geometry that cars,
// the spawner and pedestrians ask for, and the counts of pedestrians, police and robot cars in play that
// the spawner keeps under its limits. Spawning, pools and the rest of its set-up come with the traffic work.
#include "game/city/traffic/RoadGraph.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"

#include <map>
#include <string>
#include <vector>

namespace Game::Enemy {
class BaseNPC;
}
namespace Game::Vehicle {
class Autopilot;
class DrivableVehicle;
}

namespace Game::Traffic {

class TrafficManager : public Engine::Behaviour {
    ENGINE_COMPONENT(TrafficManager)
public:
    using SectorPoints = std::map<int, std::vector<RoadPoint*>>;

    // Graph sources: scene-placed point lists instead of the texts when set.
    bool useRoadPointsList = false;
    std::vector<RoadPoint*> roadPointsList;
    bool usePedestrainPointsList = false;
    std::vector<RoadPoint*> PedestrainPointsList;
    Engine::Ref<Engine::GameObject> TrafficPoints;
    Engine::Ref<Engine::GameObject> PedistrianPoints;
    float LinePointUpShift = 0.5f;     // height added to car lane points
    static inline float NodesMaxDistance = 50.0f;  // the longest edge the baking keeps
    float RoadLineSize = 3.0f;         // width of a car lane
    float SideWalkLineSize = 0.3f;     // width of a pedestrian lane
    // Names of the two text resources; an empty name means none is set.
    std::string SerializedMapForVehicle = "SerializedMapForVehicle";
    std::string SerializedMapForPedestrian = "SerializedMapForPedestrian";

    // Template of the traffic driver given to vehicles that go on with the traffic.
    Engine::Ref<Engine::GameObject> TrafficDriverPrefab;

    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    bool awaked = false;  // the deferred set-up has finished

    TrafficManager() = default;
    TrafficManager(const TrafficManager& other);
    ~TrafficManager() override;

    // Raises "TrafficManager is not initialized" when the scene has none.
    static TrafficManager& Instance();
    static TrafficManager* TryInstance();

    void Awake() override;
    void OnDestroy() override;

    // The deferred set-up, 0.02 s after creation: loads and files both graphs (vehicle graph first).
    void AwakeDeferred();
    // Loading and filing only. A text that is not a road-point array raises RoadMapError (naming the resource
    // and the position), which ends the deferred set-up.
    void LoadRoadGraphs();

    // Files each point under the sector of its Point, in array order (-1 outside the grid). Empty entries are
    // skipped.
    static void AddPoints(const std::vector<RoadPoint*>& points, SectorPoints& sectorToPoint);

    // Start and end of car lane `line` (1-based) on the edge from -> to. Both zero when either end is absent.
    void CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Engine::Vector3& startLine,
                         Engine::Vector3& endLine) const;
    // The same for a pedestrian lane: narrower lanes, a crossing shift of one lane per lane count, no lift.
    void CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line, Engine::Vector3& startLine,
                                 Engine::Vector3& endLine) const;
    // Moves a walker or driver that reached `to` on to its next edge and lane. An empty link slot (or a link
    // without a target) changes nothing; so does a point without links.
    static void GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line);
    // The far end of a random edge of point (link 0 with fewer than two links); nullptr without links.
    static RoadPoint* BestDestinationPoint(const RoadPoint* point);
    // Nearest sidewalk point in the sector of pos (first in list order on a tie), or nullptr.
    RoadPoint* FindClosestPedestrianPoint(const Engine::Vector3& pos) const;

    // Side vector at normalPoint for the edge between oppositePoint and it; turnRadius widens lanes at bends.
    static Engine::Vector3 LineNormal(const RoadPoint* normalPoint, const RoadPoint* oppositePoint, float& turnRadius);
    // At a crossing (more than two links): lineDirection x shiftValue x the point's LineCount; else zero.
    static Engine::Vector3 CrossRoadShift(const RoadPoint* atPoint, const Engine::Vector3& lineDirection, float shiftValue);
    // Median half-width between two points: the mean of both directions' spacers, or the one that exists.
    static float CalculateSpacerLineWidth(const RoadPoint* firsPoint, const RoadPoint* secondPoint);

    // The counts the spawner keeps under its limits. Taking a pedestrian slot tracks the NPC until it returns
    // to its pool; freeing one never takes a count below zero.
    void TakePedestrianSlot(Game::Enemy::BaseNPC* npc);
    void FreePedestrianSlot();
    int PedestrianCount() const { return pedestrianCount_; }
    const std::vector<Engine::Ref<Game::Enemy::BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs_; }
    void TakeCopVehicleSlot() { ++copVehicleCount_; }
    void FreeCopVehicleSlot();
    int CopVehicleCount() const { return copVehicleCount_; }
    void TakeTransformerVehicleSlot() { ++transformerVehicleCount_; }
    void FreeTransformerVehicleSlot();
    int TransformerVehicleCount() const { return transformerVehicleCount_; }
    // What runs when a police car's autopilot goes back to its pool: the car is counted off here unless its
    // driver got out (his NPC or his death does it then), and the autopilot is taken apart.
    static void OnPoliceAutopilotReturn(Game::Vehicle::Autopilot& autopilot);

    // Gives a vehicle a pooled traffic driver; nothing without a template or road points in its sector.
    void AddTrafficDriverForVehicle(Game::Vehicle::DrivableVehicle* vehicle);

    // Editor: converts the older form of the edges of every Node under this manager: one NodeLink with spacer 0
    // per entry of its Links.
    void ProblemFixer();

    // The loaded graphs (they own the points of the tables).
    const RoadGraph& roadGraph() const { return roadGraph_; }
    const RoadGraph& sidewalkGraph() const { return sidewalkGraph_; }

private:
    Engine::Routine DeferredSetUp();
    void LoadGraph(bool useList, const std::vector<RoadPoint*>& list, const std::string& resource, const char* field,
                   RoadGraph& graph, SectorPoints& table);
    void CalcLane(const RoadPoint* from, const RoadPoint* to, int line, float width, float crossShift, float lift,
                  Engine::Vector3& startLine, Engine::Vector3& endLine) const;

    int pedestrianCount_ = 0;
    int copVehicleCount_ = 0;
    int transformerVehicleCount_ = 0;
    std::vector<Engine::Ref<Game::Enemy::BaseNPC>> spawnedNpcs_;
    RoadGraph roadGraph_;
    RoadGraph sidewalkGraph_;
    bool registered_ = false;  // this one is the scene's manager
};

}  // namespace Game::Traffic
