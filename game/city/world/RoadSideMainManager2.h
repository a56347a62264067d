#pragma once
// The parked roadside cars: one entry per active spawn point with the car placed there. When the active set
// changes, the cars of points that left it go back to the pools and new points get a random car, but only
// where the player cannot see it appear (off screen, or more than 80 m from the camera). A car the hero takes
// leaves its point occupied (by the shared placeholder) while the point stays active.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace Engine {
class Camera;
}
namespace Game::World {
class SectorItemManager;
}  // namespace Game::World

namespace Game::World {
class RoadSideMainManager2 : public Engine::Behaviour {
    ENGINE_COMPONENT(RoadSideMainManager2)
public:
    struct Entry {
        Engine::Ref<Engine::Transform> point;
        // The placed car, nothing (not placed yet), or the placeholder.
        Engine::Ref<Engine::GameObject> car;
    };

    // Beyond this many metres from the camera a point counts as unseen.
    static constexpr float HiddenDistance = 80.0f;

    std::vector<Engine::Ref<Engine::GameObject>> roadVehicles;
    Engine::Ref<Game::World::SectorItemManager> sectorItemManager;
    // In the order the points were added.
    std::vector<Entry> roadsideVD;
    Engine::Ref<Engine::Camera> cacheCamera;
    Engine::Ref<Engine::GameObject> m_empty;

    // The main camera, fetched again when the cached one is gone.
    Engine::Camera* mainCamera();
    // The placeholder "mEmpty", made on first need (and again when it is gone).
    Engine::GameObject* emptyDummy();
    // The hero took this vehicle: its point keeps the placeholder. Nothing when no entry holds it.
    void removeThisVehicle(Engine::GameObject* vehicleObject);
    // The active set changed: cars of points that left it go back, new points are filled.
    void justImagine(const std::vector<Engine::Ref<Engine::Transform>>& points);
    // Same sector: empty points are tried again.
    void refreshExistingList();
    bool IsSpawnPointBehindPlayer(const Engine::Transform& point);
    bool IsSpawnPointAway(const Engine::Transform& point);
    // The entry of that point, or null.
    const Entry* Find(const Engine::Transform* point) const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // A car at the point when it is hidden from the player, else nothing.
    Engine::GameObject* Place(const Engine::Transform& point);
    void Release(Engine::GameObject* car);
    void Subscribe(bool on);
    Engine::Routine StartWait();
    bool subscribed_ = false;
};

}  // namespace Game::World
