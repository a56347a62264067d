/*
 * Sorts the spawn points into square sectors once, then polls the sector the player is in. When it
 * changes, the points of sectors within the activation radius are gathered in HST and sent to
 * listeners; otherwise only the same-sector event is raised. Grouping has to precede polling,
 * which StartCycle ensures.
 */
#include "game/city/world/SectorItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>

namespace Game::World {

SectorItemManager::SectorKey SectorItemManager::GetSector(const Engine::Vector3& position) const {
    // Floor rather than a plain cast keeps sectors equal in size across zero: with a size of 100,
    // x = -30 gives -1, where a cast would give 0 and merge it with the sector beside it.
    return {static_cast<int>(std::floor(position.x / sectorSize)), static_cast<int>(std::floor(position.z / sectorSize))};
}

Engine::Vector3 SectorItemManager::PlayerPosition() const {
    const Engine::Transform* who = player.Get();
    // Without a player, the world origin stands in for the position.
    return who ? who->position() : Engine::Vector3::zero;
}

void SectorItemManager::GroupItemsIntoSectors() {
    Engine::Transform* parent = itemsParent.Get();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::Transform* point = parent->GetChild(i);
        // A point is filed by where it stands now; moving it later does not change its sector.
        sectorItems[GetSector(point->position())].emplace_back(point);
        // The points serve only as positions and stay inactive.
        point->gameObject()->SetActive(false);
    }
}

void SectorItemManager::UpdateSectorsFunc() {
    HST.clear();
    const Engine::Vector3 at = PlayerPosition();
    for (const auto& [key, points] : sectorItems) {
        // Measured to the sector's lowest corner, not its middle.
        const float dz = sectorSize * static_cast<float>(key.second) - at.z;
        const float dx = sectorSize * static_cast<float>(key.first) - at.x;
        // With a size of 100, sector (1, 0) is measured from (100, 0), so a player at x = 150, z =
        // 0 is 50 away from it although he stands inside.
        if (std::sqrt(dz * dz + dx * dx) > activationRadius) continue;
        for (const auto& point : points)
            if (std::find(HST.begin(), HST.end(), point) == HST.end()) HST.push_back(point);
    }
}

void SectorItemManager::Start() { StartRoutine(StartCycle()); }

Engine::Routine SectorItemManager::StartCycle() {
    GroupItemsIntoSectors();
    playerCurrentSector = GetSector(PlayerPosition());
    co_await Engine::WaitSeconds(StartDelay);
    StartRoutine(UpdateSectors());
}

Engine::Routine SectorItemManager::UpdateSectors() {
    for (;;) {
        co_await Engine::WaitSeconds(CheckWait);
        const SectorKey now = GetSector(PlayerPosition());
        // The waits spread the work over time. The sector is sampled before them, but
        // UpdateSectorsFunc reads the position again, so its distances belong to a later moment.
        co_await Engine::WaitSeconds(StepWait);
        if (now == playerCurrentSector) {
            OnSameSectorUpdate.Invoke();
            continue;
        }
        playerCurrentSector = now;
        co_await Engine::WaitSeconds(StepWait);
        UpdateSectorsFunc();
        co_await Engine::WaitSeconds(StepWait);
        // Listeners get the list by reference, and the next sector change clears it, so they must
        // copy what they want to keep.
        OnSpawnPointsUpdated.Invoke(HST);
    }
}

}  // namespace Game::World
