// The demo enemies over a navmesh floor: chasing and hitting the registered player, the zombie's speed curve,
// corpses cleaned up beyond ten, and the spawner's hell.
#include "game/tools/demo/CaveWorm.h"
#include "game/tools/demo/EnemyAI.h"
#include "game/tools/demo/Zombie.h"
#include "game/tools/demo/ZombieHUD.h"
#include "game/tools/demo/ZombieSpawner.h"

#include "game/city/npc/EntityManager.h"
#include "game/hero/Human.h"
#include "game/hero/damage/HitEntity.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Demo::ZombieHUD;
using Game::Character::Demo::ZombieSpawner;
using Game::Character::Extras::AnimationState;
using Game::Character::Extras::CaveWorm;
using Game::Character::Extras::EnemyAI;
using Game::Character::Extras::EntityManager;
using Game::Character::Extras::Zombie;

namespace {

// A small world for the enemies: a walkable floor, a registered player at the origin and the HUD
// that counts kills. The agent types and corpseCounter are global and outlive a world, so state
// left in them would reach into the next test.
class DemoEnemyWorld : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        EnemyAI::corpseCounter = 0;
        Engine::NavMeshBuildSettings settings;
        settings.overrideVoxelSize = true;
        settings.voxelSize = 0.25f;
        // The agent type has to be registered and the floor in place before the update below,
        // because the mesh is built from both.
        Engine::NavMesh::RegisterAgentType(settings, "Humanoid");
        Engine::NavigationSystem::Get().world().SetBuildThreads(1);
        GameObject* floor = CreateObject("Floor");
        // The box is 1 high with its centre at -0.5, so its top is at y 0, where the enemies are
        // placed, and it reaches 20 from the origin on x and z.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        Engine::NavMesh::UpdateNavMesh();
        GameObject* humanoid = CreateObject("Humanoid");
        humanoid->transform()->SetPosition({0, 0, 0});
        player = humanoid->AddComponent<Game::Character::CharacterController::Human>();
        // Far more than the 400 a zombie can take off him in the twenty second test, so the player
        // outlives it.
        player->Health.Setup(10000, 10000);
        EntityManager::Instance().RegisterPlayer(player);
        hud = CreateWith<ZombieHUD>("HUD");
    }
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
        EnemyAI::corpseCounter = 0;
    }

    // The place is set before the agent is added, and collider and agent are on the body before
    // the enemy itself, so the enemy can find both from its first moment.
    template <typename T>
    T* Enemy(const Vector3& at) {
        GameObject* body = CreateObject("Enemy");
        body->transform()->SetPosition(at);
        body->AddComponent<Engine::CapsuleCollider>();
        body->AddComponent<Engine::NavMeshAgent>();
        auto* enemy = body->AddComponent<T>();
        enemy->Health.Setup(100, 100);
        return enemy;
    }

    HitEntity* player = nullptr;
    ZombieHUD* hud = nullptr;
};

using EnemyAITest = DemoEnemyWorld;

TEST_F(EnemyAITest, APlainEnemyPathsAndFacesThePlayerButNeverMoves) {
    EnemyAI* enemy = Enemy<EnemyAI>({8, 0, 0});
    const Vector3 start = enemy->transform()->position();
    RunFor(2.0);
    EXPECT_EQ(enemy->animState, AnimationState::Walk);
    EXPECT_FLOAT_EQ(enemy->agentSpeed, 0.0f);
    EXPECT_LT((enemy->transform()->position() - start).magnitude(), 1e-3f);
    // Facing the player at the origin, along −x.
    EXPECT_LT(enemy->transform()->forward().x, -0.9f);
}

TEST_F(EnemyAITest, AZombieReachesThePlayerAndHitsHimTenEverySecond) {
    Zombie* zombie = Enemy<Zombie>({8, 0, 3});
    const float full = player->Health.Current;
    RunFor(20.0);
    EXPECT_EQ(zombie->animState, AnimationState::Attack);
    // A squared distance under 4 means within 2 units; the zombie started about 8.5 away.
    EXPECT_LT((zombie->transform()->position() - player->transform()->position()).sqrMagnitude(), 4.0f);
    // Hits are of 10, doubled by the damage road; at most one a second.
    const float lost = full - player->Health.Current;
    EXPECT_GT(lost, 0.0f);
    // Twenty seconds with at most one hit of 20 in each give 400 as the ceiling. The walk up to
    // the player takes part of that time, so the real loss is lower.
    EXPECT_LE(lost, 20.0f * 20.0f);
}

TEST_F(EnemyAITest, TheFirstHitMakesItRunForGood) {
    Zombie* zombie = Enemy<Zombie>({12, 0, 0});
    Step(3);
    EXPECT_EQ(zombie->animState, AnimationState::Walk);
    // One point of damage leaves the zombie alive, so the change checked below comes from being
    // hit and not from dying.
    zombie->OnHit(HitEntity::DamageType::Bullet, player, 1, {}, {}, 0);
    Step(3);
    EXPECT_TRUE(zombie->Aggresive);
    EXPECT_EQ(zombie->animState, AnimationState::Run);
}

TEST_F(EnemyAITest, CorpsesBeyondTenRemoveThemselvesAfterFiveSeconds) {
    // Ten is the highest count at which all corpses stay; with 13, three go and ten are left.
    const struct {
        int corpses;
        int left;
    } cases[] = {{10, 10}, {13, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corpses);
        EnemyAI::corpseCounter = 0;
        std::vector<EnemyAI*> enemies;
        for (int i = 0; i < c.corpses; ++i) enemies.push_back(Enemy<EnemyAI>({-10.0f + i, 0, 10}));
        Step();
        for (EnemyAI* e : enemies) e->Die();
        // The checks stand on both sides of the five seconds: at 4.9 all corpses are there, at 5.2
        // the surplus is gone.
        RunFor(4.9);
        EXPECT_EQ(EnemyAI::corpseCounter, c.corpses);
        RunFor(0.3);
        EXPECT_EQ(EnemyAI::corpseCounter, c.left);
        EXPECT_EQ(static_cast<int>(Engine::FindObjectsOfType<EnemyAI>().size()), c.left);
        // The ten left over would be counted in the next case. Destroy takes effect only as the
        // frame runs, hence the step after it.
        for (EnemyAI* e : Engine::FindObjectsOfType<EnemyAI>()) Engine::Object::Destroy(e->gameObject());
        Step();
    }
}

TEST_F(EnemyAITest, EachDeathCountsOnTheKillCounterByKind) {
    Zombie* zombie = Enemy<Zombie>({5, 0, 5});
    CaveWorm* worm = Enemy<CaveWorm>({-5, 0, 5});
    Step();
    zombie->Die();
    worm->Die();
    Step();
    EXPECT_EQ(hud->zombies, 1);
    EXPECT_EQ(hud->worms, 1);
    EXPECT_EQ(EnemyAI::corpseCounter, 2);
    EXPECT_FALSE(zombie->GetComponent<Engine::Collider>()->enabled());
    EXPECT_FALSE(zombie->GetComponent<Engine::NavMeshAgent>()->enabled());
}

TEST(ZombieTest, AgentSpeedWalksUpToHalfAndSprintsAboveIt) {
    // The speed is doubled up to and including 0.5, so 0.5 gives 1.0. Just above that the result
    // drops to about 0.5 and climbs steeply: 0.5 + 7 * (speed - 0.5) gives 0.5007 for 0.5001 and
    // 4.0 for 1. The cases at 0.5 and 0.5001 pin both sides of the jump.
    const struct {
        float speed;
        float agent;
    } cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.5001f, 0.5007f}, {1.0f, 4.0f}};
    for (const auto& c : cases) EXPECT_NEAR(Zombie::AgentSpeedFor(c.speed), c.agent, 1e-4f) << c.speed;
}

using ZombieSpawnerTest = DemoEnemyWorld;

TEST_F(ZombieSpawnerTest, HellOnceSpawnsTenOfEachOnlyTheFirstTime) {
    GameObject* zombieTemplate = CreateObject("ZombieTemplate");
    zombieTemplate->AddComponent<Zombie>();
    zombieTemplate->SetActive(false);
    GameObject* wormTemplate = CreateObject("WormTemplate");
    wormTemplate->AddComponent<CaveWorm>();
    wormTemplate->SetActive(false);
    auto* spawner = CreateWith<ZombieSpawner>("Spawner");
    EXPECT_EQ(ZombieSpawner::Instance.Get(), spawner);
    spawner->zombie = zombieTemplate;
    spawner->worm = wormTemplate;
    spawner->transform()->SetPosition({3, 0, 4});
    spawner->SpawnHellOnce();
    spawner->SpawnHellOnce();
    // Passing true includes inactive objects, so the switched-off template is counted with the ten
    // spawned ones. A second call that spawned again would give 21.
    const auto zombies = Engine::FindObjectsOfType<Zombie>(true);
    const auto worms = Engine::FindObjectsOfType<CaveWorm>(true);
    EXPECT_EQ(zombies.size(), 11u);
    EXPECT_EQ(worms.size(), 11u);
    // The template still stands where it was created, so only the spawned ones are held to the
    // spawner's position.
    for (Zombie* z : zombies)
        if (z->gameObject() != zombieTemplate) {
            EXPECT_EQ(z->transform()->position(), Vector3(3, 0, 4));
        }
}

TEST_F(ZombieSpawnerTest, WithoutATemplateItLogsAndSpawnsNothing) {
    auto* spawner = CreateWith<ZombieSpawner>("Spawner");
    EXPECT_EQ(spawner->SpawnZombieAt({1, 0, 1}), nullptr);
    EXPECT_EQ(spawner->SpawnWormAt({1, 0, 1}), nullptr);
}

}  // namespace
