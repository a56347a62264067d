#pragma once
// The gameplay scene's owner of city traffic: the two graphs it loads from the road-map texts, the points
// filed by streaming sector, the lane and route geometry that cars, the spawner and pedestrians ask for, the
// templates and pedestrian mixes, and the spawn pass that keeps cars and pedestrians around the viewer within
// their caps (counted back through the pools' return callbacks).
#include "game/city/traffic/PrefabDistribution.h"
#include "game/city/traffic/RoadGraph.h"
#include "game/foundation/SlowUpdateProc.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Collider;
}
namespace Game::Enemy {
class BaseNPC;
}
namespace Game::Vehicle {
class Autopilot;
class DrivableVehicle;
}
namespace Game::Missions {
class Racer;
}  // namespace Game::Missions

namespace Game::Traffic {

class CivilianWeightObject;
class TrafficDriver;
class VehicleDriversWeight;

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

    // Layers whose colliders make a spawn spot occupied.
    int CollisionDetectionLayes = 0;

    // Templates: drivers, autopilots and vehicles (each vehicle template carries a DrivableVehicle).
    Engine::Ref<Engine::GameObject> TrafficDriverPrefab;
    Engine::Ref<Engine::GameObject> AutopilotPrefab;
    Engine::Ref<Engine::GameObject> RacerAutopilotPrefab;
    Engine::Ref<Engine::GameObject> TransformerAutopilotPrefab;
    std::vector<Engine::Ref<Engine::GameObject>> VehiclesPrefab;
    std::vector<Engine::Ref<Engine::GameObject>> CopVehiclesPrefab;
    std::vector<Engine::Ref<Engine::GameObject>> TransformerVehiclesPrefab;
    // Never spawned by traffic; their pools are filled at start.
    std::vector<Engine::Ref<Engine::GameObject>> OnlyPlayerVehicles;
    Engine::Ref<Traffic::VehicleDriversWeight> VehicleDriversWeight;

    // Caps of live traffic vehicles and pedestrians (the quality settings overwrite them).
    int MaxCountVehicles = 10;
    int MaxCountPedestrians = 10;
    bool DebugShowLines = false;
    // Parent of the placed CivilianWeightObject markers.
    Engine::Ref<Engine::GameObject> CiviliansWeightPoints;
    float CopsSpawnCooldown = 1.0f;
    int CopsPerStar = 1;
    float TransformerSpawnCooldown = 60.0f;
    int TransformersMaxCountOnHighLevel = 3;

    // Live state of the spawning.
    int currentVehicleCount = 0;
    int currentCopsVehicleCount = 0;
    int maxCopsVehicle = 0;
    int currStarsCount = 0;
    float lastTransformerSpawnTime = 0.0f;
    float lastCopsSpawnTime = 0.0f;
    float deffTransformerSpawnTime = 0.0f;
    int currentTransformersCount = 0;
    int currentPedestrianCount = 0;
    GlobalComponent::SlowUpdateProc slowUpdateProc;

    SectorPoints sectorToRoadPoints;
    SectorPoints sectorToSidewalkPoints;
    std::map<int, PrefabDistribution> sectorToPedestrianDestribution;
    std::vector<Engine::Ref<CivilianWeightObject>> civilianWeightObjects;
    std::vector<int> currentActiveSectors;
    std::vector<Engine::Ref<Game::Vehicle::DrivableVehicle>> spawnedVehicle;
    bool awaked = false;  // the deferred set-up has finished
    bool isAllowedSpawnTraffic = true;

    TrafficManager() = default;
    TrafficManager(const TrafficManager& other);
    ~TrafficManager() override;

    // Raises "TrafficManager is not initialized" when the scene has none.
    static TrafficManager& Instance();
    static TrafficManager* TryInstance();

    void Awake() override;
    void OnDestroy() override;

    void Update() override;

    // The deferred set-up, 0.02 s after creation: loads and files both graphs (vehicle graph first), makes the
    // spawn countdown, builds the pedestrian mixes and starts filling the pools.
    void AwakeDeferred();
    // The pedestrian mix of every sector with sidewalk points, from the weight markers.
    void InitDistribution();
    // Starts the pool-filling routine again.
    void PreInitPrefabs();

    // The spawn pass, every 1 s: at most one vehicle and one pedestrian.
    void SlowUpdate();
    using SpawnAtPoint = std::function<bool(RoadPoint*)>;
    // Tries points of the active sectors (outside the viewer's surroundings) until countToSpawn objects are
    // spawned or every point was tried; the number spawned.
    int SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, const SpawnAtPoint& spawnAtPoint);
    bool SpawnVehicleAtPoint(RoadPoint* point);
    bool SpawnPedestrtianAtPoint(RoadPoint* point);
    // Whether the next vehicle is a police car (and the wanted stars of the player's police relation).
    bool CheckCopsSpawn();
    // The robot-car cap by the player's level; setting stores a multiple of 3.
    int TransformersMaxCount() const;
    void SetTransformersMaxCount(int value) { TransformersMaxCountOnHighLevel = (value / 3) * 3; }
    void UpdateTransformerSpawnRate();

    // Switches spawning; off also clears every spawned vehicle and pedestrian.
    void AllowSpawnTraffic(bool value);
    // Police NPCs go quiet and every car with an autopilot goes back to its pool.
    void CalmDownCops();
    // A traffic car that left the active area goes back to its pool.
    void TrafficVehicleOutOfRange(Game::Vehicle::DrivableVehicle* vehicle, TrafficDriver* trafficDriver);
    void ResetTransformersSpawnTime();
    void ChangeTrafficDensity(float value);

    // Races: a vehicle placed and counted like traffic (tag "Racer" or "PlayerRacer"), optionally with a seated
    // NPC driver; the race autopilot of a racer.
    Game::Vehicle::DrivableVehicle* SpawnConcreteVehicleForRace(Engine::GameObject* drivableVehiclePrefab,
                                                               const Engine::Vector3& bestPoint, const std::string& tag,
                                                               bool withDriver);
    void AddAutopilotForRacer(std::shared_ptr<Game::Missions::Racer> racer,
                              std::vector<Engine::Ref<Engine::Transform>> wayPoints, int rounds);
    // Near the camera on the road graph: where a cheat vehicle appears.
    Engine::Vector3 cheatSpawnPoint();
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
    int PedestrianCount() const { return currentPedestrianCount; }
    const std::vector<Engine::Ref<Game::Enemy::BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }
    void TakeCopVehicleSlot() { ++currentCopsVehicleCount; }
    void FreeCopVehicleSlot();
    int CopVehicleCount() const { return currentCopsVehicleCount; }
    void TakeTransformerVehicleSlot() { ++currentTransformersCount; }
    void FreeTransformerVehicleSlot();
    int TransformerVehicleCount() const { return currentTransformersCount; }
    // What runs when a police car's autopilot goes back to its pool: the car is counted off here unless its
    // driver got out (his NPC or his death does it then), and the autopilot is taken apart.
    static void OnPoliceAutopilotReturn(Game::Vehicle::Autopilot& autopilot);

    // Turns a car that finished its autopilot task into traffic: a pooled traffic driver heading for the lane
    // of a random road point of its sector; nothing without a template or road points in its sector.
    void AddTrafficDriverForVehicle(Game::Vehicle::DrivableVehicle* vehicle);

    // Editor: converts the older form of the edges of every Node under this manager: one NodeLink with spacer 0
    // per entry of its Links.
    void ProblemFixer();

    // The loaded graphs (they own the points of the tables).
    const RoadGraph& roadGraph() const { return roadGraph_; }
    const RoadGraph& sidewalkGraph() const { return sidewalkGraph_; }

    std::vector<Engine::Ref<Game::Enemy::BaseNPC>> spawnedNpcs;

private:
    Engine::Routine DeferredSetUp();
    Engine::Routine PreInitPrefabsRoutine();
    // The seated NPC driver of a police, civilian or race car, with its return callbacks.
    void SeatDummyDriver(Game::Vehicle::DrivableVehicle* vehicle, Engine::GameObject* vehicleTemplate);
    // On the vehicle's return: no driver, no faction; the driver object goes back when still aboard.
    void AddDriverReturn(Game::Vehicle::DrivableVehicle* vehicle, Engine::GameObject* driver);
    // Joins spawnedVehicle and the count, with the return callback that undoes both.
    void TrackVehicle(Game::Vehicle::DrivableVehicle* vehicle);
    static Engine::Vector3 DriverPlace(Game::Vehicle::DrivableVehicle* vehicle, Engine::Quaternion& rotation);
    void LoadGraph(bool useList, const std::vector<RoadPoint*>& list, const std::string& resource, const char* field,
                   RoadGraph& graph, SectorPoints& table);
    void CalcLane(const RoadPoint* from, const RoadPoint* to, int line, float width, float crossShift, float lift,
                  Engine::Vector3& startLine, Engine::Vector3& endLine) const;

    std::array<Engine::Collider*, 1> arrayForOverlapSphereNonAlloc{};
    RoadGraph roadGraph_;
    RoadGraph sidewalkGraph_;
    bool registered_ = false;  // this one is the scene's manager
};

}  // namespace Game::Traffic
