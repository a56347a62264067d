// The hit entity at a driver's seat: armour lets only instant hits through, and the hero at the wheel takes
// his hits himself and dies in the car.
#include "tests/game/city/NpcWorld.h"

#include "game/city/npc/DriverStatus.h"

#include <gtest/gtest.h>

using namespace NpcTest;
using Game::Character::CharacterController::DamageType;
using Game::Enemy::DriverStatus;

// Hits a seat through OnHit and compares health before and after. Armour is a flag given at Init
// and decides by damage type; when the hero is at the wheel, the seat passes the hit on to him and
// mirrors his health and death.
TEST_F(NpcWorld, AnArmouredDriverIsHurtOnlyByInstantHits) {
    struct Row {
        bool vulnerable;
        DamageType type;
        bool hurt;
    };
    for (const Row& r : {Row{false, DamageType::Bullet, false}, Row{false, DamageType::MeleeHit, false},
                         Row{false, DamageType::Instant, true}, Row{true, DamageType::Bullet, true}}) {
        // A new seat per row, so damage from one row cannot show up in the next.
        auto* status = CreateWith<DriverStatus>("Seat");
        status->Init(nullptr, r.vulnerable);
        status->Health.Setup(100, 100);
        auto* gangster = CreateWith<Game::Character::CharacterController::HitEntity>("Gangster");
        gangster->Faction = Faction::Gang;
        status->OnHit(r.type, gangster, 10, {}, {0, 0, 1}, 0);
        // Checks that health dropped, not by how much, so scaling of damage does not matter here.
        EXPECT_EQ(status->Health.Current < 100, r.hurt) << r.vulnerable << " " << int(r.type);
    }
}

TEST_F(NpcWorld, TheHeroShotAtTheWheelLosesHealthAndDiesInTheCar) {
    auto* status = CreateWith<DriverStatus>("HeroSeat");
    hero->Health.Setup(100, 100);
    status->InitRcc(true, hero);
    ASSERT_TRUE(status->IsPlayer());
    auto* officer = CreateWith<Game::Character::CharacterController::HitEntity>("Officer");
    officer->Faction = Faction::Police;
    status->OnHit(DamageType::Bullet, officer, 10, {}, {0, 0, 1}, 0);
    EXPECT_LT(hero->Health.Current, 100.0f) << "the hero himself took it";
    // Both read the same value after the hit, so the seat must follow the hero's health and not
    // count its own.
    EXPECT_FLOAT_EQ(status->Health.Current, hero->Health.Current);
    // Ten times his full health, so one hit kills whatever the first one left.
    status->OnHit(DamageType::Bullet, officer, 1000, {}, {0, 0, 1}, 0);
    EXPECT_TRUE(hero->Dead);
    EXPECT_TRUE(status->Dead) << "he died in the car";
}
