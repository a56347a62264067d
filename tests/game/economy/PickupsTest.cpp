// The pickups: the drop limit, what each kind gives, who may take one, the sector check and the generators'
// template choice.
#include "tests/game/hero/HeroWorld.h"

#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/economy/BodyArmorPickUp.h"
#include "game/economy/GameItemAmmo.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/WeaponPickup.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/SectorManager.h"
#include "game/hero/CharacterSensor.h"
#include "game/interface/hud/AllFxManager.h"
#include "game/vehicles/VehicleStatus.h"

#include "tests/support/MessageLog.h"

#include "engine/core/Error.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using namespace Game::PickUps;
using Engine::GameObject;
using Engine::Testing::LogCapture;
using Engine::Testing::MessageLines;
using Game::Character::PlayerInfoManager;
using Game::Character::PlayerInfoType;
using Game::Weapons::AmmoTypes;

namespace {

// Registers a builder under the name and returns the template made from it. The builder holds its
// own copy of set, because it may run after this call has returned. An empty set is skipped, since
// calling an empty std::function throws.
template <typename Kind>
GameObject* PickupTemplate(const std::string& name, std::function<void(Kind&)> set = {}) {
    Engine::Templates::Register(name, [set](GameObject& root) {
        Kind* kind = root.AddComponent<Kind>();
        if (set) set(*kind);
    });
    return Engine::Templates::Get(name);
}

// Tests take a pickup in one of three ways: from a generator, which uses pickups->Pickups; from
// Place, which goes round the generators; and through OnTriggerEnter, which adds the check of who
// is taking it.
class PickupsTest : public HeroTest::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        // The bought items and the added ammunition are static, so what an earlier test left would
        // change the ownership and ammunition checks here.
        Game::Shop::ShopManager::BoughtItems.clear();
        Game::Shop::ShopManager::BoughtItemsGems.clear();
        Game::Weapons::AmmoManager::addedAmmoST = 0;
        info = CreateWith<PlayerInfoManager>("Info");
        log = Engine::Testing::CreateMessageLog();
        fx = CreateWith<Game::UI::AllFxManager>("Fx");
        Engine::Templates::Register("PickupsTestCash", [](Engine::GameObject& root) {
            Engine::RectTransform::Ensure(&root);
            // The right side of an assignment is evaluated first in C++17, so the Text is added
            // before the FloatingNumber that points to it.
            root.AddComponent<Engine::UI::FloatingNumber>()->text = root.AddComponent<Engine::UI::Text>();
        });
        fx->d_cash = Engine::Templates::Get("PickupsTestCash")->GetComponent<Engine::UI::FloatingNumber>();
        // Health starts full, so a health pack is refused until a test lowers it. Stamina starts
        // at half, which leaves room for one whole energy pickup and part of a second.
        hero->Health.Setup(3500, 3500);
        hero->stats.stamina.Setup(50, 100);
    }
    void TearDown() override {
        // The money range is static and one test narrows it to 20, so the range of 10 to 20 is put
        // back for the tests that follow.
        PickUpManager::MinMoney = 10;
        PickUpManager::MaxMoney = 20;
        HeroWorld::TearDown();
    }
    // Counts back from the newest drop: 0 is the last one, 1 the one before it. The list must hold
    // more than fromEnd entries, because the unsigned index would wrap round otherwise.
    PickUp* Dropped(std::size_t fromEnd = 0) {
        const auto& dropped = pickups->DropedPickups();
        return dropped[dropped.size() - 1 - fromEnd].Get();
    }
    // Takes a copy from the pool and registers it by hand, so a test can choose the exact template
    // and position without touching pickups->Pickups.
    PickUp* Place(GameObject* prefab, Engine::Vector3 at = {}) {
        GameObject* copy = pools->GetFromPool(prefab, at, Engine::Quaternion::identity);
        auto* pickup = copy->GetComponent<PickUp>();
        pickups->RegisterPickup(pickup);
        return pickup;
    }
    // A taken pickup goes back to its pool and is switched off, so an active object means that it
    // is still on the ground.
    bool Lying(PickUp* pickup) const { return pickup->gameObject()->activeSelf(); }

    PlayerInfoManager* info = nullptr;
    Game::GlobalComponent::InGameLogManager* log = nullptr;
    Game::UI::AllFxManager* fx = nullptr;
};

TEST_F(PickupsTest, TheTwentyFirstDropSendsTheOldestBackAsTaken) {
    pickups->Pickups = {PickupTemplate<MoneyPickup>("Cash")};
    // Twenty drops fill the list exactly, so nothing has been pushed out yet.
    for (int i = 0; i < 20; ++i) pickups->GenerateMoneyOnPoint({static_cast<float>(i), 0, 0});
    // New drops join at the back, so the front holds the oldest. The pointer is kept because the
    // entry is gone after the next drop, though the pooled object still exists.
    PickUp* oldest = pickups->DropedPickups().front().Get();
    EXPECT_FALSE(pickups->PickupWasTaked(oldest));
    pickups->GenerateMoneyOnPoint({30, 0, 0});
    EXPECT_EQ(pickups->DropedPickups().size(), 20u);
    EXPECT_TRUE(pickups->PickupWasTaked(oldest)) << "removed by the limit counts as taken";
    EXPECT_NE(pickups->DropedPickups().front().Get(), oldest);
}

TEST_F(PickupsTest, MoneyGivesTenToTwentyRaisedByTheVipBonus) {
    pickups->Pickups = {PickupTemplate<MoneyPickup>("Cash")};
    // The amount is drawn at random, so thirty takes are checked against the range and not against
    // one value.
    for (int i = 0; i < 30; ++i) {
        pickups->GenerateMoneyOnPoint({});
        const int before = PlayerInfoManager::Money();
        Dropped()->TakePickUp();
        const int gained = PlayerInfoManager::Money() - before;
        EXPECT_GE(gained, 10);
        EXPECT_LE(gained, 20);
    }
    // With both ends at 20 the draw has one possible result, which makes the bonus below exact.
    PickUpManager::MinMoney = PickUpManager::MaxMoney = 20;
    PlayerInfoManager::SetVipLevel(2);
    pickups->GenerateMoneyOnPoint({});
    PickUp* cash = Dropped();
    const int before = PlayerInfoManager::Money();
    cash->TakePickUp();
    EXPECT_EQ(PlayerInfoManager::Money() - before, 24) << "20 + 20 × 2 × 10 / 100";
    EXPECT_EQ(MessageLines(*log).back(), "20 money") << "the log names the amount before the bonus";
    ASSERT_NE(fx->temp.Get(), nullptr);
    // The floating number shows 20 as the log does, although 24 were credited.
    EXPECT_EQ(fx->temp->text->text(), "20") << "the floating gain";
    EXPECT_FALSE(Lying(cash));
}

TEST_F(PickupsTest, HealthPacksHealAShareOfTheMaximumAndLieStillForAFullHero) {
    // The type is set on the template, because GenerateHealthPackOnPoint looks for a template of
    // the type it is asked for.
    pickups->Pickups = {PickupTemplate<HealthPickup>("Large", [](HealthPickup& p) { p.HealthPackType = HealthPackType::Large; })};
    pickups->GenerateHealthPackOnPoint({}, HealthPackType::Large);
    PickUp* pack = Dropped();
    pack->TakePickUp();
    EXPECT_TRUE(Lying(pack)) << "3500 of 3500 leaves it lying";
    // A refused pack must not be entered as taken, or the same pack could not be offered again
    // below.
    EXPECT_FALSE(pickups->PickupWasTaked(pack));
    hero->Health.Current = 100;
    pack->TakePickUp();
    // A large pack heals 80 per cent of the maximum, not of what is missing: 100 + 0.8 × 3500 =
    // 2900.
    EXPECT_FLOAT_EQ(hero->Health.Current, 2900);
    EXPECT_EQ(MessageLines(*log).back(), "+80HP");
    EXPECT_FALSE(Lying(pack));
}

TEST_F(PickupsTest, EnergyGivesThirtyFiveStaminaCappedAtTheMaximum) {
    pickups->Pickups = {PickupTemplate<EnergyPickup>("Energy")};
    pickups->GenerateEnergyOnPoint({});
    Dropped()->TakePickUp();
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, 85);
    pickups->GenerateEnergyOnPoint({});
    Dropped()->TakePickUp();
    // 85 + 35 would be 120, so the second pickup is cut off at the maximum of 100.
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, 100);
}

TEST_F(PickupsTest, TheGeneratorsPickTheirTemplateOrRaiseNamingTheKind) {
    GameObject* first = PickupTemplate<EnergyPickup>("EnergyA");
    GameObject* last = PickupTemplate<EnergyPickup>("EnergyB");
    // The money template stands between the two energy ones, so the choice has to go by kind and
    // not simply by position.
    pickups->Pickups = {first, PickupTemplate<MoneyPickup>("Cash"), last};
    pickups->GenerateEnergyOnPoint({});
    // rfind with position 0 can match only at the start, so this tests the beginning of the name
    // and allows a suffix on the copy.
    EXPECT_EQ(Dropped()->gameObject()->name().rfind("EnergyB", 0), 0u) << "the last energy template";

    pickups->Pickups = {PickupTemplate<MoneyPickup>("Cash")};
    struct Case {
        std::function<void()> generate;
        std::string error;
    };
    // The one template left is money, so each of these generators finds none of its kind. The
    // bullets and health errors also name the wanted type.
    for (const Case& c : {Case{[&] { pickups->GenerateEnergyOnPoint({}); }, "Energy prefab not assigned!"},
                          Case{[&] { pickups->GenerateBodyArmorOnPoint({}); }, "Pickup BodyArmor not assigned!"},
                          Case{[&] { pickups->GenerateBulletsOnPoint({}, AmmoTypes::mm9); },
                               "Pickup bullets for weapon mm9 not assigned!"},
                          Case{[&] { pickups->GenerateHealthPackOnPoint({}, HealthPackType::Small); },
                               "Pickup for Helathpack type of Small not assigned!"}}) {
        const std::size_t before = pickups->DropedPickups().size();
        try {
            c.generate();
            // Reached when the generator returns without throwing, which would otherwise let the
            // case pass unnoticed.
            ADD_FAILURE() << "no error for " << c.error;
        } catch (const Engine::Error& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
        // The template has to be looked up before the drop is listed, so an error leaves the list
        // at its old size.
        EXPECT_EQ(pickups->DropedPickups().size(), before) << "nothing dropped";
    }
}

TEST_F(PickupsTest, TheHeroOrAPlayerCarTakesAPickupOtherCarsDoNot) {
    GameObject* prefab = PickupTemplate<MoneyPickup>("Cash");
    auto* sensor = CreateObject("Sensor", hero->gameObject());
    sensor->AddComponent<Game::Character::CharacterController::CharacterSensor>();
    auto* sensorCollider = sensor->AddComponent<Engine::BoxCollider>();
    auto* traffic = CreateWith<Game::Vehicle::VehicleStatus>("TrafficCar");
    // The collider sits on a child of the car, as on the other car below, so the vehicle has to be
    // found from the collider's parents.
    auto* trafficBody = CreateObject("Body", traffic->gameObject())->AddComponent<Engine::BoxCollider>();
    auto* mine = CreateWith<Game::Vehicle::VehicleStatus>("HisCar");
    // The faction is the one difference that matters between the two cars. The first keeps its
    // default.
    mine->Faction = Game::Character::CharacterController::Faction::Player;
    auto* mineBody = CreateObject("Body", mine->gameObject())->AddComponent<Engine::BoxCollider>();

    PickUp* pickup = Place(prefab);
    // The trigger is called directly, so the result depends on whose collider it is and not on
    // where the objects stand.
    pickup->OnTriggerEnter(*trafficBody);
    EXPECT_TRUE(Lying(pickup)) << "a car of another faction";
    pickup->OnTriggerEnter(*mineBody);
    EXPECT_FALSE(Lying(pickup)) << "his own car";
    // The first pickup was taken by the car, so the sensor needs a fresh one.
    pickup = Place(prefab);
    pickup->OnTriggerEnter(*sensorCollider);
    EXPECT_FALSE(Lying(pickup)) << "the hero's sensor";
}

TEST_F(PickupsTest, APickupInASwitchedOffSectorIsBackInItsPoolWithinTwoSeconds) {
    auto* sectors = CreateWith<Game::GlobalComponent::SectorManager>("Sectors");
    sectors->dynamicWorldCenter = hero->transform();
    // Gives the sector manager time to work out the sectors around the hero before any pickup is
    // placed.
    RunFor(0.1);
    GameObject* prefab = PickupTemplate<MoneyPickup>("Cash");
    PickUp* near = Place(prefab, {20, 0, 20});
    PickUp* far = Place(prefab, {450, 0, 450});
    // If this point lay in an active sector, the far pickup would rightly stay and the test would
    // prove nothing, so it stops here.
    ASSERT_FALSE(sectors->IsInActiveSector(far->transform()->position()));
    RunFor(2.0);
    EXPECT_FALSE(Lying(far));
    EXPECT_TRUE(Lying(near));
    // Leaving with a sector and being removed by the drop limit both empty the ground, but the
    // limit alone marks the pickup as taken.
    EXPECT_FALSE(pickups->PickupWasTaked(far)) << "left with its sector, not taken";
}

TEST_F(PickupsTest, AWeaponPickupGivesTheWeaponOnceThenItsAmmunition) {
    auto* database = CreateObject("Database")->AddComponent<Game::Items::ItemsManager>();
    auto* ammo = CreateWith<Game::Weapons::AmmoManager>("Ammo");
    auto* mm9 = Engine::GameObject::Create("mm9", database->transform())->AddComponent<Game::Items::GameItemAmmo>();
    mm9->ID = 2000;
    mm9->AmmoType = AmmoTypes::mm9;
    // This stack size is the 10 that the second pickup adds below.
    mm9->ShopVariables.PerStackAmount = 10;
    Engine::Templates::Register("Pistol", [](GameObject& root) {
        root.AddComponent<Game::Weapons::RangedWeapon>()->AmmoType = AmmoTypes::mm9;
    });
    auto* pistol = Engine::GameObject::Create("PistolItem", database->transform())->AddComponent<Game::Items::GameItemWeapon>();
    pistol->ID = 3000;
    pistol->ShopVariables.Name = "Pistol";
    pistol->Weapon = Engine::Templates::Get("Pistol")->GetComponent<Game::Weapons::Weapon>();
    // A plain item that is in the database but is no weapon, for the wrong-kind case at the end.
    auto* crate = Engine::GameObject::Create("Crate", database->transform())->AddComponent<Game::Items::GameItem>();
    crate->ID = 4000;
    // Runs after the three items are in place with their identifiers, since the pickup looks up
    // its weapon by identifier in the assembled table.
    database->Init();
    (void)ammo;

    GameObject* prefab = PickupTemplate<WeaponPickup>("PistolDrop", [](WeaponPickup& p) { p.GameItemWeaponId = 3000; });
    Place(prefab)->TakePickUp();
    EXPECT_TRUE(shop->BoughtAlredy(pistol));
    EXPECT_NE(MessageLines(*log).back().find("Pistol"), std::string::npos) << MessageLines(*log).back();
    // The first pickup gives the weapon alone. The static counter still at 0 shows that no
    // ammunition came with it.
    EXPECT_EQ(Game::Weapons::AmmoManager::addedAmmoST, 0);
    const int owned = shop->GetBIValue(pistol->ID, false);
    // The pistol is owned by now, so the same kind of pickup turns into one stack for the pistol's
    // AmmoType.
    Place(prefab)->TakePickUp();
    EXPECT_EQ(Game::Weapons::AmmoManager::addedAmmoST, 10) << "one stack of mm9";
    EXPECT_EQ(shop->GetBIValue(pistol->ID, false), owned) << "not given again";

    // An id that is not a weapon (or names nothing) leaves the pickup lying, warned.
    for (int id : {4000, 9999}) {
        // Each id gets its own template name, so the second round does not register over the
        // first.
        PickUp* odd = Place(PickupTemplate<WeaponPickup>("Odd" + std::to_string(id),
                                                         [id](WeaponPickup& p) { p.GameItemWeaponId = id; }));
        // Made anew in each round, so a warning from the first id cannot satisfy the check for the
        // second.
        LogCapture capture;
        GameObject* sensor = CreateObject("Sensor");
        sensor->AddComponent<Game::Character::CharacterController::CharacterSensor>();
        odd->OnTriggerEnter(*sensor->AddComponent<Engine::BoxCollider>());
        EXPECT_TRUE(Lying(odd)) << id;
        EXPECT_TRUE(capture.Contains("WeaponPickup", Engine::LogLevel::Warning)) << id;
    }
}

}  // namespace
