/*
 * Spawns groups of pooled enemies and keeps their number up until enough have died.
 * startMissionSpawning clears the last run, puts spawn points on the ground and starts an opening
 * routine, which hands over to a repeating cycle. Both use SpawnEnemyGroup, which needs a point
 * from GetFreeSpawnPoint. Deaths arrive through OnEnemyDefeated, which ends the cycle at the
 * target, reports completion and cleans up after a delay. enemyGroupsActive also reserves the
 * spawn points of its groups, while spawnedEnemiesList remembers the bodies to give back.
 */
#include "game/missions/EnemyGroupManager.h"

#include "game/missions/EnemyRampage.h"
#include "game/missions/NearestSidePointsUtil.h"

#include "game/city/npc/EntityManager.h"
#include "game/foundation/Debugg.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Game::Missions {

using Game::GlobalComponent::Debugg;

// A group without enemies counts as dead, so one that was spawned empty is dropped by the next
// cycle.
bool EnemyGroupManager::EnemyGroup::IsAlive() const {
    return std::any_of(enemies.begin(), enemies.end(), [](const auto& e) { return e && e->activeInHierarchy(); });
}

void EnemyGroupManager::Awake() { instance = this; }

void EnemyGroupManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

Engine::Camera* EnemyGroupManager::mainCamera() {
    if (!cacheCamera) cacheCamera = Engine::Camera::main();
    return cacheCamera.Get();
}

void EnemyGroupManager::startMissionSpawning(Engine::Transform* origin, int kind, int target, std::function<void()> completion) {
    winOnce = false;
    onCompleteAction = std::move(completion);
    currentEnType = kind;
    totalEnemiesToDefeat = target;
    // Must come before the new points are made, since it empties both containers and resets the
    // kill count.
    cleanPoolAll();
    player = origin;
    if (!origin) return;

    const Engine::Vector3 at = origin->position();
    const std::vector<Engine::Vector2> near = kdtData ? kdtData->getMultiPoints(origin, 7) : std::vector<Engine::Vector2>{};
    for (std::size_t i = 0; i < near.size(); ++i) {
        Engine::RaycastHit hit;
        // The flat point's y is the world's z. The ray starts 200 above the origin's height and is
        // 1000 long, so it finds ground from 200 above the origin to 800 below it.
        const Engine::Vector3 above(near[i].x, at.y + 200.0f, near[i].y);
        // A point with no ground under it is left out, so there can be fewer than seven.
        if (!Engine::Physics::Raycast(above, Engine::Vector3::down, hit, 1000.0f, groundLayerMask)) continue;
        Engine::GameObject* point = Engine::GameObject::Create("newSP" + std::to_string(i), pointsContainer.Get());
        point->transform()->SetPosition(hit.point());
    }
    sortedSpawnPoints.clear();
    if (pointsContainer) {
        for (int i = 0; i < pointsContainer->childCount(); ++i) sortedSpawnPoints.emplace_back(pointsContainer->GetChild(i));
    }
    StopRoutine(opening_);
    opening_ = StartRoutine(spawnGroupsRoutine());
}

Engine::Routine EnemyGroupManager::spawnGroupsRoutine() {
    for (int i = 0; i < activeGroupsNumber; ++i) {
        co_await Engine::WaitSeconds(0.25f);
        SpawnEnemyGroup();
    }
    co_await Engine::WaitSeconds(0.1f);
    // An earlier cycle is stopped first, so that two do not fill the same field.
    StopRoutine(cycle_);
    cycle_ = StartRoutine(MaintainActiveGroups());
}

Engine::Routine EnemyGroupManager::MaintainActiveGroups() {
    do {
        co_await Engine::WaitSeconds(2.0f);
        // Dead groups must leave the list before refilling, because a listed group keeps its spawn
        // point taken.
        std::erase_if(enemyGroupsActive, [](const EnemyGroup& g) { return !g.IsAlive(); });
        co_await Engine::WaitSeconds(0.3f);
        aliveGroups = static_cast<int>(std::count_if(enemyGroupsActive.begin(), enemyGroupsActive.end(),
                                                     [](const EnemyGroup& g) { return g.IsAlive(); }));
        co_await Engine::WaitSeconds(0.1f);
        // Counts attempts, not successes: with one group alive of three wanted, it tries twice and
        // moves on even if no point was free. The recount in the next pass makes up for what
        // failed, and the loop cannot spin forever.
        while (aliveGroups < activeGroupsNumber) {
            SpawnEnemyGroup();
            ++aliveGroups;
            co_await Engine::WaitSeconds(0.3f);
        }
        Debugg::Log("maintainAG cycle comp!");
    } while (!winOnce);
}

void EnemyGroupManager::SpawnEnemyGroup() {
    Engine::Transform* point = GetFreeSpawnPoint();
    if (!point) {
        Engine::Log::Error("spawn point not found");
        return;
    }
    Engine::GameObject::Create("enGroup", enemyContainer.Get());
    Debugg::Log("found point");
    EnemyGroup group;
    group.spawnPoint = point;
    // The range includes both ends, hence the + 1 for the exclusive upper bound: {2, 4} gives 2, 3
    // or 4.
    const int size = Engine::Random::Range(enemyGroupRange.first, enemyGroupRange.second + 1);
    // A negative kind becomes a huge index here and fails the size check, the same as one past the
    // end. Without a prefab the group is still listed, but empty.
    const std::size_t kind = static_cast<std::size_t>(currentEnType);
    Engine::GameObject* prefab = kind < multiEnemyPrefabs.size() ? multiEnemyPrefabs[kind].Get() : nullptr;
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    for (int i = 0; i < size && prefab && pools; ++i) {
        Engine::GameObject* enemy = pools->GetFromPool(prefab, point->position(), Engine::Quaternion::identity);
        // A pool at its maximum gives nothing: that enemy is left out.
        if (!enemy) continue;
        enemy->transform()->SetPosition(enemy->transform()->position() + Engine::Vector3(0, 1.0f, 0));
        // An enemy that still carries the marker gets no second one, which would count its death
        // twice.
        if (!enemy->GetComponent<EnemyRampage>()) enemy->AddComponent<EnemyRampage>()->Init();
        // Kept apart from the group, because groups are erased during the mission while their
        // bodies still have to go back to the pools at the end.
        spawnedEnemiesList.emplace_back(enemy);
        group.enemies.emplace_back(enemy);
    }
    enemyGroupsActive.push_back(std::move(group));
}

Engine::Transform* EnemyGroupManager::GetFreeSpawnPoint() {
    if (auto* hero = Game::Character::Extras::EntityManager::Instance().Player()) playerT = hero->transform();
    // Must precede the sort, whose comparison dereferences each entry.
    std::erase_if(sortedSpawnPoints, [](const auto& p) { return !p; });
    if (sortedSpawnPoints.empty()) return nullptr;
    // If the origin object is gone, distances are measured from the world's zero point.
    const Engine::Vector3 origin = player ? player->position() : Engine::Vector3::zero;
    std::sort(sortedSpawnPoints.begin(), sortedSpawnPoints.end(), [&](const auto& a, const auto& b) {
        return Engine::Vector3::Distance(a->position(), origin) < Engine::Vector3::Distance(b->position(), origin);
    });
    // The point nearest the origin is never used.
    for (std::size_t i = 1; i < sortedSpawnPoints.size(); ++i) {
        Engine::Transform* candidate = sortedSpawnPoints[i].Get();
        const bool taken = std::any_of(enemyGroupsActive.begin(), enemyGroupsActive.end(),
                                       [&](const EnemyGroup& g) { return g.spawnPoint.Get() == candidate; });
        // The nearest point that is both unreserved and off screen wins; with none, the caller
        // gets null and skips the group.
        if (!taken && IsSpawnPointBehindPlayer(candidate->position())) return candidate;
    }
    return nullptr;
}

// Tests the camera's picture, not the player's facing: true when the point projects outside the
// pixel bounds or has negative depth, behind the camera. On a 1920 pixel wide view, x = 1920 still
// counts as visible. Walls are not considered, so a hidden point inside the picture is refused.
bool EnemyGroupManager::IsSpawnPointBehindPlayer(const Engine::Vector3& point) {
    Engine::Camera* camera = mainCamera();
    // Without a camera nothing is on screen.
    if (!camera) return true;
    const Engine::Vector3 s = camera->WorldToScreenPoint(point);
    return s.x < 0.0f || s.z < 0.0f || s.y < 0.0f || s.x > static_cast<float>(camera->pixelWidth()) ||
           s.y > static_cast<float>(camera->pixelHeight());
}

void EnemyGroupManager::OnEnemyDefeated(Engine::Transform*) {
    ++enemiesDefeated;
    if (scoreText) scoreText->SetText(std::to_string(enemiesDefeated));
    // Kills after the completion still raise the score, but go no further.
    if (enemiesDefeated < totalEnemiesToDefeat || winOnce) return;
    StopRoutine(cycle_);
    // Set before the callback, so a death reported from within it cannot complete the mission
    // twice; it also ends the cycle's loop condition.
    winOnce = true;
    if (onCompleteAction) onCompleteAction();
    StartRoutine(cleanAfter(4.0f));
}

Engine::Routine EnemyGroupManager::cleanAfter(float seconds) {
    co_await Engine::WaitSeconds(seconds);
    cleanPoolAll();
}

void EnemyGroupManager::cleanPoolAll() {
    enemiesDefeated = 0;
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    for (const auto& ref : spawnedEnemiesList) {
        Engine::GameObject* enemy = ref.Get();
        if (!enemy) continue;
        // Destroyed at once, not later, because the marker's refusal to be pooled must be gone by
        // the return call below.
        if (auto* marker = enemy->GetComponent<EnemyRampage>()) Engine::Object::DestroyImmediate(marker);
        enemy->SetActive(false);
        if (pools) pools->ReturnToPool2(enemy);
    }
    spawnedEnemiesList.clear();
    for (auto& group : enemyGroupsActive) group.spawnPoint = nullptr;
    enemyGroupsActive.clear();
    sortedSpawnPoints.clear();
    for (Engine::Transform* parent : {pointsContainer.Get(), enemyContainer.Get()}) {
        if (!parent) continue;
        // Counts down because each destruction shortens the child list. It is immediate because
        // startMissionSpawning reads the points container's children soon after and must not meet
        // old points.
        for (int i = parent->childCount() - 1; i >= 0; --i) Engine::Object::DestroyImmediate(parent->GetChild(i)->gameObject());
    }
}

// Takes one enemy out of its group, and erases the group if that was its last, which frees its
// spawn point before the cycle would. A group that was already empty is left to the cycle.
void EnemyGroupManager::checkGroups(Engine::GameObject* enemy) {
    for (auto it = enemyGroupsActive.begin(); it != enemyGroupsActive.end();) {
        auto& list = it->enemies;
        const auto before = list.size();
        std::erase_if(list, [&](const auto& e) { return e.Get() == enemy; });
        if (list.size() != before && list.empty()) {
            it = enemyGroupsActive.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace Game::Missions
