#pragma once
// Sorts the roadside spawn points into square sectors and, each time the player crosses into another sector,
// works out the points near him (the active set) and hands it to its listeners; between changes it tells
// them the player is still in the same sector. The work of a change is spread over frames.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"

#include <map>
#include <utility>
#include <vector>

namespace Game::World {

class SectorItemManager : public Engine::Behaviour {
    ENGINE_COMPONENT(SectorItemManager)
public:
    using SectorKey = std::pair<int, int>;  // (x, z) in sectors
    using SpawnPoints = std::vector<Engine::Ref<Engine::Transform>>;

    // Seconds of the cycle's pieces: the wait before a check, and the pauses that spread a change over frames.
    static constexpr float StartDelay = 3.0f;
    static constexpr float CheckWait = 2.25f;
    static constexpr float StepWait = 0.1f;

    Engine::Ref<Engine::Transform> player;
    // Each direct child is one spawn point: its pose is the car's.
    Engine::Ref<Engine::Transform> itemsParent;
    float sectorSize = 50.0f;
    float activationRadius = 40.0f;
    Engine::Color sectorColor{0, 1, 0, 1};
    std::map<SectorKey, SpawnPoints> sectorItems;
    SectorKey playerCurrentSector{0, 0};
    Engine::Event<const SpawnPoints&> OnSpawnPointsUpdated;
    Engine::Event<> OnSameSectorUpdate;
    // The last active set, each point once.
    SpawnPoints HST;

    SectorKey GetSector(const Engine::Vector3& position) const;
    // Each child of itemsParent into its sector's list, in child order, and hidden (the points are markers).
    void GroupItemsIntoSectors();
    // The points of every sector whose lowest corner lies within activationRadius of the player, into HST.
    void UpdateSectorsFunc();

    void Start() override;

private:
    Engine::Routine StartCycle();
    Engine::Routine UpdateSectors();
    Engine::Vector3 PlayerPosition() const;
};

}  // namespace Game::World
