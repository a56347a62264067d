// Enemies dropped from the pools by the developer key K, and the one dropped at a spawn point for a zone.
#include "game/tools/debug/RandomEnemySpawner.h"

#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/missions/Mission_Zone.h"
#include "game/missions/SpawnEnemyLevelDeath.h"

#include "tests/support/InputDriver.h"
#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <cmath>

using Engine::GameObject;
using Engine::KeyCode;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Tools::RandomEnemySpawner;

namespace {

// Marks the dropped enemies apart from anything else with a hit entity.
class DroppedEnemy : public Engine::Behaviour {
    ENGINE_COMPONENT(DroppedEnemy)
};

// Gives each test a pool manager, a spawn point at (10, 3, -4) and a spawner with a minimal enemy
// template. Tests either drive the K key or call spawnEnemy directly, then look for the marker
// component to find what was dropped.
class RandomEnemySpawnerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        // Registers the template only when the name is absent, so a registration left by an
        // earlier test is reused.
        if (!Engine::Templates::Has("DropEnemy"))
            Engine::Templates::Register("DropEnemy", [](GameObject& root) {
                root.AddComponent<HitEntity>();
                root.AddComponent<DroppedEnemy>();
            });
        point = CreateObject("SpawnPoint");
        point->transform()->SetPosition({10, 3, -4});
        spawner = CreateWith<RandomEnemySpawner>("Spawner");
        spawner->spawnPoint = point->transform();
        spawner->enemyPrefab = Engine::Templates::Get("DropEnemy");
    }

    // Searches the world anew on each call, so the result is the running total and not the number
    // from the last drop.
    std::vector<DroppedEnemy*> Dropped() { return Engine::FindObjectsOfType<DroppedEnemy>(); }

    Engine::Testing::InputDriver input{kStep};
    GameObject* point = nullptr;
    RandomEnemySpawner* spawner = nullptr;
};

TEST_F(RandomEnemySpawnerTest, EachReleaseOfKDropsAtFirstEnemiesWithinTwoMetresAndOneMetreUp) {
    const struct {
        int atFirst;
        // The number added by this case alone. Nothing is cleared between cases, so the totals run
        // 0, 0, 1, 6.
        std::size_t dropped;
    } cases[] = {{-3, 0}, {0, 0}, {1, 1}, {5, 5}};
    std::size_t before = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atFirst);
        // Zero and negative counts are valid settings that drop nothing.
        spawner->atFirst = c.atFirst;
        input.PressKey(KeyCode::K);
        const auto dropped = Dropped();
        ASSERT_EQ(dropped.size(), before + c.dropped);
        before = dropped.size();
    }
    for (DroppedEnemy* enemy : Dropped()) {
        const Vector3 at = enemy->transform()->position();
        // The spawn point's height of 3 plus 1.
        EXPECT_FLOAT_EQ(at.y, 4.0f);
        // The distance is taken on the ground plane from (10, -4), which is why 4 is added to z.
        // The small margin allows for float rounding at the rim.
        EXPECT_LE(std::hypot(at.x - 10.0f, at.z + 4.0f), 2.0f + 1e-4f);
    }
}

TEST_F(RandomEnemySpawnerTest, HoldingKDropsNothingUntilItIsReleased) {
    // Pressed through the simulation itself, because the driver's PressKey would also release the
    // key.
    Engine::InputSimulation::PressKey(KeyCode::K);
    Step(3);
    EXPECT_TRUE(Dropped().empty());
    Engine::InputSimulation::ReleaseKey(KeyCode::K);
    // The release is seen by the spawner in the next frame, so one step is needed before counting.
    Step();
    // The test leaves atFirst alone, so five is the spawner's default count.
    EXPECT_EQ(Dropped().size(), 5u);
}

TEST_F(RandomEnemySpawnerTest, WithoutATemplateOrASpawnPointADropLogsOneLine) {
    const std::vector<std::pair<const char*, std::function<void()>>> missing = {
        {"template", [this] { spawner->enemyPrefab = nullptr; }},
        {"spawn point", [this] { spawner->spawnPoint = nullptr; }},
    };
    // What one pass takes away is not put back. The second pass runs with both references null and
    // must still log a single line.
    for (const auto& [name, take] : missing) {
        SCOPED_TRACE(name);
        take();
        Engine::Testing::LogCapture log;
        input.PressKey(KeyCode::K);
        EXPECT_EQ(log.Count("RandomEnemySpawner"), 1);
        EXPECT_TRUE(Dropped().empty());
    }
}

TEST_F(RandomEnemySpawnerTest, AnEnemyDroppedAtASpawnPointReportsItsDeathToTheSpawnersZone) {
    // The zone goes on the spawner's own object before the drop, so it is there when the enemy is
    // tied to it.
    auto* zone = spawner->gameObject()->AddComponent<Game::Missions::Mission_Zone>();
    zone->TotalEnemyCounter = 3;
    point->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    GameObject* enemy = spawner->spawnEnemy(spawner->enemyPrefab.Get(), point->transform());
    ASSERT_NE(enemy, nullptr);
    // Unlike the key's drops, this one has no sideways scatter: it lands exactly 1 m above the
    // point and takes over the point's turn.
    EXPECT_EQ(enemy->transform()->position(), Vector3(10, 4, -4));
    EXPECT_NEAR(enemy->transform()->eulerAngles().y, 90.0f, 1e-3f);
    // The template does not carry this component, so its presence shows that spawnEnemy added it.
    ASSERT_NE(enemy->GetComponent<Game::Missions::SpawnEnemyLevelDeath>(), nullptr);
    // Raises the death event directly, without going through damage; the zone's counter must then
    // go from 3 to 2.
    enemy->GetComponent<HitEntity>()->DiedEvent.Invoke();
    EXPECT_EQ(zone->TotalEnemyCounter, 2);
}

}  // namespace
