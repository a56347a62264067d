// What an NPC's status does besides taking damage: the death drop, and the knock-over by moving too fast.
#include "tests/game/city/NpcWorld.h"

#include "game/economy/BodyArmorPickUp.h"
#include "game/economy/PickUpManager.h"

#include <gtest/gtest.h>

#include <string>

using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::StatsMas;
using Game::Character::Stats::StatsList;

using namespace NpcTest;
using DamageType = HitEntity::DamageType;
using Game::PickUps::PickUpManager;

TEST_F(NpcWorld, DeathAlwaysDropsMoneyAndByTheHerosChancesAHealthPackAndArmour) {
    Engine::Templates::Register("DropMoney", [](GameObject& root) { root.AddComponent<Game::PickUps::MoneyPickup>(); });
    Engine::Templates::Register("DropHealth", [](GameObject& root) {
        root.AddComponent<Game::PickUps::HealthPickup>()->HealthPackType = Game::PickUps::HealthPackType::Large;
    });
    Engine::Templates::Register("DropArmour", [](GameObject& root) { root.AddComponent<BodyArmorPickUp>(); });
    auto* pickups = CreateWith<PickUpManager>("Pickups");
    pickups->Pickups = {Engine::Templates::Get("DropMoney"), Engine::Templates::Get("DropHealth"),
                        Engine::Templates::Get("DropArmour")};
    struct Case {
        float chance;  // of both stats
        std::size_t drops;
    };
    for (const Case& c : {Case{50, 3}, Case{0, 1}}) {
        hero->stats.upgradeValues.clear();
        for (StatsList stat : {StatsList::HealthPickupChance, StatsList::BodyArmorPickupChance}) {
            StatsMas row;
            row.stat = stat;
            row.values.fill(c.chance);
            hero->stats.upgradeValues.push_back(row);
        }
        const std::size_t before = pickups->DropedPickups().size();
        auto* npc = Spawn({3, 0, 0}, Faction::Gang);
        npc->transform()->SetRotation(Engine::Quaternion::identity);
        StatusOf(npc)->OnHit(DamageType::Bullet, hero, 1000, {3, 1, 0}, {1, 0, 0}, 0);
        ASSERT_EQ(pickups->DropedPickups().size() - before, c.drops) << c.chance;
        const auto& dropped = pickups->DropedPickups();
        const Game::PickUps::PickUp* money = dropped[before].Get();
        EXPECT_NE(money->GetComponent<Game::PickUps::MoneyPickup>(), nullptr);
        EXPECT_NEAR(Vector3::Distance(money->transform()->position(), {4, 0, 0}), 0, 1e-4f) << "to the right";
        if (c.drops == 3) {
            EXPECT_NEAR(Vector3::Distance(dropped[before + 1]->transform()->position(), {3, 0, 1}), 0, 1e-4f) << "ahead";
            EXPECT_NE(dropped[before + 1]->GetComponent<Game::PickUps::HealthPickup>(), nullptr);
            EXPECT_NEAR(Vector3::Distance(dropped[before + 2]->transform()->position(), {3, 0, -1}), 0, 1e-4f) << "behind";
            EXPECT_NE(dropped[before + 2]->GetComponent<BodyArmorPickUp>(), nullptr);
        }
    }
}

TEST_F(NpcWorld, ADeathDropThatCannotBeMadeStillSendsTheBodyBack) {
    auto* pickups = CreateWith<PickUpManager>("Pickups");
    (void)pickups;
    auto* npc = Spawn({3, 0, 0}, Faction::Gang);
    StatusOf(npc)->OnHit(DamageType::Bullet, hero, 1000, {3, 1, 0}, {1, 0, 0}, 0);
    EXPECT_TRUE(StatusOf(npc)->Dead);
    EXPECT_FALSE(pools->IsInUse(npc->gameObject())) << "no money template: logged, and the body goes back anyway";
}

TEST_F(NpcWorld, MovingFasterThanEightMetresASecondKnocksTheNpcOverAfterItsGrace) {
    auto* npc = Spawn({3, 0, 0});
    Engine::Transform* body = npc->transform();
    auto run = [&](double seconds, float speed) {
        const int steps = static_cast<int>(seconds / kStep + 0.5);
        for (int i = 0; i < steps && npc->gameObject()->activeSelf(); ++i) {
            body->SetPosition(body->position() + Vector3(speed * static_cast<float>(kStep), 0, 0));
            Step();
        }
    };
    run(1.9, 10.0f);
    EXPECT_TRUE(npc->gameObject()->activeSelf()) << "within 2 s of being enabled";
    EXPECT_EQ(StatusOf(npc)->currentRagdoll.Get(), nullptr);
    run(1.5, 10.0f);
    EXPECT_FALSE(npc->gameObject()->activeSelf()) << "knocked over";
    EXPECT_NE(StatusOf(npc)->currentRagdoll.Get(), nullptr);
    EXPECT_FALSE(StatusOf(npc)->Dead);

    // Falling from a height does not count: only the horizontal speed.
    auto* faller = Spawn({-3, 0, 0});
    for (int i = 0; i < 200; ++i) {
        faller->transform()->SetPosition(faller->transform()->position() + Vector3(0, -0.4f, 0));
        Step();
    }
    EXPECT_TRUE(faller->gameObject()->activeSelf());
}
