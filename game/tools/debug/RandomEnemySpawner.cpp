/*
 * Releasing the key drops a batch of enemies around the spawn point. Both spawnEnemy overloads go
 * through TakeFromPool, which checks the template and the pool manager and lifts the enemy. The
 * position overload stops there, while the transform overload also alarms the enemy and attaches a
 * death component. The key's path uses the position overload, so its enemies get neither.
 */
#include "game/tools/debug/RandomEnemySpawner.h"

#include "game/city/npc/EntityManager.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/foundation/PoolManager.h"
#include "game/missions/SpawnEnemyLevelDeath.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"

namespace Game::Tools {

void RandomEnemySpawner::Update() {
    // A count of zero or less leaves here quietly, before the warning below.
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::K) || atFirst <= 0) return;
    // One line for a drop that cannot happen, not one per enemy.
    if (!spawnPoint.Get() || !enemyPrefab.Get() || !Game::GlobalComponent::PoolManager::TryInstance()) {
        Engine::Log::Warning("RandomEnemySpawner: needs a spawn point, an enemy template and a pool manager");
        return;
    }
    for (int i = 0; i < atFirst; ++i) spawnNOW();
}

void RandomEnemySpawner::spawnNOW() {
    Engine::Transform* point = spawnPoint.Get();
    if (!point) {
        Engine::Log::Warning("RandomEnemySpawner: no spawn point");
        return;
    }
    // The circle's y becomes world z, so the scatter is level: (0.5, -0.5) lands 1 m along x and
    // -1 m along z from the point.
    const Engine::Vector2 c = Engine::Random::insideUnitCircle();
    spawnEnemy(enemyPrefab.Get(), point->position() + Engine::Vector3(DropRadius * c.x, 0.0f, DropRadius * c.y));
}

Engine::GameObject* RandomEnemySpawner::spawnEnemy(Engine::GameObject* prefab, const Engine::Vector3& position) {
    return TakeFromPool(prefab, position, Engine::Quaternion::identity);
}

Engine::GameObject* RandomEnemySpawner::spawnEnemy(Engine::GameObject* prefab, Engine::Transform* point) {
    if (!point) {
        Engine::Log::Warning("RandomEnemySpawner: no spawn point");
        return nullptr;
    }
    Engine::GameObject* enemy = TakeFromPool(prefab, point->position(), point->rotation());
    if (!enemy) return nullptr;
    if (auto* status = enemy->GetComponent<Game::Enemy::HumanoidStatusNPC>())
        status->OnStatusAlarm(Game::Character::Extras::EntityManager::Instance().Player());
    // An enemy from the pool may still carry this component from an earlier spawn. It is destroyed
    // at once, so the old one does not sit beside the one added next.
    if (auto* old = enemy->GetComponent<Game::Missions::SpawnEnemyLevelDeath>()) Engine::Object::DestroyImmediate(old);
    enemy->AddComponent<Game::Missions::SpawnEnemyLevelDeath>()->Init(transform());
    return enemy;
}

Engine::Routine RandomEnemySpawner::SpawnEnemy(int, std::vector<Engine::Ref<Engine::Transform>>,
                                               std::vector<Engine::Ref<Engine::GameObject>>) {
    co_await Engine::WaitSeconds(0.25f);
}

Engine::GameObject* RandomEnemySpawner::TakeFromPool(Engine::GameObject* prefab, const Engine::Vector3& position,
                                                     const Engine::Quaternion& rotation) {
    auto* pools = Game::GlobalComponent::PoolManager::TryInstance();
    if (!prefab || !pools) {
        Engine::Log::Warning("RandomEnemySpawner: {}", prefab ? "no pool manager" : "no enemy template");
        return nullptr;
    }
    Engine::GameObject* enemy = pools->GetFromPool(prefab, position, rotation);
    // World space keeps the lift vertical even when the given rotation tilts the enemy.
    if (enemy) enemy->transform()->Translate(Engine::Vector3::up * DropHeight, Engine::Space::World);
    return enemy;
}

}  // namespace Game::Tools
