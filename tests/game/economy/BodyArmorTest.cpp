// The armour bar and health kits: what a hit takes from armour and stock, what a body-armour pickup and the
// HUD's equipment buttons spend, and what the profile keeps between runs.
#include "tests/game/hero/HeroWorld.h"

#include "game/economy/BodyArmorPickUp.h"
#include "game/economy/PlayerEquipmentItemDisplay.h"
#include "game/foundation/BaseProfile.h"
#include "game/hero/StatText.h"

#include "engine/core/Templates.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::Character::CharacterController::DamageType;
using Game::Items::PlayerEquipmentItemDisplay;

namespace {

// Puts the hero, the armour manager and the HUD equipment buttons through hits, pickups, kits and
// scene changes, and reads the outcome from the bar, the health, the stock and the announced
// amounts. SetUp starts the hero at 100 of 100 health and records amount changes for the armour
// item alone. The tests step one frame before they give the bar a value, because the manager fills
// it from the profile at its first frame. Stock is kept in the shop, apart from the bar, and a
// refill moves one unit from the first to the second.
class BodyArmorTest : public HeroTest::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        hero->Health.Setup(100, 100);
        PlayerEquipmentItemDisplay::OnAmountChanged() += [this](Game::Items::GameItem* item, int n) {
            if (item == armourItem) announced.push_back(n);
        };
    }
    // Read and write must pass the same ID and gemPrice, or the two helpers would speak of
    // different entries.
    int Stock() { return shop->GetBIValue(armourItem->ID, armourItem->ShopVariables.gemPrice); }
    void SetStock(int n) { shop->SetBIValue(armourItem->ID, n, armourItem->ShopVariables.gemPrice); }
    void Hit(float damage, DamageType type = DamageType::Bullet) {
        HitInStep([=, this] { hero->OnHit(type, nullptr, damage, {1, 2, 3}, {0, 0, 1}, 0); });
    }
    PlayerEquipmentItemDisplay* Display(Game::Items::GameItem* item) {
        // Wired before it is first enabled, as a scene is.
        Engine::GameObject* button = CreateObject("Display");
        button->SetActive(false);
        auto* display = button->AddComponent<PlayerEquipmentItemDisplay>();
        display->gameItem = item;
        display->amountText = Engine::GameObject::Create("Count", button->transform())->AddComponent<Engine::UI::Text>();
        // This counts as the first enabling: it fills in the count but spends nothing. Later off
        // and on toggles may spend a refill.
        button->SetActive(true);
        return display;
    }
    std::vector<int> announced;
};

TEST_F(BodyArmorTest, ArmourTakesTheHitAndARefillComesFromTheStock) {
    struct Case {
        const char* what;
        int stock;
        float damage;
        DamageType type;
        float armour, health;
        int stockAfter;
    };
    // In the first case 50 meets a bar of 30: the bar runs out, one of the two refills sets it to
    // 100, and the 20 left over reaches neither the new bar nor the health. With no stock those 20
    // are dropped too. A water hit of 10 costs 20 health and leaves the bar at 30.
    for (const Case& c : {Case{"30 of 100, stock 2, hit 50", 2, 50, DamageType::Bullet, 100, 100, 1},
                          Case{"stock 0: the bar empties, health untouched", 0, 50, DamageType::Bullet, 0, 100, 0},
                          Case{"water passes armour by", 2, 10, DamageType::Water, 30, 80, 2}}) {
        SetUp();
        Step();  // the bar is set up at the first frame
        SetStock(c.stock);
        // Set after the step, since the first frame would overwrite it with the profile's value.
        armour->BodyArmor.Current = 30;
        Hit(c.damage, c.type);
        EXPECT_FLOAT_EQ(armour->BodyArmor.Current, c.armour) << c.what;
        EXPECT_FLOAT_EQ(hero->Health.Current, c.health) << c.what;
        EXPECT_EQ(Stock(), c.stockAfter) << c.what;
    }
    // With the bar empty and no stock, the next hit goes to health.
    Hit(10);
    EXPECT_LT(hero->Health.Current, 100.0f);
}

TEST_F(BodyArmorTest, APickupAtAFullBarWithNoStockIsWornAtOnce) {
    Step();
    armour->BodyArmor.Current = armour->BodyArmor.Max;
    Engine::Templates::Register("ArmourDrop", [](Engine::GameObject& root) { root.AddComponent<BodyArmorPickUp>(); });
    pickups->Pickups = {Engine::Templates::Get("ArmourDrop")};
    pickups->GenerateBodyArmorOnPoint({5, 0, 5});
    ASSERT_EQ(pickups->DropedPickups().size(), 1u);
    // The raw pointer stays usable after the take, because the pickup is switched off and pooled,
    // not destroyed.
    Game::PickUps::PickUp* dropped = pickups->DropedPickups().front().Get();
    dropped->TakePickUp();
    // The pickup goes through the stock, not straight to the bar, so listeners hear both changes:
    // 0 to 1, then 1 to 0.
    EXPECT_EQ(announced, (std::vector<int>{1, 0})) << "one in stock for an instant, then worn";
    EXPECT_EQ(Stock(), 0);
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, armour->BodyArmor.Max);
    EXPECT_TRUE(pickups->PickupWasTaked(dropped));
    EXPECT_FALSE(dropped->gameObject()->activeSelf()) << "back in its pool";
}

TEST_F(BodyArmorTest, AHealthKitHealsOnlyAHurtHero) {
    Step();
    SetKits(2);
    // Health is checked before a kit is spent, so a call at 100 of 100 changes nothing.
    armour->ResurrectHealth();
    EXPECT_EQ(Kits(), 2) << "full health keeps the stock";
    hero->Health.Current = 30;
    armour->ResurrectHealth();
    EXPECT_EQ(Kits(), 1);
    // One kit fills the health whatever was missing, here 70 points.
    EXPECT_FLOAT_EQ(hero->Health.Current, 100);
}

TEST_F(BodyArmorTest, TheProfileKeepsTheBarAndAFirstRunStartsEmptyAndHidden) {
    // First run, nothing stored.
    auto* bar = CreateWith<Game::Character::Stats::StatText>("ArmourBar");
    bar->gameObject()->SetActive(false);
    // The display has to be set before the step, as the first frame decides whether the bar is
    // shown.
    armour->BodyArmor.StatDisplay = bar;
    Step();
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, 0);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "no armour, no bar";

    armour->BodyArmor.Current = 40;
    // Disabling the manager is what writes the bar's current value to the profile.
    armour->SetEnabled(false);  // the scene ends
    EXPECT_EQ(Game::GlobalComponent::BaseProfile::GetValue<float>("BodyArmor"), 40.0f);

    // The next scene: a new manager reads it back and shows the bar at its first frame.
    auto* next = CreateWith<Prefabs::Effects::PowerShield::BodyArmorManager>("NextArmour");
    next->BodyArmor.StatDisplay = bar;
    Step();
    EXPECT_FLOAT_EQ(next->BodyArmor.Current, 40);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
}

TEST_F(BodyArmorTest, HudTogglesTopTheArmourUpButNeverSpendARefillOnAFullBar) {
    Step();
    SetStock(3);
    armour->BodyArmor.Current = 50;
    PlayerEquipmentItemDisplay* display = Display(armourItem);
    // The bar is at 50 here, so only the first-enabling rule holds the refill back.
    EXPECT_EQ(Stock(), 3) << "the first enabling never spends";
    EXPECT_EQ(display->amountText->text(), "3");
    armour->BodyArmor.Current = armour->BodyArmor.Max;
    for (int ride = 0; ride < 5; ++ride) {
        display->gameObject()->SetActive(false);
        display->gameObject()->SetActive(true);
    }
    EXPECT_EQ(Stock(), 3) << "five rides at full armour";
    // The same toggle as in the loop now spends one, because the bar is below its maximum: stock 3
    // becomes 2.
    armour->BodyArmor.Current = 50;
    display->gameObject()->SetActive(false);
    display->gameObject()->SetActive(true);
    EXPECT_EQ(Stock(), 2) << "a hurt bar is topped up";
    EXPECT_FLOAT_EQ(armour->BodyArmor.Current, armour->BodyArmor.Max);
    EXPECT_EQ(display->amountText->text(), "2");
}

TEST_F(BodyArmorTest, TheHealthKitButtonUsesOneOnlyWhenHurtAndCountersFollowTheirOwnItem) {
    Step();
    SetKits(2);
    SetStock(1);
    PlayerEquipmentItemDisplay* kits = Display(healthKit);
    PlayerEquipmentItemDisplay* armours = Display(armourItem);
    kits->UseEquipmentItem();
    EXPECT_EQ(Kits(), 2) << "full health: nothing used";
    EXPECT_EQ(kits->amountText->text(), "2");
    // The event carries the amount to show and leaves the stock alone; a display takes it only if
    // the item is its own.
    PlayerEquipmentItemDisplay::CallEvent(healthKit, 7);
    EXPECT_EQ(kits->amountText->text(), "7");
    EXPECT_EQ(armours->amountText->text(), "1");
}

}  // namespace
