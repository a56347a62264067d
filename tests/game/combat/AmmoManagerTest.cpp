// The hero's shared reserves: containers found and made, stacks added and saved at once, saved counts loaded
// (the 20-round rule), and stored amounts a damaged or hand-edited store may hold.
#include "tests/game/combat/WeaponWorld.h"

#include <gtest/gtest.h>

#include <limits>

using namespace WeaponTest;
using Game::Weapons::AmmoManager;
using Game::Weapons::JointAmmoContainer;

class AmmoManagerTest : public WeaponWorld {
protected:
    // Looks the container up afresh on each call. The result is null until an item of this type
    // has been initialised.
    JointAmmoContainer* Mm9() { return ammo->GetContainer(AmmoTypes::mm9); }
};

TEST_F(AmmoManagerTest, ItemsMakeOneContainerPerTypeNamedAfterIt) {
    EXPECT_EQ(AmmoManager::Instance(), ammo);
    EXPECT_EQ(Mm9(), nullptr);
    mm9->Init();
    JointAmmoContainer* container = Mm9();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->gameObject()->name(), "mm9");
    EXPECT_EQ(container->transform()->parent(), ammo->transform());
    EXPECT_EQ(container->AmmoCount(), 10) << "one stack";
    // A second item of the same type must find the container already there, since two containers
    // would split one reserve.
    auto* another = AmmoItem("mm9b", 2001, AmmoTypes::mm9, 99);
    another->Init();
    EXPECT_EQ(Mm9(), container) << "one container per type";
    EXPECT_EQ(ammo->GetContainer(AmmoTypes::cal12), nullptr);
}

TEST_F(AmmoManagerTest, ContainersUnderTheManagerLoadTheirSavedCountOnFirstUse) {
    struct Case {
        int saved;
        int held;
        int expected;
    };
    // A saved 0 empties a container of 20 or fewer and keeps a bigger one.
    const Case cases[] = {{0, 30, 30}, {0, 21, 21}, {0, 20, 0}, {0, 5, 0}, {7, 30, 7}, {40, 5, 40}};
    // The held counts 20 and 21 sit on the two sides of the limit for a saved 0. Any other saved
    // count here replaces the held one, whether lower (7 over 30) or higher (40 over 5).
    for (const Case& c : cases) {
        Engine::GameObject* manager = CreateObject("Ammo");
        // The manager sleeps while its child container and the saved count are prepared, so both
        // are in place when it wakes and on the first lookup.
        manager->SetActive(false);
        auto* keeper = manager->AddComponent<AmmoManager>();
        auto* container = CreateObject("mm9", manager)->AddComponent<JointAmmoContainer>();
        container->GameItemAmmo = mm9;
        container->SetAmmoCount(c.held);
        shop->SetBIValue(kMm9Item, c.saved, false);
        manager->SetActive(true);
        EXPECT_EQ(keeper->GetContainer(AmmoTypes::mm9), container);
        EXPECT_EQ(container->AmmoCount(), c.expected) << "saved " << c.saved << ", held " << c.held;
        // Removed at once, so that managers with containers of the same type do not pile up from
        // case to case.
        Engine::DestroyImmediate(manager);
    }
}

TEST_F(AmmoManagerTest, PickupsAddAStackAndSaveItAtOnce) {
    mm9->Init();
    Mm9()->SetAmmoCount(4);
    ammo->AddAmmo(AmmoTypes::mm9);
    EXPECT_EQ(Mm9()->AmmoCount(), 14);
    // The static value holds the size of the latest addition, not a running total. It falls back
    // to 0 when a request adds nothing, as below.
    EXPECT_EQ(AmmoManager::addedAmmoST, 10);
    EXPECT_EQ(SavedAmount(kMm9Item), 14) << "a killed process keeps the pickup";

    // For a type that already has a container this adds a stack as well: 14 + 10 = 24, saved in
    // the same call.
    ammo->AddContainer(mm9);
    EXPECT_EQ(Mm9()->AmmoCount(), 24);
    EXPECT_EQ(SavedAmount(kMm9Item), 24);

    ammo->AddAmmo(AmmoTypes::cal12);
    EXPECT_EQ(AmmoManager::addedAmmoST, 0) << "no container of that type: nothing added";
    ammo->AddAmmo(AmmoTypes::None);
    EXPECT_EQ(Mm9()->AmmoCount(), 24);
}

TEST_F(AmmoManagerTest, APickupRefreshesTheHerosAmmunitionText) {
    mm9->Init();
    Mm9()->SetAmmoCount(12);
    Hold("Pistol", 2);
    // The text shows cartridge and reserve. The pistol takes 12 rounds, which is the whole
    // container, so 0 remain.
    ASSERT_EQ(ammoText->text(), "12 / 0");
    ammo->AddAmmo(AmmoTypes::mm9);
    EXPECT_EQ(ammoText->text(), "12 / 10");
    shop->SetBIValue(kMm9Item, 3, false);
    ammo->UpdateAmmo(AmmoTypes::mm9);
    // Loading replaces the reserve of 10 with the saved 3 and leaves the 12 in the cartridge
    // alone. The hero's own stack then makes it 13.
    EXPECT_EQ(ammoText->text(), "12 / 3");
    hero->AddAmmoForCurrentWeapon();
    EXPECT_EQ(ammoText->text(), "12 / 13") << "the hero's own action adds a stack of his gun's ammunition";
    EXPECT_TRUE(hero->CheckIsPlayerWeapon(weapons->CurrentWeapon()));
}

TEST_F(AmmoManagerTest, StoredAmountsOutsideTheSaneRangeLoadAsSaneCounts) {
    mm9->Init();
    shop->SetBIValue(kMm9Item, -50, false);
    ammo->UpdateAmmo(AmmoTypes::mm9);
    EXPECT_EQ(Mm9()->AmmoCount(), 0) << "a negative amount is none (a count of 10 or fewer empties)";

    Mm9()->SetAmmoCount(30);
    ammo->UpdateAmmo(AmmoTypes::mm9);
    EXPECT_EQ(Mm9()->AmmoCount(), 30) << "and counts as a saved 0 for a bigger container";

    // Only 3 rounds fit below the limit while a stack has 10, so a plain sum would overflow by 7.
    const int nearLimit = std::numeric_limits<int>::max() - 3;
    shop->SetBIValue(kMm9Item, nearLimit, false);
    ammo->UpdateAmmo(AmmoTypes::mm9);
    EXPECT_EQ(Mm9()->AmmoCount(), nearLimit);
    ammo->AddAmmo(AmmoTypes::mm9);
    EXPECT_EQ(Mm9()->AmmoCount(), std::numeric_limits<int>::max()) << "a stack never wraps the count";
    EXPECT_EQ(SavedAmount(kMm9Item), std::numeric_limits<int>::max());

    // A gun drawing from it adds cartridge and reserve without overflow.
    RangedWeapon* pistol = Hold("Pistol", 2);
    EXPECT_EQ(pistol->ammoInCartridgeCount, 12);
    // Cartridge and reserve together give exactly the largest int, so the 12 loaded rounds are not
    // counted on top of a full reserve.
    EXPECT_EQ(pistol->AmmoCount(), std::numeric_limits<int>::max());
    weapons->ChooseSlot(0);
    // After the change of slot the container holds the full amount again: the 12 rounds are
    // neither lost nor added twice.
    EXPECT_EQ(Mm9()->AmmoCount(), std::numeric_limits<int>::max());
}
