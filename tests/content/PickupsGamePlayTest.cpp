// The pickups and power-ups in "GamePlay": a killed pedestrian's money taken by walking over it, and the robot
// suit worn for its minute.
#include "tests/content/GamePlayWorld.h"

#include "game/economy/BodyArmorManager.h"
#include "game/economy/GameItemPowerUp.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/PickUpManager.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/economy/PowerUpTimeStatusPanel.h"
#include "game/economy/ShopManager.h"
#include "game/economy/StuffManager.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/damage/CharacterStatDisplay.h"
#include "game/hero/damage/DamageType.h"

#include "engine/core/Transform.h"

using Game::Character::PlayerInfoManager;
using Game::PickUps::PickUpManager;

namespace {

// Plays three pickup and power-up stories in the loaded city, each test loading it afresh through
// LoadCityInPlay. The first takes stock of the pickup templates and HUD buttons and ends by
// opening the shop from a button. The second follows money from a pedestrian's death through the
// dropped pickup to the player's balance. The third gives and equips the robot suit, then watches
// the clock until the default hero returns.
class PickupsGamePlay : public GamePlayWorld {};

TEST_F(PickupsGamePlay, TheSceneHasAPickupTemplateForEveryKindAndTheArmourBarAndButtons) {
    LoadCityInPlay();
    PickUpManager* pickups = PickUpManager::Instance();
    ASSERT_NE(pickups, nullptr);
    // Sorted before the lists of each kind are read, as the counts below rely on them being
    // filled.
    pickups->SortPrefabs();
    EXPECT_EQ(pickups->MoneyPickupPrefabs().size(), 1u);
    EXPECT_EQ(pickups->HealthPackPrefabs().size(), 3u);
    EXPECT_EQ(pickups->EnergyPackPrefabs().size(), 1u);
    EXPECT_EQ(pickups->BodyArmorPackPrefabs().size(), 1u);
    // A lower bound, unlike the exact counts above, so further bullet pickups can be added without
    // touching this test.
    EXPECT_GE(pickups->BulletsPickupPrefabs().size(), 9u);
    ASSERT_NE(pickups->HealthKitGameItem.Get(), nullptr);
    ASSERT_NE(pickups->BodyArmorGameItem.Get(), nullptr);
    auto* armour = Prefabs::Effects::PowerShield::BodyArmorManager::Instance();
    ASSERT_NE(armour, nullptr);
    ASSERT_NE(armour->BodyArmor.StatDisplay.Get(), nullptr);
    const auto displays = Engine::FindObjectsOfType<Game::Items::PlayerEquipmentItemDisplay>();
    EXPECT_EQ(displays.size(), 2u);
    EXPECT_NE(Engine::FindObjectOfType<Game::Items::PowerUpTimeStatusPanel>(), nullptr);

    // Out of stock, an equipment button opens the shop.
    ASSERT_FALSE(Game::Shop::ShopManager::IsOpen());
    for (auto* display : displays) EXPECT_NE(display->shopButton.Get(), nullptr) << display->gameObject()->name();
    // The count of two above is a non-fatal check, so this one must stop the test before front()
    // is called on an empty list.
    ASSERT_FALSE(displays.empty());
    displays.front()->UseEquipmentItem();
    EXPECT_TRUE(Game::Shop::ShopManager::IsOpen());
}

TEST_F(PickupsGamePlay, TheHeroKillsAPedestrianAndWalksOverHisMoney) {
    auto* hero = LoadCityInPlay();
    ASSERT_NE(hero, nullptr);
    PickUpManager* pickups = PickUpManager::Instance();
    const Engine::Vector3 start = hero->transform()->position();
    auto* victim = Pedestrian(start + Engine::Vector3(0, 0, 6));
    RunFor(0.5);
    // Compared with a count taken before the shot, so pickups already lying in the city don't pass
    // for the victim's.
    const std::size_t before = pickups->DropedPickups().size();
    victim->OnHit(Game::Character::CharacterController::DamageType::Bullet, hero, 100000.0f, victim->transform()->position(),
                  Engine::Vector3::forward, 0.0f);
    RunFor(0.5);
    ASSERT_GT(pickups->DropedPickups().size(), before) << "the pedestrian dropped money";
    Game::PickUps::PickUp* cash = nullptr;
    // Other kinds may lie in the list, so it is filtered by type. With several money pickups the
    // last one is kept.
    for (const auto& ref : pickups->DropedPickups())
        if (dynamic_cast<Game::PickUps::MoneyPickup*>(ref.Get())) cash = ref.Get();
    ASSERT_NE(cash, nullptr);
    // Copied now, because the failure message still needs the spot after the walk.
    const Engine::Vector3 at = cash->transform()->position();

    const int money = PlayerInfoManager::Money();
    // From the side: the body lies along the shot.
    Engine::Vector3 from = at - Engine::Vector3(4, 0, 0);
    // Keeps the hero at his own height, since the pickup may lie at another.
    from.y = hero->transform()->position().y;
    Face(*hero, from, at);
    Engine::CrossPlatformInputManager::SetAxis("Vertical", 1.0f);
    // The axis stays held from step to step, so he keeps walking until the pickup is taken. The
    // 500-step limit ends the loop if he misses it.
    for (int i = 0; i < 500 && !pickups->PickupWasTaked(cash); ++i) Step();
    Engine::CrossPlatformInputManager::SetAxisZero("Vertical");
    ASSERT_TRUE(pickups->PickupWasTaked(cash)) << "walked over it; he stopped "
                                                 << Engine::Vector3::Distance(hero->transform()->position(), at) << " m short";
    // The balance must grow by exactly this pickup's amount, which itself has to lie between 10
    // and 20 inclusive.
    EXPECT_EQ(PlayerInfoManager::Money() - money, cash->amount_);
    EXPECT_GE(cash->amount_, 10);
    EXPECT_LE(cash->amount_, 20);
}

TEST_F(PickupsGamePlay, TheRobotSuitTurnsTheHeroIntoTheRobotForAMinute) {
    LoadCityInPlay();
    auto* shop = Game::Shop::ShopManager::Instance();
    auto* robot = dynamic_cast<Game::Items::GameItemPlayerChanger*>(Game::Items::ItemsManager::Instance()->GetItem(71));
    // Catches both a missing item and one of another class, as the cast gives null for either.
    ASSERT_NE(robot, nullptr);
    // Given before it is equipped, so the hero owns the suit when CanBeEquiped is asked.
    shop->Give(robot, false);
    ASSERT_TRUE(robot->CanBeEquiped());
    Game::Items::StuffManager::Instance()->EquipItem(robot, false);
    RunFor(1.0);
    auto* players = Game::Character::CharacterController::PlayerManager::Instance();
    EXPECT_FALSE(players->PlayerIsDefault());
    // rfind from position 0 tests for a prefix, so any suffix on the instance's name is accepted.
    EXPECT_EQ(players->Player->gameObject()->name().rfind("Hero_Robot", 0), 0u) << players->Player->gameObject()->name();
    // Brings the total to 59 s, one second short of the end. The next 2.5 s reach 61.5 s, safely
    // past the 60 s limit, so neither check depends on the exact step.
    RunFor(58.0);
    EXPECT_FALSE(players->PlayerIsDefault()) << "still the robot";
    RunFor(2.5);
    EXPECT_FALSE(robot->isActive);
    EXPECT_TRUE(players->PlayerIsDefault()) << "the default hero again after 60 s";
}

}  // namespace
