// Respawners: spawning at enable, the respawn delay after a loss, collectibles, the swapped template of the
// garage, NPC controller set-up, and the pooled effect that returns itself.
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PoolManager.h"
#include "game/foundation/PoolerReturner.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/EntityManager.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/CollectionPickup.h"
#include "game/economy/PickUpManager.h"
#include "game/hero/damage/HitEntity.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Templates;
using Game::Character::CharacterController::HitEntity;
using Game::Character::Extras::EntityManager;
using Game::Enemy::BaseNPC;
using Game::Enemy::SmartHumanoidController;
using Game::GlobalComponent::ControlableObjectRespawner;
using Game::GlobalComponent::ObjectRespawner;
using Game::GlobalComponent::PoolerReturner;
using Game::GlobalComponent::PoolManager;
using Game::GlobalComponent::RespawnedObjectType;
using Game::PickUps::PickUpManager;

// Fixture with pools, a pickup manager and a parent object for the respawners. Spawning is tied to
// a respawner being enabled, so the tests set up its fields, switch its object on, and later
// toggle it to ask for another spawn.
class RespawnerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The guard carries both controllers, so a spawn can choose between Simple and Smart.
        // HitEntity is what the death report is made with.
        Templates::Register("Guard", [](GameObject& root) {
            root.AddComponent<HitEntity>();
            auto* npc = root.AddComponent<BaseNPC>();
            auto* simple = root.AddComponent<Game::Enemy::BaseControllerNPC>();
            auto* smart = root.AddComponent<SmartHumanoidController>();
            npc->Controllers = {{BaseNPC::NPCControllerType::Simple, simple},
                                {BaseNPC::NPCControllerType::Smart, smart}};
        });
        Templates::Register("Coin", [](GameObject& root) { root.AddComponent<Game::PickUps::PickUp>(); });
        Templates::Register("Relic", [](GameObject& root) { root.AddComponent<Game::PickUps::CollectionPickup>(); });
        // Car and Truck have no components; the garage test tells them apart by the template that
        // PrefabOf reports.
        Templates::Register("Car", [](GameObject&) {});
        Templates::Register("Truck", [](GameObject&) {});
        pools = CreateWith<PoolManager>("Pools");
        pickups = CreateWith<PickUpManager>("Pickups");
        parent = CreateObject("District");
    }

    // A respawner under the district, switched on the way the stash does it.
    template <typename R = ObjectRespawner>
    R* Make(const char* prefab, RespawnedObjectType type, bool startActive = true) {
        auto* go = CreateObject("Respawner", parent);
        go->transform()->SetPosition({5, 0, 7});
        // Switched off before the component is added. On an active object the enable would come at
        // once, with ObjectPrefab and ObjectType not yet set.
        go->SetActive(false);
        CreateObject("placeholder", go);
        auto* r = go->AddComponent<R>();
        r->ObjectPrefab = Templates::Get(prefab);
        r->ObjectType = type;
        // Passing false leaves the object off, so a test can set further fields that must be in
        // place before the first spawn.
        if (startActive) go->SetActive(true);
        return r;
    }
    // Makes the respawner go through its enable step again, which is when it decides whether to
    // spawn.
    static void Toggle(Engine::Component* c) {
        c->gameObject()->SetActive(false);
        c->gameObject()->SetActive(true);
    }

    PoolManager* pools = nullptr;
    PickUpManager* pickups = nullptr;
    GameObject* parent = nullptr;
};

TEST_F(RespawnerTest, TheFirstEnableSpawnsAtOnceAtTheRespawnersPose) {
    auto* r = Make("Coin", RespawnedObjectType::Pickup);
    GameObject* spawned = r->GetControlledObject();
    ASSERT_NE(spawned, nullptr);
    EXPECT_TRUE(spawned->activeSelf());
    EXPECT_TRUE(pools->IsInUse(spawned));
    EXPECT_TRUE(spawned->transform()->position().Equals({5, 0, 7}));
    EXPECT_EQ(spawned->transform()->parent(), parent->transform()) << "placed beside the respawner";
    EXPECT_EQ(r->transform()->childCount(), 0) << "the editor placeholder is gone";
    // Enabled again while it still controls the object: nothing new.
    Toggle(r);
    EXPECT_EQ(r->GetControlledObject(), spawned);
    // A second spawn would raise this to 2, even if the respawner still reported the first object.
    EXPECT_EQ(pools->ItemInUseCount, 1);
}

TEST_F(RespawnerTest, AKilledNpcComesBackAfterTheRespawnTime) {
    auto* r = Make("Guard", RespawnedObjectType::Entity);
    GameObject* guard = r->GetControlledObject();
    ASSERT_NE(guard, nullptr);
    // Time is moved away from zero first, so the recorded loss time of 100 cannot be mistaken for
    // a field that was never written.
    RunFor(100.0);
    ASSERT_FLOAT_EQ(Engine::Time::time(), 100.0f);
    // The death is reported before the object goes back to its pool. The report is what starts the
    // respawn delay; a return alone does not, as the coin test shows.
    EntityManager::Instance().OnDeath(guard->GetComponent<HitEntity>());
    pools->ReturnToPool(guard);
    EXPECT_EQ(r->GetControlledObject(), nullptr);
    EXPECT_FLOAT_EQ(r->lostControllTime, 100.0f);

    // The delay is 60 s: 100 + 59.98 = 159.98 is still too early, and one more step of 0.02 s
    // reaches 160. Reaching the time is not enough, since the respawner must also be enabled
    // again, hence the second toggle.
    RunFor(59.98);
    Toggle(r);
    EXPECT_EQ(r->GetControlledObject(), nullptr) << "before 160 nothing spawns";
    Step();  // time 160
    Toggle(r);
    EXPECT_NE(r->GetControlledObject(), nullptr);
}

TEST_F(RespawnerTest, AnObjectReturnedWithoutBeingLostLeavesNoDelay) {
    auto* r = Make("Coin", RespawnedObjectType::Pickup);
    GameObject* coin = r->GetControlledObject();
    // No loss is reported here, so the next enable spawns at once.
    pools->ReturnToPool(coin);  // despawned with its sector, not taken
    Toggle(r);
    EXPECT_NE(r->GetControlledObject(), nullptr);

    // Taken by the player: the delay applies.
    GameObject* second = r->GetControlledObject();
    // Reporting the pickup as taken marks the loss, so the same return and toggle now leave the
    // respawner empty until its delay is over.
    pickups->OnTakedPickup(second->GetComponent<Game::PickUps::PickUp>());
    pools->ReturnToPool(second);
    Toggle(r);
    EXPECT_EQ(r->GetControlledObject(), nullptr);
}

TEST_F(RespawnerTest, NpcControllersFollowTheGuardAndManiacSwitches) {
    // One row per combination of switches: the two inputs, the controller expected to be current,
    // and the two flags expected on a Smart controller.
    struct Case {
        bool guard, maniac;
        BaseNPC::NPCControllerType kind;
        bool maniacFlag, backToDummy;
    } cases[] = {
        {false, false, BaseNPC::NPCControllerType::Simple, false, false},
        {true, false, BaseNPC::NPCControllerType::Smart, true, false},
        {true, true, BaseNPC::NPCControllerType::Smart, true, false},
    };
    for (const auto& c : cases) {
        // Created switched off, because the guard and maniac switches have to be set before the
        // enable that spawns the NPC.
        auto* r = Make("Guard", RespawnedObjectType::Entity, false);
        r->SpawnGuardNpc = c.guard;
        r->SpawnManiacNpc = c.maniac;
        r->gameObject()->SetActive(true);
        auto* npc = r->GetControlledObject()->GetComponent<BaseNPC>();
        EXPECT_EQ(npc->QuietControllerType, BaseNPC::NPCControllerType::Simple);
        EXPECT_EQ(npc->CurrentControllerType(), c.kind);
        // The cast gives null for the Simple row, so the last two columns are compared for the
        // Smart rows alone.
        if (auto* smart = dynamic_cast<SmartHumanoidController*>(npc->CurrentController())) {
            EXPECT_EQ(smart->IsFCKingManiac, c.maniacFlag);
            EXPECT_EQ(smart->changeOnDummy, c.backToDummy);
        }
    }
}

TEST_F(RespawnerTest, ACollectedCollectibleNeverSpawnsNorReports) {
    auto* collections = CreateWith<Game::GlobalComponent::CollectionPickUpsManager>("Collections");
    auto* r = Make("Relic", RespawnedObjectType::Pickup, false);
    // Set before the enable: an item already taken must neither spawn nor be announced to the
    // collections manager.
    r->isTaken = true;
    r->gameObject()->SetActive(true);
    // Make passed Pickup, and the type is corrected from the template even though nothing was
    // spawned.
    EXPECT_EQ(r->ObjectType, RespawnedObjectType::CollectionItem) << "a collection pickup template decides";
    EXPECT_EQ(r->GetControlledObject(), nullptr);
    EXPECT_EQ(collections->PickupOf(r), nullptr);

    auto* open = Make("Relic", RespawnedObjectType::Pickup);
    ASSERT_NE(open->GetControlledObject(), nullptr);
    // An item not yet taken is registered under its respawner, so the manager can find the spawned
    // object from it.
    EXPECT_EQ(collections->PickupOf(open), open->GetControlledObject());
}

TEST_F(RespawnerTest, SwappingTheGarageTemplate) {
    auto* r = Make<ControlableObjectRespawner>("Car", RespawnedObjectType::Entity);
    GameObject* car = r->GetControlledObject();
    ASSERT_EQ(pools->PrefabOf(car), Templates::Get("Car"));

    // A null template is ignored even though the last argument asks for an immediate swap.
    r->SetNewObject(nullptr, 0, true);
    EXPECT_EQ(r->GetControlledObject(), car) << "no template: nothing happens";

    // With -1 the object type is left as it is, and with false the current car stays under control
    // while the new template is stored.
    r->SetNewObject(Templates::Get("Truck"), -1, false);
    EXPECT_EQ(r->GetControlledObject(), car) << "kept until it is gone";
    EXPECT_EQ(r->ObjectType, RespawnedObjectType::Entity);

    // Type 1 becomes Pickup, and true swaps at once: the car goes back to its pool and a Truck is
    // spawned in the same call.
    r->SetNewObject(Templates::Get("Truck"), 1, true);
    EXPECT_FALSE(pools->IsInUse(car));
    ASSERT_NE(r->GetControlledObject(), nullptr);
    EXPECT_EQ(pools->PrefabOf(r->GetControlledObject()), Templates::Get("Truck"));
    EXPECT_EQ(r->ObjectType, RespawnedObjectType::Pickup);
}

TEST_F(RespawnerTest, APooledEffectReturnsItself) {
    Templates::Register("Spark", [](GameObject& root) { root.AddComponent<PoolerReturner>(); });
    GameObject* spark = pools->GetFromPool(Templates::Get("Spark"));
    // 74 steps are 1.48 s, and the 75th reaches the effect's 1.5 s.
    Step(74);
    EXPECT_TRUE(spark->activeSelf());
    Step();  // 1.5 s after the take
    EXPECT_FALSE(spark->activeSelf());
    // Switching off and returning are two separate stages: the effect is inactive first but still
    // counts as in use until two frames later.
    EXPECT_TRUE(pools->IsInUse(spark));
    Step(2);
    EXPECT_FALSE(pools->IsInUse(spark)) << "back in its pool two frames later";
    // Taken again: the same cycle.
    EXPECT_EQ(pools->GetFromPool(Templates::Get("Spark")), spark);
    // The full 75 steps are needed again, so the countdown starts afresh with each take.
    Step(75);
    EXPECT_FALSE(spark->activeSelf());
}

TEST_F(RespawnerTest, AReturnerWithoutPoolsLogs) {
    // The pools are removed at once, so the component meets no manager when its object is
    // disabled. The capture starts after set-up and catches what the disabling logs.
    Engine::DestroyImmediate(pools->gameObject());
    auto* go = CreateObject("Lonely");
    go->AddComponent<PoolerReturner>();
    Engine::Testing::LogCapture log;
    go->SetActive(false);
    EXPECT_TRUE(log.Contains("pm not found!", Engine::LogLevel::Error));
}
