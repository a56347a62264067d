#pragma once
// A developer key (K) that drops enemies from the pools within 2 m of a spawn point, 1 m up.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Game::Tools {

class RandomEnemySpawner : public Engine::Behaviour {
    ENGINE_COMPONENT(RandomEnemySpawner)
public:
    static constexpr float DropRadius = 2.0f;
    static constexpr float DropHeight = 1.0f;

    Engine::Ref<Engine::Transform> spawnPoint;
    Engine::Ref<Engine::GameObject> enemyPrefab;
    int atFirst = 5;

    // One enemy at a random point near the spawn point.
    void spawnNOW();
    Engine::GameObject* spawnEnemy(Engine::GameObject* prefab, const Engine::Vector3& position);
    // At the spawn point's pose, alarmed against the registered player, its death reported to this object's zone.
    Engine::GameObject* spawnEnemy(Engine::GameObject* prefab, Engine::Transform* point);
    // Waits 0.25 s; uses none of its arguments.
    Engine::Routine SpawnEnemy(int total, std::vector<Engine::Ref<Engine::Transform>> spawnPoints,
                               std::vector<Engine::Ref<Engine::GameObject>> enemies);

    void Update() override;

private:
    Engine::GameObject* TakeFromPool(Engine::GameObject* prefab, const Engine::Vector3& position,
                                     const Engine::Quaternion& rotation);
};

}  // namespace Game::Tools
