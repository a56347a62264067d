/*
 * Keeps one entry per active spawn point and fills it with a pooled car. SectorItemManager drives
 * it through two events: a changed set runs justImagine, an unchanged sector runs
 * refreshExistingList, and both fill points through Place. An entry without a car is tried again
 * on later events, while one holding the placeholder is left alone. The tag tells whether a car is
 * still parked and may go back to its pool.
 */
#include "game/city/world/RoadSideMainManager2.h"

#include "game/city/world/RoadsideCarZ.h"
#include "game/city/world/SectorItemManager.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Game::World {

using Game::World::SectorItemManager;

namespace {
// Marks a car as still belonging to its spawn point. Place sets it, and both Release and the first
// damage, through RoadsideCarZ, take it off.
constexpr const char* kParkedTag = "roadSide";

// The placeholder does not count as empty, which is what stops a taken car from being replaced.
bool Empty(const RoadSideMainManager2::Entry& entry) { return entry.car.Get() == nullptr; }
}  // namespace

Engine::Camera* RoadSideMainManager2::mainCamera() {
    if (!cacheCamera.Get()) cacheCamera = Engine::Camera::main();
    return cacheCamera.Get();
}

// One object serves all the taken points. It never gets the parked tag here, so Release passes
// over it.
Engine::GameObject* RoadSideMainManager2::emptyDummy() {
    if (!m_empty.Get()) m_empty = Engine::GameObject::Create("mEmpty");
    return m_empty.Get();
}

void RoadSideMainManager2::Start() {
    roadsideVD.clear();
    if (!sectorItemManager.Get()) Engine::Log::Error("SIM Missing");
    StartRoutine(StartWait());
}

Engine::Routine RoadSideMainManager2::StartWait() { co_await Engine::WaitSeconds(4.0); }

void RoadSideMainManager2::OnEnable() { Subscribe(true); }
void RoadSideMainManager2::OnDisable() { Subscribe(false); }
void RoadSideMainManager2::OnDestroy() { Subscribe(false); }

// The flag keeps the handlers from being added twice and lets OnDestroy follow OnDisable without a
// second removal. Without a sector manager it stays unchanged, so a later OnEnable can still
// subscribe.
void RoadSideMainManager2::Subscribe(bool on) {
    SectorItemManager* sectors = sectorItemManager.Get();
    if (!sectors || on == subscribed_) return;
    subscribed_ = on;
    const Engine::Delegate<const std::vector<Engine::Ref<Engine::Transform>>&> update(this, &RoadSideMainManager2::justImagine);
    const Engine::Delegate<> same(this, &RoadSideMainManager2::refreshExistingList);
    if (on) {
        sectors->OnSpawnPointsUpdated.Add(update);
        sectors->OnSameSectorUpdate.Add(same);
    } else {
        sectors->OnSpawnPointsUpdated.Remove(update);
        sectors->OnSameSectorUpdate.Remove(same);
    }
}

const RoadSideMainManager2::Entry* RoadSideMainManager2::Find(const Engine::Transform* point) const {
    auto it = std::find_if(roadsideVD.begin(), roadsideVD.end(), [point](const Entry& e) { return e.point.Get() == point; });
    return it == roadsideVD.end() ? nullptr : &*it;
}

// Only the entry changes; the car keeps its tag and place. Were it left in the entry, a car still
// tagged as parked would go back to the pool under the hero once its point became inactive.
void RoadSideMainManager2::removeThisVehicle(Engine::GameObject* vehicleObject) {
    if (!vehicleObject) return;
    for (Entry& entry : roadsideVD) {
        if (entry.car.Get() != vehicleObject) continue;
        entry.car = emptyDummy();
        return;
    }
}

// Drops first, then fills. If A and B are held and the new set is B and C, the car at A is
// released and its entry erased, B keeps its car, and C gets a new entry.
void RoadSideMainManager2::justImagine(const std::vector<Engine::Ref<Engine::Transform>>& points) {
    const auto active = [&points](const Engine::Ref<Engine::Transform>& p) {
        return std::find(points.begin(), points.end(), p) != points.end();
    };
    for (auto it = roadsideVD.begin(); it != roadsideVD.end();) {
        if (active(it->point)) {
            ++it;
            continue;
        }
        Release(it->car.Get());
        // erase returns the next entry, so the iterator only advances by hand when an entry is
        // kept.
        it = roadsideVD.erase(it);
    }
    for (const auto& ref : points) {
        Engine::Transform* point = ref.Get();
        if (!point) continue;
        auto it = std::find_if(roadsideVD.begin(), roadsideVD.end(), [point](const Entry& e) { return e.point.Get() == point; });
        if (it == roadsideVD.end()) {
            // The entry is added even if Place returns null, so that refreshExistingList can find
            // the point and try again.
            roadsideVD.push_back({point, Place(*point)});
        } else if (Empty(*it)) {
            it->car = Place(*point);
        }
    }
}

// Gives a car to points that were in view earlier, once the camera has turned or moved away.
void RoadSideMainManager2::refreshExistingList() {
    for (Entry& entry : roadsideVD) {
        Engine::Transform* point = entry.point.Get();
        if (point && Empty(entry)) entry.car = Place(*point);
    }
}

void RoadSideMainManager2::Release(Engine::GameObject* car) {
    // Only a car that is still parked: one that was damaged is an ordinary vehicle now, and one that went back
    // to its pool may have been handed to someone else since.
    if (!car || !car->CompareTag(kParkedTag)) return;
    // Cleared before the return, so the pooled object is no longer taken for a parked car and a
    // second release stops at the check above.
    car->SetTag("Untagged");
    if (auto* pools = Game::GlobalComponent::PoolManager::TryInstance()) pools->ReturnToPool(car);
}

// True for a point off any edge of the screen, not just behind the camera, where z is negative. On
// a 1920 by 1080 screen, (2000, 500, 30) counts as unseen and (960, 540, 30) as seen. Things
// standing in between are not considered, and without a camera the point counts as unseen.
bool RoadSideMainManager2::IsSpawnPointBehindPlayer(const Engine::Transform& point) {
    Engine::Camera* camera = mainCamera();
    if (!camera) return true;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(point.position());
    return screen.x < 0.0f || screen.z < 0.0f || screen.y < 0.0f || screen.x > static_cast<float>(Engine::Screen::width()) ||
           screen.y > static_cast<float>(Engine::Screen::height());
}

bool RoadSideMainManager2::IsSpawnPointAway(const Engine::Transform& point) {
    Engine::Camera* camera = mainCamera();
    if (!camera) return true;
    return Engine::Vector3::Distance(camera->transform()->position(), point.position()) > HiddenDistance;
}

// Null means "not now", and the caller keeps the entry empty. A point is refused for visibility
// only when it is both on screen and within HiddenDistance: on screen at 50 is refused, on screen
// at 90 or off screen at 10 is accepted.
Engine::GameObject* RoadSideMainManager2::Place(const Engine::Transform& point) {
    if (roadVehicles.empty()) return nullptr;
    if (!IsSpawnPointBehindPlayer(point) && !IsSpawnPointAway(point)) return nullptr;
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!pools) return nullptr;
    const int index = Engine::Random::Range(0, static_cast<int>(roadVehicles.size()));
    Engine::GameObject* car = pools->GetFromPool(roadVehicles[static_cast<std::size_t>(index)].Get(),
                                                 point.position() + Engine::Vector3::up, point.rotation());
    if (!car) return nullptr;
    car->SetTag(kParkedTag);
    // A pooled car may still carry the marker from an earlier placement, so one is added only when
    // absent.
    auto* marker = car->GetComponent<RoadsideCarZ>();
    if (!marker) marker = car->AddComponent<RoadsideCarZ>();
    // Each placement may be untagged by damage once.
    marker->tagChanged = false;
    return car;
}

}  // namespace Game::World
