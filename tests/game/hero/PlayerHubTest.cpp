// The hero as the rest of the game reaches him: the target enemies attack, his position, whether he may
// interact, his healing, and his death hand-over.
#include "game/city/npc/RagdollStatus.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/Player.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"

#include "tests/game/hero/HumanRig.h"

#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using Game::Enemy::RagdollStatus;

using Game::Enemy::DriverStatus;

using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::Player;
using Game::Weapons::WeaponController;

namespace {

// A hero standing alone, with no camera and no ground built here. His ragdoll template carries a
// RagdollStatus, so the target can move from him to his ragdoll, and DriveACar moves it on to a
// driver's seat.
class PlayerHubTest : public HeroTest::HumanWorld {
protected:
    void SetUp() override {
        HumanWorld::SetUp();
        // The template has to be registered before Templates::Get asks for it by name below.
        Engine::Templates::Register("HeroRagdoll", [](Engine::GameObject& root) {
            HeroTest::BuildRig(root, true);
            root.AddComponent<RagdollStatus>();
        });
        player = MakeHuman<Player>("Hero");
        player->Ragdoll = Engine::Templates::Get("HeroRagdoll");
        players->Player = player;
    }
    // Seats the current hero without playing the entry: a car with a driver status and a
    // controller is handed to the hub. His own object stays where it was, so the car at x = 40
    // can't be mistaken for him at x = 3.
    Game::Vehicle::DrivableVehicle* DriveACar() {
        auto* car = CreateObject("Car")->AddComponent<Game::Vehicle::DrivableVehicle>();
        car->transform()->SetPosition({40, 0, 0});
        car->CurrentDriver = CreateObject("Seat", car->gameObject())->AddComponent<DriverStatus>();
        car->CurrentDriver->Initialization(true);
        // The seat has its own health, 10 of 100, apart from the hero's and the ragdoll's.
        car->CurrentDriver->Health.Setup(10, 100);
        car->controller = CreateObject("Controller", car->gameObject())->AddComponent<Game::Vehicle::VehicleController>();
        hub->LastDrivableVehicle = car;
        hub->inVehicle = true;
        return car;
    }
    Player* player = nullptr;
};

}  // namespace

TEST_F(PlayerHubTest, EnemiesAttackTheHeroHisRagdollOrHisDriverSeat) {
    player->transform()->SetPosition({3, 0, 0});
    EXPECT_EQ(players->PlayerAsTarget(), player);
    EXPECT_TRUE(hub->GetPlayerPosition().Equals({3, 0, 0}));

    player->ReplaceOnRagdoll(true, false);
    auto* status = player->GetCurrentRagdoll()->GetComponent<RagdollStatus>();
    EXPECT_EQ(players->PlayerAsTarget(), status);
    EXPECT_TRUE(hub->GetPlayerPosition().Equals(player->GetRagdollHips()->position())) << "where his body lies";

    // The ragdoll from the step above still exists, so this also shows that the seat goes before
    // the ragdoll.
    Game::Vehicle::DrivableVehicle* car = DriveACar();
    EXPECT_EQ(players->PlayerAsTarget(), car->CurrentDriver.Get());
    EXPECT_TRUE(hub->GetPlayerPosition().Equals({40, 0, 0}));
}

TEST_F(PlayerHubTest, HealingReachesHisRagdollAndHisSeatAndStopsAtTheMaximum) {
    // Set before the knock-down, because the ragdoll takes over the health he has at that moment.
    player->Health.Current = 40;
    player->ReplaceOnRagdoll(true, false);
    auto* status = player->GetCurrentRagdoll()->GetComponent<RagdollStatus>();
    ASSERT_FLOAT_EQ(status->Health.Current, 40) << "the ragdoll took his health";
    Game::Vehicle::DrivableVehicle* car = DriveACar();
    // Three separate healths are raised by one call: 40 + 100 for him and for the ragdoll, 10 +
    // 100 for the seat, each cut to 100.
    player->AddHealth(100);
    EXPECT_FLOAT_EQ(player->Health.Current, 100);
    EXPECT_FLOAT_EQ(status->Health.Current, 100);
    EXPECT_FLOAT_EQ(car->CurrentDriver->Health.Current, 100);
}

TEST_F(PlayerHubTest, InteractionsWaitForAMassacreOrAReload) {
    EXPECT_TRUE(hub->InteractionsAllowed());
    quests->MassacreTaskActive = true;
    EXPECT_FALSE(hub->InteractionsAllowed());
    // Cleared again so that the next refusal can come from the reload alone.
    quests->MassacreTaskActive = false;
    auto* weapons = player->gameObject()->AddComponent<WeaponController>();
    auto* gun = player->gameObject()->AddComponent<Game::Weapons::RangedWeapon>();
    weapons->currentWeapon = gun;
    players->WeaponController = weapons;
    gun->IsRecharging = true;
    EXPECT_FALSE(hub->InteractionsAllowed());
    gun->IsRecharging = false;
    EXPECT_TRUE(hub->InteractionsAllowed());
}

TEST_F(PlayerHubTest, TheHerosDeathGoesToTheDeathManagerOnceUntilRearmed) {
    int deathsTold = 0;
    deaths->PlayerDiedEvent += [&](float) { ++deathsTold; };
    int diedCalls = 0;
    player->playerDiedCall += [&] { ++diedCalls; };
    player->Die();
    EXPECT_EQ(deathsTold, 1);
    EXPECT_NE(player->GetCurrentRagdoll(), nullptr) << "a final ragdoll";
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_EQ(diedCalls, 1) << "disabled with no health left";
    // The manager has already passed this death on, so a second call tells nobody until
    // ResetDeadEventTriggered.
    deaths->OnPlayerDie();
    EXPECT_EQ(deathsTold, 1);
    deaths->ResetDeadEventTriggered();
    deaths->OnPlayerDie();
    EXPECT_EQ(deathsTold, 2);

    // At the wheel the death is a car death.
    Player* second = MakeHuman<Player>("Second");
    // A fresh hero is needed, as the first is dead; the manager must know him before the hit.
    players->Player = second;
    DriveACar();
    deaths->ResetDeadEventTriggered();
    // 1000 is far above his health, so this one hit kills him by way of OnHit instead of a direct
    // Die.
    second->OnHit(DamageType::Bullet, nullptr, 1000, {}, {}, 0);
    EXPECT_TRUE(deaths->dieInCar);
    EXPECT_EQ(deathsTold, 3);
    EXPECT_EQ(second->GetCurrentRagdoll(), nullptr) << "no ragdoll in the seat";
}
