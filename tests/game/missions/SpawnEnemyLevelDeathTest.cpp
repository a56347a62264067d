// A zone enemy's death reaches its zone once, however often the enemy was armed for a wave, and not at all
// once its marker is gone.
#include "game/missions/Mission_Zone.h"
#include "game/missions/SpawnEnemyLevelDeath.h"

#include "game/hero/damage/HitEntity.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"

using Game::Character::CharacterController::HitEntity;
using Game::Missions::Mission_Zone;
using Game::Missions::SpawnEnemyLevelDeath;

namespace {

class SpawnEnemyLevelDeathTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        zone = CreateWith<Mission_Zone>("Zone");
        zone->TotalEnemyCounter = 5;
        enemy = CreateWith<HitEntity>("Enemy");
    }
    Mission_Zone* zone = nullptr;
    HitEntity* enemy = nullptr;
};

}  // namespace

TEST_F(SpawnEnemyLevelDeathTest, ArmedTwiceOrReArmedByALaterWaveADeathCountsOnce) {
    auto* marker = enemy->gameObject()->AddComponent<SpawnEnemyLevelDeath>();
    marker->Init(zone->transform());
    marker->Init(zone->transform());
    enemy->DiedEvent.Invoke();
    EXPECT_EQ(zone->TotalEnemyCounter, 4);

    // The next wave takes the same enemy from the pool: a new marker replaces the old one.
    Engine::Object::DestroyImmediate(marker);
    enemy->gameObject()->AddComponent<SpawnEnemyLevelDeath>()->Init(zone->transform());
    enemy->DiedEvent.Invoke();
    EXPECT_EQ(zone->TotalEnemyCounter, 3);
}

TEST_F(SpawnEnemyLevelDeathTest, WithoutItsMarkerTheEnemyDiesForNoZone) {
    const std::size_t listeners = enemy->DiedEvent.count();
    auto* marker = enemy->gameObject()->AddComponent<SpawnEnemyLevelDeath>();
    marker->Init(zone->transform());
    Engine::Object::DestroyImmediate(marker);
    enemy->DiedEvent.Invoke();
    EXPECT_EQ(zone->TotalEnemyCounter, 5);
    EXPECT_EQ(enemy->DiedEvent.count(), listeners) << "the subscription went with the marker";
}
