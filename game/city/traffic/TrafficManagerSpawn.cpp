// The traffic manager's spawning: the spawn pass, the vehicle and pedestrian attempts, the police and robot-car
// decisions, clearing, and the race and cheat placements.
#include "game/city/traffic/TrafficManager.h"
#include "game/city/world/FastSpawnArea.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/BaseStatusNPC.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/PedestrianHumanoidController.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/city/traffic/TrafficDriver.h"
#include "game/city/traffic/VehicleDriversWeight.h"
#include "game/combat/powers/CarTransformer.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/SectorManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/WaterSensor.h"
#include "game/missions/Racer.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/TransformerAutopilot.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

using Game::Enemy::BaseStatusNPC;
using Game::Enemy::HumanoidStatusNPC;
using Game::Missions::Racer;

using Game::Character::CharacterController::CarTransformer;

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Traffic {

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::Relations;
using Game::Enemy::BaseNPC;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::SectorManager;
using Game::Vehicle::Autopilot;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::DummyDriver;
using Game::Vehicle::VehicleStatus;

namespace {

// Picks one entry with equal chance and yields null for an empty list. Callers use that null to
// fall through to another vehicle kind. The index stays valid because the integer Range leaves out
// its upper bound: with 3 templates it gives 0, 1 or 2.
GameObject* Draw(const std::vector<Engine::Ref<GameObject>>& templates) {
    if (templates.empty()) return nullptr;
    return templates[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(templates.size())))].Get();
}

// Faction of the NPC's status; none without a status.
Faction FactionOf(const BaseNPC* npc) {
    const BaseStatusNPC* status = npc ? npc->StatusNpc.Get() : nullptr;
    return status ? status->Faction : Faction::NoneFaction;
}

}  // namespace

// Does nothing until awaked is set, so no time is fed to the slow-update timer before then.
void TrafficManager::Update() {
    if (!awaked) return;
    slowUpdateProc.ProceedOnFixedUpdate(Engine::Time::deltaTime());
}

// One pass tries at most one vehicle and one pedestrian, so the city fills gradually instead of
// all at once. The counters rise here by what SpawnTraffic reports, and fall in the before-return
// callbacks registered at spawn time. A spawn function must therefore not raise the counter
// itself.
void TrafficManager::SlowUpdate() {
    // A negative count would make the room below look larger than MaxCountPedestrians, so it is
    // brought back to zero before the comparison.
    if (currentPedestrianCount < 0) currentPedestrianCount = 0;
    if (MaxCountVehicles - currentVehicleCount >= 1)
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints, [this](RoadPoint* p) { return SpawnVehicleAtPoint(p); });
    if (MaxCountPedestrians - currentPedestrianCount >= 1)
        currentPedestrianCount +=
            SpawnTraffic(1, sectorToSidewalkPoints, [this](RoadPoint* p) { return SpawnPedestrtianAtPoint(p); });
    // Runs after the vehicle attempt, so that attempt still sees the cooldown set by the previous
    // pass.
    UpdateTransformerSpawnRate();
}

void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = Game::World::FastSpawnArea::PlayerInArea() ? 1.0f : deffTransformerSpawnTime;
}

// Visits the active sectors from a random start and, in each, its points from a random start,
// wrapping round so that none is tried twice. With 5 sectors and a start of 3 the order is 3, 4,
// 0, 1, 2. Returns how many spawns succeeded, which may be fewer than asked, or zero when spawning
// is switched off or no sector manager exists.
int TrafficManager::SpawnTraffic(int countToSpawn, const SectorPoints& sectorToPoints, const SpawnAtPoint& spawnAtPoint) {
    if (countToSpawn <= 0 || !isAllowedSpawnTraffic) return 0;
    SectorManager* sectors = SectorManager::TryInstance();
    if (!sectors) return 0;
    // This member is a scratch list shared with cheatSpawnPoint and refilled on each use. The
    // spawn callback must not refill it, because the loop below indexes it with a size taken
    // beforehand.
    currentActiveSectors.clear();
    sectors->GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vector3 center = sectors->DynamicWorldCenter();
    const float radius = sectors->DynamicSectorSize();
    const int sectorCount = static_cast<int>(currentActiveSectors.size());
    if (sectorCount == 0) return 0;
    int spawned = 0;
    const int firstSector = Engine::Random::Range(0, sectorCount);
    for (int i = 0; i < sectorCount; ++i) {
        const auto it = sectorToPoints.find(currentActiveSectors[static_cast<std::size_t>((firstSector + i) % sectorCount)]);
        if (it == sectorToPoints.end() || it->second.empty()) continue;
        const std::vector<RoadPoint*>& points = it->second;
        const int pointCount = static_cast<int>(points.size());
        const int firstPoint = Engine::Random::Range(0, pointCount);
        for (int j = 0; j < pointCount; ++j) {
            RoadPoint* point = points[static_cast<std::size_t>((firstPoint + j) % pointCount)];
            // Points within one dynamic sector size of the centre are passed over, so traffic
            // appears at a distance. A point exactly on the radius is skipped too.
            if (Vector3::Distance(point->Point, center) <= radius) continue;
            // The counter moves only when the callback returns true; a refused point just leads to
            // the next one.
            if (spawnAtPoint(point) && ++spawned >= countToSpawn) return spawned;
        }
    }
    return spawned;
}

// Besides answering, this refreshes currStarsCount and maxCopsVehicle, which SpawnVehicleAtPoint
// reads later when it decides whether to start the cooldown. A police car is due when relations
// are bad enough, the cooldown has run out and the limit is not reached.
bool TrafficManager::CheckCopsSpawn() {
    const float v = FactionsManager::HasInstance() ? FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police) : 0.0f;
    // Two points of relation make one star, with the fraction dropped: -5 gives 2.5 and so 2
    // stars, and with CopsPerStar at 2 the limit is 4 cars. The sign is lost here, so good
    // relations also give a star count; the test for -2 or lower below is what keeps police away
    // then.
    currStarsCount = static_cast<int>(std::fabs(v) * 0.5f);
    maxCopsVehicle = CopsPerStar * currStarsCount;
    return v <= -2.0f && Engine::Time::time() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           currentCopsVehicleCount < maxCopsVehicle;
}

int TrafficManager::TransformersMaxCount() const {
    // Without the player's counters (a scene without a profile) he counts as a beginner.
    const int level = Game::Character::PlayerInfoManager::Instance() ? Game::Character::PlayerInfoManager::Level() : 1;
    // The high-level limit is cut to a third up to level 8 and two thirds up to level 16. Integer
    // division rounds down: a limit of 4 gives 1, 2 and 4, while a limit of 2 gives 0, 1 and 2, so
    // beginners then get no robot cars under this limit.
    const int h = TransformersMaxCountOnHighLevel;
    if (level <= 8) return h / 3;
    if (level <= 16) return 2 * h / 3;
    return h;
}

// Gives the world position for a driver, half a unit above the seat, and writes the seat's
// rotation to the out parameter. A vehicle without a traffic seat point uses its own transform.
Vector3 TrafficManager::DriverPlace(DrivableVehicle* vehicle, Engine::Quaternion& rotation) {
    Engine::Transform* seat = vehicle->VehiclePoints.TrafficDriverPosition.Get();
    if (!seat) seat = vehicle->transform();
    rotation = seat->rotation();
    return seat->position() + Vector3::up * 0.5f;
}

// Records the vehicle and ties its bookkeeping to its return to the pool. The callback lowers
// currentVehicleCount by one, so each call must be matched by one increment: SlowUpdate makes it
// for ordinary traffic, SpawnConcreteVehicleForRace for racers. Calling this twice for one spawn
// would count the vehicle out twice.
void TrafficManager::TrackVehicle(DrivableVehicle* vehicle) {
    spawnedVehicle.emplace_back(vehicle);
    // The callback holds a Ref and not a bare this, and gives up if the manager is gone by the
    // time the vehicle is returned.
    PoolManager::Instance().AddBeforeReturnEvent(vehicle->gameObject(), [self = Engine::Ref<TrafficManager>(this)](GameObject* returned) {
        TrafficManager* manager = self.Get();
        if (!manager) return;
        // Entries whose vehicle no longer exists are swept out along with the returned one.
        std::erase_if(manager->spawnedVehicle, [returned](const Engine::Ref<DrivableVehicle>& v) {
            return !v.Get() || v->gameObject() == returned;
        });
        --manager->currentVehicleCount;
    });
}

void TrafficManager::SeatDummyDriver(DrivableVehicle* vehicle, GameObject* vehicleTemplate) {
    PoolManager& pools = PoolManager::Instance();
    Traffic::VehicleDriversWeight* weights = VehicleDriversWeight.Get();
    // The lookup is keyed by the template, not by the pooled copy, which is why callers pass both.
    // Without a weights table or a matching driver the vehicle simply gets no dummy.
    GameObject* driverTemplate = weights ? weights->GetVehicleDriver(vehicleTemplate) : nullptr;
    if (!driverTemplate) return;
    Engine::Transform* car = vehicle->transform();
    GameObject* seated = pools.GetFromPool(driverTemplate, car->position(), car->rotation());
    auto* dummy = seated ? seated->GetComponent<DummyDriver>() : nullptr;
    // The object has already been taken from the pool, so it is handed back before giving up.
    if (!dummy) {
        if (seated) pools.ReturnToPool(seated);
        return;
    }
    // Parenting comes before the return callbacks matter: the one on the vehicle below sends the
    // dummy back only while it is still a child of that vehicle.
    seated->transform()->SetParent(car, true);
    pools.AddBeforeReturnEvent(seated, [](GameObject* returned) {
        if (auto* driver = returned->GetComponent<DummyDriver>()) driver->DeInitDriver();
    });
    pools.AddBeforeReturnEvent(vehicle->gameObject(), [seatedRef = Engine::Ref<GameObject>(seated)](GameObject* returned) {
        GameObject* driver = seatedRef.Get();
        PoolManager* p = PoolManager::TryInstance();
        // A dummy that has been taken out of the car, or is already back in the pool, is left
        // alone. Without the in-use test it could be returned twice.
        if (driver && p && p->IsInUse(driver) && driver->transform()->IsChildOf(returned->transform())) p->ReturnToPool(driver);
    });
    dummy->InitDriver(vehicle);
    // The vehicle takes the side of whoever sits in it. Robot cars get no dummy, so
    // SpawnVehicleAtPoint sets their faction directly.
    if (VehicleStatus* status = vehicle->GetVehicleStatus(); status && dummy->DriverStatus.Get())
        status->Faction = dummy->DriverStatus->Faction;
}

// Makes the driver object go back to the pool together with its vehicle. It is used for traffic
// drivers, chase autopilots and racer autopilots alike, and the driver must be parented to the
// vehicle or the callback will skip it.
void TrafficManager::AddDriverReturn(DrivableVehicle* vehicle, GameObject* driver) {
    PoolManager::Instance().AddBeforeReturnEvent(vehicle->gameObject(), [driverRef = Engine::Ref<GameObject>(driver)](GameObject* returned) {
        auto* car = returned->GetComponent<DrivableVehicle>();
        // The faction given at spawn is cleared when nobody is recorded as the current driver, so
        // the next user of the pooled car does not inherit it. With a CurrentDriver still set, the
        // faction is left as it is.
        if (car && !car->CurrentDriver.Get())
            if (VehicleStatus* status = car->GetVehicleStatus()) status->Faction = Faction::NoneFaction;
        GameObject* d = driverRef.Get();
        PoolManager* p = PoolManager::TryInstance();
        if (d && p && p->IsInUse(d) && d->transform()->IsChildOf(returned->transform())) p->ReturnToPool(d);
    });
}

// Decides the kind of vehicle, finds a free lane, takes vehicle and driver from the pool,
// registers their callbacks and then starts the driver. Returns true only after a full spawn,
// since SlowUpdate adds that result to the vehicle count. The cheap checks on point, destination
// and templates come first, before anything is taken.
bool TrafficManager::SpawnVehicleAtPoint(RoadPoint* point) {
    if (!point || point->linkCount() == 0) return false;
    RoadPoint* destination = BestDestinationPoint(point);
    if (!destination) return false;
    const float now = Engine::Time::time();
    // The kinds are tried in the order robot, police, civilian, each falling through to the next
    // when its conditions fail or its template list is empty. Outside a fast-spawn area a
    // deffTransformerSpawnTime below 1 rules out robots altogether.
    enum class Kind { Civilian, Police, Robot } kind = Kind::Civilian;
    GameObject* vehicleTemplate = nullptr;
    // Remembers whether CheckCopsSpawn has run, so that it is called once per attempt whichever
    // path is taken.
    bool copsDecided = false, cops = false;
    // Inside a fast-spawn area robot cars come whatever the editor's cooldown says.
    if (Game::World::FastSpawnArea::PlayerInArea() ||
        (deffTransformerSpawnTime >= 1.0f && now - lastTransformerSpawnTime > TransformerSpawnCooldown)) {
        cops = CheckCopsSpawn();
        copsDecided = true;
        // The assignment inside the condition is deliberate: when Draw yields null,
        // vehicleTemplate stays null and the block below picks a police or civilian car instead.
        if (currentTransformersCount < TransformersMaxCount() && (vehicleTemplate = Draw(TransformerVehiclesPrefab)))
            kind = Kind::Robot;
    }
    if (!vehicleTemplate) {
        if (!copsDecided) cops = CheckCopsSpawn();
        if (cops && (vehicleTemplate = Draw(CopVehiclesPrefab))) kind = Kind::Police;
        else vehicleTemplate = Draw(VehiclesPrefab);
    }
    // The component is looked for on the template, so an unsuitable one is refused before a copy
    // leaves the pool.
    auto* templateVehicle = vehicleTemplate ? vehicleTemplate->GetComponent<DrivableVehicle>() : nullptr;
    if (!templateVehicle) return false;
    GameObject* driverTemplate = kind == Kind::Police  ? AutopilotPrefab.Get()
                                 : kind == Kind::Robot ? TransformerAutopilotPrefab.Get()
                                                       : TrafficDriverPrefab.Get();
    if (!driverTemplate || point->LineCount < 1) return false;

    // A free lane: a sphere of the vehicle's length around the lane's start touches nothing.
    const Game::Vehicle::VehicleSpecific* specific = templateVehicle->VehicleSpecificPrefab.Get();
    // A template without a specific falls back to a radius of 3 units.
    const float radius = specific ? specific->MaxLength : 3.0f;
    int lane = Engine::Random::Range(0, point->LineCount);
    Vector3 start, end;
    bool free = false;
    // Each lane is tried once from a random start: with 3 lanes and a start of 2 the order is 2,
    // 0, 1. The variable counts from 0 while CalcTargetPoint and the driver's Init take lanes from
    // 1, hence the lane + 1. On success lane is left unchanged, so it still matches start and end.
    for (int tries = 0; tries < point->LineCount && !free; ++tries) {
        CalcTargetPoint(point, destination, lane + 1, start, end);
        // Trigger colliders are ignored, so a trigger zone across the road does not block a lane.
        free = Engine::Physics::OverlapSphere(start, radius, CollisionDetectionLayes, Engine::QueryTriggerInteraction::Ignore).empty();
        if (!free) lane = (lane + 1) % point->LineCount;
    }
    if (!free) return false;

    PoolManager& pools = PoolManager::Instance();
    GameObject* taken = pools.GetFromPool(vehicleTemplate, start, Engine::Quaternion::identity);
    auto* vehicle = taken ? taken->GetComponent<DrivableVehicle>() : nullptr;
    if (!vehicle) return false;
    taken->transform()->SetParent(transform(), true);
    // The vehicle is held at identity rotation while its occupants are placed, and turned along
    // the lane later.
    taken->transform()->SetRotation(Engine::Quaternion::identity);
    VehicleStatus* status = vehicle->GetVehicleStatus();

    Engine::Quaternion seatRotation;
    const Vector3 seat = DriverPlace(vehicle, seatRotation);
    GameObject* driver = pools.GetFromPool(driverTemplate, seat, seatRotation);
    // Nothing has been counted or registered for this vehicle yet, so handing it back is all the
    // undoing needed.
    if (!driver) {
        pools.ReturnToPool(taken);
        return false;
    }
    // This entry lasts only until the pop further down, after which TrackVehicle adds the vehicle
    // again with its callback. Nothing in between may add or remove entries, because pop_back
    // drops whatever is last.
    spawnedVehicle.emplace_back(vehicle);
    switch (kind) {
        case Kind::Police:
            // Raised before the cooldown test near the end of the method, so that test already
            // includes this car.
            ++currentCopsVehicleCount;
            pools.AddBeforeReturnEvent(driver, [](GameObject* returned) {
                if (auto* autopilot = returned->GetComponent<Autopilot>()) OnPoliceAutopilotReturn(*autopilot);
            });
            break;
        case Kind::Civilian:
            pools.AddBeforeReturnEvent(driver, [](GameObject* returned) {
                if (auto* traffic = returned->GetComponent<TrafficDriver>()) traffic->DeInit();
            });
            break;
        case Kind::Robot: {
            auto* car = taken->GetComponent<CarTransformer>();
            GameObject* robot = car ? car->NPCRobotPrefab.Get() : nullptr;
            auto* robotStatus = robot ? robot->GetComponent<HumanoidStatusNPC>() : nullptr;
            // The car is set up with the maximum health found on its robot prefab, for both
            // values, so car and robot form are equally tough. If either status is missing the car
            // keeps its own health.
            if (status && robotStatus) status->Health.Setup(robotStatus->Health.Max, robotStatus->Health.Max);
            ++currentTransformersCount;
            pools.AddBeforeReturnEvent(driver, [](GameObject* returned) {
                // The slot is given up first and does not depend on the returned object having an
                // Autopilot.
                if (TrafficManager* manager = TryInstance()) manager->FreeTransformerVehicleSlot();
                if (auto* autopilot = returned->GetComponent<Autopilot>()) autopilot->DeInit();
            });
            break;
        }
    }
    // The list entry was made above so that a failed driver take leaves nothing behind; its callback now.
    spawnedVehicle.pop_back();
    TrackVehicle(vehicle);
    // Must precede the turn below, so that the driver swings round with the car, and is also what
    // lets the callback from AddDriverReturn recognise the driver as its own.
    driver->transform()->SetParent(taken->transform(), true);
    if (kind != Kind::Robot) SeatDummyDriver(vehicle, vehicleTemplate);
    AddDriverReturn(vehicle, driver);

    // Points the vehicle from the lane's start towards its end, once all occupants are children
    // and turn with it. The drivers are started after this, with the car already facing the right
    // way.
    taken->transform()->SetForward(Vector3::Normalize(end - start));
    switch (kind) {
        case Kind::Robot:
            if (status) status->Faction = Faction::Transformer;
            if (auto* autopilot = driver->GetComponent<Autopilot>()) autopilot->InitChase(vehicle->MainRigidbody());
            // The cooldown starts when the last free slot is filled, not at each spawn. With a
            // limit of 2 the first robot car leaves the time alone and the second stamps it, so a
            // group can arrive on successive passes before the pause.
            if (currentTransformersCount >= TransformersMaxCount()) lastTransformerSpawnTime = now;
            break;
        case Kind::Police:
            if (auto* autopilot = driver->GetComponent<Autopilot>()) autopilot->InitChase(vehicle->MainRigidbody());
            // Same scheme as for robots, measured against the limit CheckCopsSpawn worked out
            // earlier in this attempt.
            if (currentCopsVehicleCount >= maxCopsVehicle) lastCopsSpawnTime = now;
            break;
        case Kind::Civilian:
            if (auto* traffic = driver->GetComponent<TrafficDriver>()) {
                Engine::Transform* seatPoint = vehicle->VehiclePoints.TrafficDriverPosition.Get();
                // The driver gets the same point, destination and 1-based lane that gave the start
                // position; other values would send it off the lane it stands on.
                traffic->Init(vehicle->MainRigidbody(), seatPoint ? seatPoint : taken->transform(), point, destination, lane + 1);
            }
            break;
    }
    Engine::Log::Debug("Traffic spawned vehicle {} at ({:.2f}, {:.2f}, {:.2f})", vehicleTemplate->name(), start.x, start.y, start.z);
    return true;
}

// Works like the vehicle attempt but on sidewalk lanes, with a fixed clearance of 2 units. The
// person comes from the mix of the sector the point lies in, and the result is likewise added to
// the count by SlowUpdate.
bool TrafficManager::SpawnPedestrtianAtPoint(RoadPoint* point) {
    if (!point || point->linkCount() == 0 || point->LineCount < 1) return false;
    RoadPoint* destination = BestDestinationPoint(point);
    if (!destination) return false;
    int lane = Engine::Random::Range(0, point->LineCount);
    Vector3 start, end;
    bool free = false;
    for (int tries = 0; tries < point->LineCount && !free; ++tries) {
        CalcTargetSidewalkPoint(point, destination, lane + 1, start, end);
        // Only whether the number of hits is zero matters here, so the contents of the shared
        // buffer are not read.
        free = Engine::Physics::OverlapSphereNonAlloc(start, 2.0f, arrayForOverlapSphereNonAlloc, CollisionDetectionLayes,
                                                      Engine::QueryTriggerInteraction::Ignore) == 0;
        if (!free) lane = (lane + 1) % point->LineCount;
    }
    if (!free) return false;
    const auto mix = sectorToPedestrianDestribution.find(SectorManager::Instance().GetSector(point->Point));
    // A sector without an entry in the pedestrian mix gets no pedestrians.
    if (mix == sectorToPedestrianDestribution.end()) return false;
    GameObject* pedestrianTemplate = mix->second.GetRandomPrefab();
    if (!pedestrianTemplate || !pedestrianTemplate->GetComponent<BaseNPC>()) return false;

    PoolManager& pools = PoolManager::Instance();
    GameObject* taken = pools.GetFromPool(pedestrianTemplate, start, Engine::Quaternion::identity);
    auto* npc = taken ? taken->GetComponent<BaseNPC>() : nullptr;
    if (!npc) return false;
    spawnedNpcs.emplace_back(npc);
    // Mirrors TrackVehicle: drops the list entry and lowers the count when the pedestrian goes
    // back to the pool, by whatever route that happens.
    pools.AddBeforeReturnEvent(taken, [self = Engine::Ref<TrafficManager>(this)](GameObject* returned) {
        TrafficManager* manager = self.Get();
        if (!manager) return;
        std::erase_if(manager->spawnedNpcs, [returned](const Engine::Ref<BaseNPC>& n) { return !n.Get() || n->gameObject() == returned; });
        --manager->currentPedestrianCount;
    });
    // The body comes from a pool and may have been in water during earlier use, so its sensor is
    // reset before it is put to work.
    if (Game::Character::CharacterController::WaterSensor* water = npc->WaterSensor.Get()) water->Reset();
    taken->transform()->SetParent(transform(), true);
    taken->transform()->SetRotation(Engine::Quaternion::identity);

    // An NPC without a status counts as NoneFaction here, and without a FactionsManager nobody is
    // hostile.
    const bool hostile = FactionsManager::HasInstance() &&
                         FactionsManager::Instance().GetPlayerRelations(FactionOf(npc)) == Relations::Hostile;
    try {
        // Hostile NPCs get the smart controller with the player as target; the rest walk from this
        // point to the destination.
        if (hostile) {
            auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->ChangeController(BaseNPC::NPCControllerType::Smart));
            PlayerInteractionsManager* hub = PlayerInteractionsManager::HasInstance() ? PlayerInteractionsManager::Instance() : nullptr;
            if (smart) {
                smart->AddTarget(hub ? hub->Player() : nullptr, false);
                smart->InitBackToDummyLogic();
            }
        } else {
            auto* walker = dynamic_cast<Game::Enemy::PedestrianHumanoidController*>(npc->ChangeController(BaseNPC::NPCControllerType::Pedestrian));
            // CalmDownCops switches police NPCs back to this type, so it has to name the
            // controller suited to an undisturbed walk.
            npc->QuietControllerType = BaseNPC::NPCControllerType::Pedestrian;
            if (walker) walker->InitPedestrianPath(point, destination, lane + 1);
        }
    } catch (const Engine::Error& error) {
        // A template without the controller it needs: it stands where it was put.
        Engine::Log::Error("{}", error.what());
    }
    Engine::Log::Debug("Traffic spawned pedestrian {} at ({:.2f}, {:.2f}, {:.2f})", pedestrianTemplate->name(), start.x, start.y,
                       start.z);
    // Also reached when changing the controller threw: the NPC is already placed and tracked, so
    // it must still be counted.
    return true;
}

// Switching off also clears the streets. Racers are in the same list and go as well, although the
// flag does not stop SpawnConcreteVehicleForRace from placing new ones.
void TrafficManager::AllowSpawnTraffic(bool value) {
    isAllowedSpawnTraffic = value;
    if (value) return;
    // Works on a copy, because a vehicle going back to the pool erases itself from spawnedVehicle
    // and would upset a loop over the list itself. The NPC list below is copied for the same
    // reason.
    const auto vehicles = spawnedVehicle;
    for (const auto& ref : vehicles)
        if (DrivableVehicle* vehicle = ref.Get()) vehicle->DestroyVehicle();
    const auto npcs = spawnedNpcs;
    PoolManager* pools = PoolManager::TryInstance();
    for (const auto& ref : npcs)
        if (BaseNPC* npc = ref.Get(); npc && pools) pools->ReturnToPool(npc->gameObject());
}

// Sends police NPCs back to their quiet controller, then returns the vehicles driven by an
// autopilot. Both loops run over copies, since returning a vehicle changes the tracked list.
void TrafficManager::CalmDownCops() {
    const auto npcs = spawnedNpcs;
    for (const auto& ref : npcs) {
        BaseNPC* npc = ref.Get();
        if (!npc || FactionOf(npc) != Faction::Police) continue;
        // The catch sits inside the loop, so one NPC that cannot change its controller does not
        // stop the others from calming down.
        try {
            npc->ChangeController(npc->QuietControllerType);
        } catch (const Engine::Error& error) {
            Engine::Log::Error("{}", error.what());
        }
    }
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools) return;
    const auto vehicles = spawnedVehicle;
    for (const auto& ref : vehicles) {
        DrivableVehicle* vehicle = ref.Get();
        // The test is for an Autopilot among the children, not for the police faction, so a racer
        // equipped by AddAutopilotForRacer is returned too. Civilian traffic runs on
        // TrafficDriver.
        if (!vehicle || !vehicle->GetComponentInChildren<Autopilot>(true)) continue;
        pools->ReturnToPool(vehicle->gameObject());
    }
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle* vehicle, TrafficDriver* trafficDriver) {
    (void)trafficDriver;
    if (!vehicle) return;
    // Returning the vehicle is enough: the callbacks registered at spawn update the list and count
    // and send the driver back with it.
    if (PoolManager* pools = PoolManager::TryInstance()) pools->ReturnToPool(vehicle->gameObject());
}

// Restarts the wait for robot cars from now. Inside a fast-spawn area this has no effect, as
// SpawnVehicleAtPoint does not look at the time there.
void TrafficManager::ResetTransformersSpawnTime() { lastTransformerSpawnTime = Engine::Time::time(); }

// One value sets both limits, with the fraction dropped, so 7.9 becomes 7. Lowering it removes
// nothing; spawning just pauses until enough vehicles or pedestrians have gone back.
void TrafficManager::ChangeTrafficDensity(float value) {
    MaxCountVehicles = static_cast<int>(value);
    MaxCountPedestrians = static_cast<int>(value);
}

// --- races and the cheat panel -----------------------------------------------------------------------------------

DrivableVehicle* TrafficManager::SpawnConcreteVehicleForRace(GameObject* drivableVehiclePrefab, const Vector3& bestPoint,
                                                             const std::string& tag, bool withDriver) {
    PoolManager& pools = PoolManager::Instance();
    GameObject* taken = drivableVehiclePrefab ? pools.GetFromPool(drivableVehiclePrefab, bestPoint, Engine::Quaternion::identity) : nullptr;
    auto* vehicle = taken ? taken->GetComponent<DrivableVehicle>() : nullptr;
    if (!vehicle) {
        // The wrong kind of object goes back to the pool, and the caller gets null, as it does for
        // a missing prefab.
        if (taken) pools.ReturnToPool(taken);
        return nullptr;
    }
    taken->SetTag(tag);
    taken->transform()->SetParent(transform(), true);
    taken->transform()->SetRotation(Engine::Quaternion::identity);
    // The spawn pass does not see this vehicle's creation, so it is counted here to balance the
    // decrement in TrackVehicle. Racers thus use up room for traffic: with a limit of 10, four
    // racers leave space for six ordinary cars.
    ++currentVehicleCount;
    TrackVehicle(vehicle);
    if (withDriver) SeatDummyDriver(vehicle, drivableVehiclePrefab);
    return vehicle;
}

void TrafficManager::AddAutopilotForRacer(std::shared_ptr<Racer> racer, std::vector<Engine::Ref<Engine::Transform>> wayPoints,
                                          int rounds) {
    DrivableVehicle* vehicle = racer ? racer->drivableVehicle.Get() : nullptr;
    // Nothing is taken from the pool unless both the racer's vehicle and the autopilot prefab
    // exist.
    if (!vehicle || !RacerAutopilotPrefab.Get()) return;
    PoolManager& pools = PoolManager::Instance();
    Engine::Quaternion rotation;
    const Vector3 place = DriverPlace(vehicle, rotation);
    GameObject* taken = pools.GetFromPool(RacerAutopilotPrefab.Get(), place, rotation);
    auto* autopilot = taken ? taken->GetComponent<Autopilot>() : nullptr;
    if (!autopilot) {
        if (taken) pools.ReturnToPool(taken);
        return;
    }
    taken->transform()->SetParent(vehicle->transform(), true);
    // The racer and way points are moved away here, so neither may be used after this line; the
    // vehicle pointer was fetched earlier for that reason.
    autopilot->InitRace(std::move(wayPoints), std::move(racer), rounds);
    pools.AddBeforeReturnEvent(taken, [](GameObject* returned) {
        if (auto* a = returned->GetComponent<Autopilot>()) a->DeInit();
    });
    // Relies on the parenting above, and sends the autopilot back when the racer's vehicle is
    // returned.
    AddDriverReturn(vehicle, taken);
}

// Looks through the road points of the active sectors for ones near the centre, then for a spot on
// the line between two of them that lies closer than the best point. Without any point the result
// starts from the zero vector.
Vector3 TrafficManager::cheatSpawnPoint() {
    SectorManager& sectors = SectorManager::Instance();
    currentActiveSectors.clear();
    sectors.GetAllActiveSectorsNonAlloc(currentActiveSectors);
    const Vector3 center = sectors.DynamicWorldCenter();
    RoadPoint* best = nullptr;
    RoadPoint* second = nullptr;
    // The bounds are squared distances, so 1000000 means that points 1000 units or more from the
    // centre are not considered. Comparing squares avoids a root for each point.
    float bestBound = 1000000.0f, secondBound = 1000000.0f;
    for (int sector : currentActiveSectors) {
        const auto it = sectorToRoadPoints.find(sector);
        if (it == sectorToRoadPoints.end()) continue;
        for (RoadPoint* point : it->second) {
            const float d = (point->Point - center).sqrMagnitude();
            if (d < bestBound) {
                second = best;
                best = point;
                bestBound = d;
            } else if (d < secondBound && point != best) {
                second = point;
                secondBound = d;
            }
        }
    }
    Vector3 candidate = best ? best->Point : Vector3::zero;
    if (best && second) {
        auto mid = [](const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; };
        const Vector3 b = best->Point, s = second->Point, m = mid(b, s);
        // Seven spots on the line from b to s. If b lies at 0 and s at 8, they are 0, 8, 4, 2, 6,
        // 1 and 3, so the half nearer to b is sampled more finely.
        const Vector3 tries[] = {b, s, m, mid(b, m), mid(m, s), mid(b, mid(b, m)), mid(mid(b, m), m)};
        for (const Vector3& t : tries)
            if ((t - center).sqrMagnitude() < bestBound) candidate = t;
    }
    Engine::NavMeshHit hit;
    const int roads = Engine::NavMesh::GetAreaFromName("Roads");
    // A negative index means there is no area of that name, and must be ruled out before it is
    // used as a shift count. The sample looks for road within 5 units of the centre.
    if (roads >= 0 && Engine::NavMesh::SamplePosition(center, hit, 5.0f, 1 << roads)) {
        Engine::Log::Info("player is on navmesh *****************************");
        PlayerInteractionsManager* hub = PlayerInteractionsManager::HasInstance() ? PlayerInteractionsManager::Instance() : nullptr;
        const Vector3 h = hub && hub->Player() ? hub->Player()->transform()->position() : Vector3::zero;
        // Stops one hundredth short of the candidate, seen from the player: a candidate 100 units
        // away gives a point 99 units away.
        return h + (candidate - h) * 0.99f;
    }
    return candidate;
}

}  // namespace Game::Traffic
