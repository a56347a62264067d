// The achievements under the quest hub: each kind's goal through the hub's events, completion (out of the active
// list, stored, announced, paid), the taxi clock across launches, the stored lists, the collection sets, damaged
// records; and the two lists that show them.
#include "game/economy/AchievementPanelItem.h"
#include "game/economy/AchievmentPanel.h"
#include "game/economy/AchievmentsViewController.h"
#include "game/economy/CarThiefAchievement.h"
#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/CollectionPickup.h"
#include "game/economy/GetLumbraxCollectionAchievement.h"
#include "game/economy/KillAchievement.h"
#include "game/economy/TaxiDriverAchievement.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/interface/UIGameController.h"
#include "game/quests/GameEventManager.h"
#include "game/vehicles/DrivableTank.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"

#include "tests/support/TestWorld.h"

#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Testing::LogCapture;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::Qwest::DethType;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::Items::Achievement;
using Game::Vehicle::VehicleList;
using Record = Achievement::SaveLoadAchievmentStruct;

namespace {

// The base of the tests here. A test makes a hub with Hub, fires events through hub->Event and
// then compares two things: achiveParams, the live state in the component, and Stored, what has
// reached the profile. Making the hub again plays a new launch, because the profile is left alone.
class AchievementsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Made before any hub, so that rewards have a player to go to and the money can be read.
        info = CreateWith<Game::Character::PlayerInfoManager>("Info");
    }

    // The hub with these achievements under it, set up (its Start); a restart of the game makes it again.
    template <typename... Kinds>
    std::tuple<Kinds*...> Hub(std::function<void(GameObject&)> more = {}) {
        // The old hub goes at once and not at the end of the frame, so two hubs do not hear the
        // same event. Pointers to the achievements of the earlier hub are dead from here on.
        if (hubObject) Engine::DestroyImmediate(hubObject);
        hubObject = CreateObject("Quests");
        hubObject->SetActive(false);
        // The braces make the calls run from left to right, so the children stand under the hub in
        // the order of Kinds. The panel's test counts on that order when it reads its rows.
        std::tuple<Kinds*...> made{Add<Kinds>()...};
        // The extra set-up finds the achievements already made but the hub not yet active, which
        // is the moment to fill in lists that would otherwise come from the editor.
        if (more) more(*hubObject);
        hub = hubObject->AddComponent<GameEventManager>();
        hubObject->SetActive(true);
        Frame();
        return made;
    }
    template <typename Kind>
    Kind* Add() {
        auto* achievement = CreateObject("Achievement", hubObject)->template AddComponent<Kind>();
        // The name is also the key of the stored record. Being built from the type, it is the same
        // at the next launch, so a second Hub of that kind finds the first one's record; two of
        // one kind in the same hub would share it.
        achievement->achievementName = "Test" + std::string(achievement->typeName());
        return achievement;
    }
    // Compares pointers, so it tells whether this very component is still in the hub's list, not
    // one with the same name.
    bool Active(const Achievement* a) const {
        return std::find(hub->activeAchievements.begin(), hub->activeAchievements.end(), a) != hub->activeAchievements.end();
    }
    // Reads the profile and not the component, so it shows progress that has been saved and not
    // what has merely been counted.
    static Record Stored(const Achievement& a) { return BaseProfile::GetValue<Record>(a.achievementName); }

    // The tank flag picks the component's class, while the model goes separately into the specific
    // data on an object of its own. A test can therefore vary one without the other.
    Game::Vehicle::DrivableVehicle* Vehicle(VehicleList model, bool tank = false) {
        GameObject* go = CreateObject("Car");
        auto* specific = CreateWith<Game::Vehicle::VehicleSpecific>("CarSpecific");
        specific->Name = model;
        Game::Vehicle::DrivableVehicle* vehicle = tank ? go->AddComponent<Game::Vehicle::DrivableTank>()
                                                       : go->AddComponent<Game::Vehicle::DrivableVehicle>();
        vehicle->VehicleSpecificPrefab = specific;
        return vehicle;
    }

    Game::Character::PlayerInfoManager* info = nullptr;
    // Null means that no hub has been made yet; Hub uses this to tell a first launch from a
    // restart.
    GameObject* hubObject = nullptr;
    GameEventManager* hub = nullptr;
};

// The kinds differ at the border: deaths and levels complete one past their target of 20, at 21,
// while purchases complete on their target of 10.
TEST_F(AchievementsTest, CountersCompleteAtTheirGoal) {
    auto [deaths, levels, store] = Hub<Game::Items::DieAchievment, Game::Items::GetLevellAchievement,
                                       Game::Items::GetStoreAchievement>();
    for (int i = 0; i < 20; ++i) hub->Event->PlayerDeadEvent(DethType::Falling);
    // A Record holds done, counter and target in that order, so this one reads: not done, 20 of
    // 20.
    EXPECT_EQ(deaths->achiveParams, Record(false, 20, 20)) << "20 deaths reach the target without completing";
    hub->Event->PlayerDeadEvent(DethType::Falling);
    EXPECT_TRUE(deaths->achiveParams.isDone) << "the 21st death completes";

    // The event carries the level itself and the counter takes it over instead of adding it up.
    // After the events 19 and 20 it stands at 20, not at 2 or 39.
    hub->Event->GetLevelEvent(19);
    EXPECT_EQ(levels->achiveParams.achiveCounter, 19);
    hub->Event->GetLevelEvent(20);
    EXPECT_EQ(levels->achiveParams.achiveCounter, 20);
    EXPECT_FALSE(levels->achiveParams.isDone);
    hub->Event->GetLevelEvent(21);
    EXPECT_TRUE(levels->achiveParams.isDone);

    for (int i = 0; i < 9; ++i) hub->Event->GetShopEvent();
    EXPECT_FALSE(store->achiveParams.isDone);
    hub->Event->GetShopEvent();
    EXPECT_TRUE(store->achiveParams.isDone) << "the 10th purchase completes at once";
    // Nobody has called SaveAchievements, so the record in the profile comes from the completion
    // itself.
    EXPECT_EQ(Stored(*store), Record(true, 10, 10));
}

TEST_F(AchievementsTest, OnlyTheHerosKillsOfPeopleCount) {
    auto [kills] = Hub<Game::Items::KillAchievement>();
    auto* hero = CreateWith<Game::Character::CharacterController::Player>("Hero");
    auto* npc = CreateWith<Game::Character::CharacterController::HitEntity>("Npc");
    auto* car = CreateWith<Game::Vehicle::VehicleStatus>("CarBody");
    // The victim comes before the killer. The faction is the same in all the calls, so what makes
    // them count or not is the pair: an NPC killed by an NPC, a vehicle by the hero, and an NPC
    // with no known killer, where a null must be accepted.
    hub->Event->NpcKilledEvent({}, Game::Character::CharacterController::Faction::Civilian, npc, npc);
    hub->Event->NpcKilledEvent({}, Game::Character::CharacterController::Faction::Civilian, car, hero);
    hub->Event->NpcKilledEvent({}, Game::Character::CharacterController::Faction::Civilian, npc, nullptr);
    EXPECT_EQ(kills->achiveParams.achiveCounter, 0) << "an NPC's kill and a destroyed vehicle do not count";
    // The three calls above added nothing, so 49 kills stop one short of the target of 50. The
    // next one completes, on the target and not past it as with the deaths.
    for (int i = 0; i < 49; ++i) hub->Event->NpcKilledEvent({}, Game::Character::CharacterController::Faction::Civilian, npc, hero);
    EXPECT_FALSE(kills->achiveParams.isDone);
    hub->Event->NpcKilledEvent({}, Game::Character::CharacterController::Faction::Civilian, npc, hero);
    EXPECT_TRUE(kills->achiveParams.isDone);
}

TEST_F(AchievementsTest, CompletionLeavesTheListStoresAnnouncesAndPays) {
    auto* ui = CreateObject("Hud")->AddComponent<Game::UI::UIGameController>();
    GameObject* popup = CreateObject("PopUp");
    Engine::RectTransform::Create("Picture", popup->transform());
    auto* name = Engine::RectTransform::Create("AchevmentNameText", popup->transform())->gameObject()->AddComponent<Engine::UI::Text>();
    // Hidden at first, so that finding it active later shows that the completion opened it. The
    // controller is given just this root and has to reach the picture and the name through it.
    popup->SetActive(false);
    ui->achievmentUI = popup;
    auto [tank] = Hub<Game::Items::DrownTankAchievement>();
    // Set after the hub has started, so the payment has to read the reward at the moment of
    // completion.
    tank->Rewards.MoneyReward = 250;
    // The test compares differences, so it does not depend on the sum a fresh profile starts with.
    const int money = Game::Character::PlayerInfoManager::Money();

    hub->Event->VehicleDrawingEvent(Vehicle(VehicleList::Jeep));
    EXPECT_FALSE(tank->achiveParams.isDone) << "a sinking car is no tank";
    // No frame is run between this event and the checks below. Leaving the list, storing,
    // announcing and paying all happen within the call.
    hub->Event->VehicleDrawingEvent(Vehicle(VehicleList::Custom, /*tank=*/true));
    EXPECT_TRUE(tank->achiveParams.isDone);
    EXPECT_FALSE(Active(tank));
    EXPECT_TRUE(Stored(*tank).isDone);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_EQ(name->text(), "TestDrownTankAchievement");
    EXPECT_FALSE(popup->transform()->Find("Picture")->gameObject()->activeSelf()) << "no picture: hidden";
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money() - money, 250);

    // Done, it hears nothing more and is loaded done at the next launch.
    hub->Event->VehicleDrawingEvent(Vehicle(VehicleList::Custom, true));
    // Paid a second time, the difference would be 500.
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money() - money, 250);
    // The earlier tank pointer is dead after this. The new component has the same name, reads the
    // stored record and is therefore kept out of the active list from the start.
    auto [again] = Hub<Game::Items::DrownTankAchievement>();
    EXPECT_TRUE(again->achiveParams.isDone);
    EXPECT_FALSE(Active(again));
}

TEST_F(AchievementsTest, TaxiTimeAddsUpAcrossRidesAndLaunches) {
    auto [taxi] = Hub<Game::Items::TaxiDriverAchievement>();
    // The target is in seconds: the counter holds the seconds driven and timeLeft the rest of the
    // 600.
    EXPECT_EQ(taxi->achiveParams, Record(false, 0, 600));
    Game::Vehicle::DrivableVehicle* cab = Vehicle(VehicleList::Taxi);
    // The clock is tried with a car of another model first; a second in it must leave all 600 s.
    hub->Event->GetIntoVehicleEvent(Vehicle(VehicleList::Police));
    RunFor(1.0);
    EXPECT_FLOAT_EQ(taxi->timeLeft, 600.0f) << "only taxis count";
    hub->Event->GetIntoVehicleEvent(cab);
    RunFor(123.9);
    // After 123.9 s about 476.1 s are left. The whole seconds left, 476, are taken from 600, which
    // gives 124 in the record.
    hub->SaveAchievements();
    EXPECT_EQ(Stored(*taxi).achiveCounter, 124) << "the fraction still to drive is dropped";
    hub->Event->GetOutVehicleEvent(cab);
    // Time on foot. It must not show in the next launch, which starts from the record: 600 - 124 =
    // 476.
    RunFor(76.1);

    // A new launch: 476 s left; 400 s more in a taxi.
    auto [next] = Hub<Game::Items::TaxiDriverAchievement>();
    EXPECT_FLOAT_EQ(next->timeLeft, 476.0f);
    // The cab belongs to the scene and not to the hub, so it is still there after the restart.
    hub->Event->GetIntoVehicleEvent(cab);
    RunFor(200.0);
    // Frame times add up in single precision.
    EXPECT_NEAR(next->timeLeft, 276.0f, 0.2f);
    hub->Event->PlayerDeadEvent(DethType::Shooting);
    // The value is kept and compared exactly, since a stopped clock subtracts nothing and leaves
    // no rounding to allow for.
    const float left = next->timeLeft;
    RunFor(50.0);
    EXPECT_EQ(next->timeLeft, left) << "death stops the clock";
    hub->Event->GetIntoVehicleEvent(cab);
    // About 276 s were left, so some 0.5 s remain after this and the next second goes past zero.
    // The half second on either side is wider than the 0.2 s allowed above for rounding.
    RunFor(275.5);
    EXPECT_FALSE(next->achiveParams.isDone);
    RunFor(1.0);
    EXPECT_TRUE(next->achiveParams.isDone);
    EXPECT_FALSE(next->isTimerOn);
}

TEST_F(AchievementsTest, ListKindsTakeEachListedKindOnceAndStoreWhatIsLeft) {
    auto [cars, deaths] = Hub<Game::Items::CarThiefAchievement, Game::Items::SuicideAchievment>([](GameObject& hubObject) {
        // The list has to be there before the hub starts, because its length becomes the target,
        // here 2. The hub is still inactive at this point, so the search must be told to include
        // inactive objects.
        hubObject.GetComponentInChildren<Game::Items::CarThiefAchievement>(true)->carsYouNeed = {VehicleList::Taxi,
                                                                                                 VehicleList::Police};
        hubObject.GetComponentInChildren<Game::Items::SuicideAchievment>(true)->deathYouNeed = {DethType::Drowing,
                                                                                                DethType::Shooting};
    });
    EXPECT_EQ(cars->achiveParams, Record(false, 0, 2));
    // A model that counts is struck off the list, which is why the second police car finds nothing
    // to match.
    hub->Event->GetIntoVehicleEvent(Vehicle(VehicleList::Police));
    hub->Event->GetIntoVehicleEvent(Vehicle(VehicleList::Police));
    hub->Event->GetIntoVehicleEvent(Vehicle(VehicleList::Jeep));
    EXPECT_EQ(cars->achiveParams.achiveCounter, 1) << "police twice counts once, a jeep nothing";
    hub->SaveAchievements();
    // What is left is stored beside the record, under the achievement's name with CarsList added.
    // Of taxi and police, the taxi remains.
    EXPECT_EQ(BaseProfile::ResolveArray<VehicleList>("TestCarThiefAchievementCarsList"),
              std::optional(std::vector<VehicleList>{VehicleList::Taxi}));
    hub->Event->GetIntoVehicleEvent(Vehicle(VehicleList::Taxi));
    EXPECT_TRUE(cars->achiveParams.isDone);
    // An empty stored list reads back as no value, not as an empty vector.
    EXPECT_EQ(BaseProfile::ResolveArray<VehicleList>("TestCarThiefAchievementCarsList"), std::nullopt)
        << "the stored list is empty";

    LogCapture log;
    // A kind of death that is not on the list leaves the counter alone but is written to the log.
    hub->Event->PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(deaths->achiveParams.achiveCounter, 0);
    EXPECT_TRUE(log.Contains("deth = Falling"));
    hub->Event->PlayerDeadEvent(DethType::Drowing);
    EXPECT_EQ(deaths->achiveParams.achiveCounter, 1);
    hub->SaveAchievements();

    // Restarted: what is left is loaded over the editor's list.
    auto [cars2, deaths2] = Hub<Game::Items::CarThiefAchievement, Game::Items::SuicideAchievment>([](GameObject& hubObject) {
        // Both deaths are put on the list again, as the editor's values would be at a new launch.
        // The stored list must win, or drowning would count a second time.
        hubObject.GetComponentInChildren<Game::Items::SuicideAchievment>(true)->deathYouNeed = {DethType::Drowing,
                                                                                                DethType::Shooting};
    });
    EXPECT_TRUE(cars2->achiveParams.isDone);
    EXPECT_EQ(deaths2->deathYouNeed, std::vector<DethType>{DethType::Shooting});
    // Drowning was struck off before the restart, so it must not complete the set. With one death
    // counted and one kind left, the shooting does.
    hub->Event->PlayerDeadEvent(DethType::Drowing);
    EXPECT_FALSE(deaths2->achiveParams.isDone);
    hub->Event->PlayerDeadEvent(DethType::Shooting);
    EXPECT_TRUE(deaths2->achiveParams.isDone);
}

// Two kinds of damage: valid data of the wrong shape, and text that does not parse. Both must end
// in a fresh record with the kind's own target, 50 kills or 600 seconds.
TEST_F(AchievementsTest, AnUnreadableRecordIsReplacedByAFreshOne) {
    // A list where a record belongs.
    BaseProfile::StoreValue(std::vector<int>{1, 2, 3}, "TestKillAchievement");
    // Written as raw text under the full key, past StoreValue, which would store a well-formed
    // value.
    Game::GlobalComponent::AppPreferences::SetString(BaseProfile::FullKey("TestTaxiDriverAchievement"), "{not json");
    LogCapture log;
    auto [kills, taxi] = Hub<Game::Items::KillAchievement, Game::Items::TaxiDriverAchievement>();
    EXPECT_EQ(kills->achiveParams, Record(false, 0, 50));
    EXPECT_EQ(Stored(*kills), Record(false, 0, 50)) << "stored at once";
    EXPECT_EQ(Stored(*taxi), Record(false, 0, 600));
    EXPECT_FLOAT_EQ(taxi->timeLeft, 600.0f);
    // The damaged record must not cost the achievement its place: it stays in the list and can
    // still be earned.
    EXPECT_TRUE(Active(kills));
}

// The collection sets: a scene with three ropes, the hub made before the collections manager.
class CollectionAchievementsTest : public AchievementsTest {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        // The template is registered before the spots are built, since each respawner below is
        // given it as its prefab.
        Engine::Templates::Register("AchievementRope", [](GameObject& root) {
            root.AddComponent<Game::PickUps::CollectionPickup>()->CollectionType =
                Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes::Rope;
        });
        container = CreateObject("Collectibles");
        // Three spots make the set's size, which the tests expect as the target.
        for (int i = 0; i < 3; ++i) {
            GameObject* spot = CreateObject("Spot", container);
            // The prefab is set while the spot is off, so the respawner has something to make when
            // it becomes active.
            spot->SetActive(false);
            auto* respawner = spot->AddComponent<Game::GlobalComponent::ObjectRespawner>();
            respawner->ObjectPrefab = Engine::Templates::Get("AchievementRope");
            spot->SetActive(true);
        }
    }
    // Made on request and not in SetUp, because the tests differ in the order: one wants the hub
    // first, the other the manager. The container is set before the object is switched on.
    Game::GlobalComponent::CollectionPickUpsManager* Manager() {
        GameObject* go = CreateObject("Collections");
        go->SetActive(false);
        auto* manager = go->AddComponent<Game::GlobalComponent::CollectionPickUpsManager>();
        manager->collectionsContainer = container->transform();
        go->SetActive(true);
        return manager;
    }
    // The spot is the child's index in the container, 0 to 2. The rope taken is the one its
    // respawner holds at that moment, so the spot must still have one.
    void Find(Game::GlobalComponent::CollectionPickUpsManager& manager, int spot) {
        auto* respawner = container->transform()->GetChild(spot)->GetComponent<Game::GlobalComponent::ObjectRespawner>();
        respawner->GetControlledObject()->GetComponent<Game::PickUps::CollectionPickup>()->TakePickUp();
        (void)manager;
    }
    GameObject* container = nullptr;
};

TEST_F(CollectionAchievementsTest, TheSetsSizeIsTheTargetAndItsCompletionCompletes) {
    // One entry per spot: the first rope counts as found in an earlier session, so the test has
    // spots 1 and 2 left to find.
    BaseProfile::StoreArray(std::vector<bool>{true, false, false}, Game::GlobalComponent::CollectionPickUpsManager::ProfileKey);
    // Built by hand, as Hub would run a frame before the manager exists. Here both are in the
    // scene when the first frame starts them.
    hubObject = CreateObject("Quests");
    hubObject->SetActive(false);
    auto* ropes = Add<Game::Items::GetLumbraxCollectionAchievement>();
    auto* hooks = Add<Game::Items::GetOvalithCollectionAchievement>();
    hub = hubObject->AddComponent<GameEventManager>();
    hubObject->SetActive(true);
    auto* manager = Manager();
    Frame();
    // One stored find out of three spots, though no event has been fired by the test.
    EXPECT_EQ(ropes->achiveParams, Record(false, 1, 3)) << "from the manager's start-up";
    // The scene has no pickups of this kind, so the target is 0. The last check of the test makes
    // sure that 0 of 0 is not taken for a complete set.
    EXPECT_EQ(hooks->achiveParams, Record(false, 0, 0));

    Find(*manager, 1);
    EXPECT_EQ(ropes->achiveParams.achiveCounter, 2);
    // The third of three. The set's completion must both mark the achievement done and leave the
    // counter at 3.
    Find(*manager, 2);
    EXPECT_TRUE(ropes->achiveParams.isDone) << "the set's completion event";
    EXPECT_EQ(ropes->achiveParams.achiveCounter, 3);
    EXPECT_FALSE(hooks->achiveParams.isDone);
}

TEST_F(CollectionAchievementsTest, ARecordThatFailsToLoadDoesNotCountEachFindTwice) {
    // A list under the record's key makes loading fail, which is what leads to the second Init.
    BaseProfile::StoreValue(std::vector<int>{7}, "TestGetLumbraxCollectionAchievement");
    auto* manager = Manager();  // found by the achievement's set-up, started after it
    hubObject = CreateObject("Quests");
    hubObject->SetActive(false);
    auto* ropes = Add<Game::Items::GetLumbraxCollectionAchievement>();
    hub = hubObject->AddComponent<GameEventManager>();
    hubObject->SetActive(true);
    Frame();
    // If the achievement listened to the manager twice, this one find would give 2.
    Find(*manager, 0);
    EXPECT_EQ(ropes->achiveParams.achiveCounter, 1) << "its Init ran twice; it hears the manager once";
}

// The two lists.
class AchievementListsTest : public AchievementsTest {
protected:
    void SetUp() override {
        AchievementsTest::SetUp();
        CreateWith<Game::GlobalComponent::PoolManager>("Pools");
        Engine::Templates::Register("TestAchievementRow", [](GameObject& root) {
            // The root needs its RectTransform before the parts are created under it.
            Engine::RectTransform::Ensure(&root);
            auto* row = root.AddComponent<Game::GameAchievements::AchievementPanelItem>();
            auto part = [&root](const char* name) {
                return Engine::RectTransform::Create(name, root.transform());
            };
            row->AchievName = part("Name")->gameObject()->AddComponent<Engine::UI::Text>();
            row->AchievDescription = part("Description")->gameObject()->AddComponent<Engine::UI::Text>();
            row->AchievIcon = part("Icon")->gameObject()->AddComponent<Engine::UI::Image>();
            row->StatusSlider = part("Slider")->gameObject()->AddComponent<Engine::UI::Slider>();
            row->StatusText = part("Status")->gameObject()->AddComponent<Engine::UI::Text>();
            row->DoneContrainer = part("Done");
            row->NotDoneContainer = part("NotDone");
        });
        // This is the template's own component. The lists take it as their prefab, so the tests
        // read the rows made from it and not this one.
        row = Engine::Templates::Get("TestAchievementRow")->GetComponent<Game::GameAchievements::AchievementPanelItem>();
    }
    // Folds what a player would see into one string. The status is added only while the bar is
    // active, and done and pending follow their containers, so "TestDieAchievment [20 / 20]
    // pending" checks four things at once.
    static std::string Shown(const Game::GameAchievements::AchievementPanelItem& r) {
        std::string s = r.AchievName->text();
        if (r.StatusSlider->gameObject()->activeSelf()) s += " [" + r.StatusText->text() + "]";
        if (r.DoneContrainer->gameObject()->activeSelf()) s += " done";
        if (r.NotDoneContainer->gameObject()->activeSelf()) s += " pending";
        return s;
    }
    Game::GameAchievements::AchievementPanelItem* row = nullptr;
};

TEST_F(AchievementListsTest, TheInGamePanelListsEachAchievementOnceAtEveryOpening) {
    Hub<Game::Items::DieAchievment, Game::Items::DrownTankAchievement>();
    // Twenty deaths fill the bar without completing, since this kind needs one more than its
    // target. The row can so show a full count and still be pending.
    for (int i = 0; i < 20; ++i) hub->Event->PlayerDeadEvent(DethType::None);
    GameObject* window = Engine::RectTransform::Create("Panel")->gameObject();
    // Switching the window on is what opens the panel, so it stays off until the holder and the
    // row prefab are set.
    window->SetActive(false);
    auto* panel = window->AddComponent<Game::GameAchievements::AchievmentPanel>();
    panel->achievHolder = Engine::RectTransform::Create("Holder", window->transform());
    panel->AchievPanelItem = row;
    // The second round shows that rows do not pile up: with those of the first left in the holder,
    // the child count would be 4. No frame is run in between, so closing must clear them at once.
    for (int opening = 0; opening < 2; ++opening) {
        window->SetActive(true);
        ASSERT_EQ(panel->achievItems.size(), 2u);
        EXPECT_EQ(panel->achievHolder->transform()->childCount(), 2);
        EXPECT_EQ(Shown(*panel->achievItems[0]), "TestDieAchievment [20 / 20] pending");
        EXPECT_EQ(Shown(*panel->achievItems[1]), "TestDrownTankAchievement pending") << "target 0: no bar";
        // Checked at the first opening alone, because a later row may come from the pool with text
        // from its earlier use.
        if (opening == 0) {
            EXPECT_EQ(panel->achievItems[1]->StatusText->text(), "") << "and its status is not written";
        }
        window->SetActive(false);
        EXPECT_TRUE(panel->achievItems.empty());
    }
}

// This list works without a running hub: names come from a template, progress from the profile.
TEST_F(AchievementListsTest, TheMenuListReadsTheTemplateAndTheStoredRecords) {
    Engine::Templates::Register("TestHubTemplate", [](GameObject& root) {
        // Two achievements of one kind, told apart by name alone. As the name is the record's key,
        // each still has its own progress.
        for (const char* name : {"Cabbie", "Joyrider"})
            GameObject::Create(name, root.transform())->AddComponent<Game::Items::TaxiDriverAchievement>()->achievementName = name;
    });
    GameObject* window = Engine::RectTransform::Create("Menu")->gameObject();
    window->SetActive(false);
    auto* viewer = window->AddComponent<Game::GameAchievements::AchievmentsViewController>();
    viewer->achievHolder = Engine::RectTransform::Create("Holder", window->transform());
    viewer->AchievPanelItem = row;
    viewer->GameEventManagerPrefab = Engine::Templates::Get("TestHubTemplate");
    // Collects the rows afresh at each call, so it can be used again after the window has been
    // reopened.
    auto rows = [&] {
        std::vector<std::string> out;
        for (auto* r : viewer->achievHolder->gameObject()->GetComponentsInChildren<Game::GameAchievements::AchievementPanelItem>())
            out.push_back(Shown(*r));
        return out;
    };
    window->SetActive(true);
    // Without a record a row has no bar and is neither done nor pending.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Cabbie", "Joyrider"})) << "a fresh profile: names only";
    EXPECT_FALSE(BaseProfile::HasKey("Cabbie")) << "the menu writes nothing";

    // Stored while the window is open. The records are read on opening, so it has to be closed and
    // opened again to show them.
    BaseProfile::StoreValue(Record(false, 124, 600), "Cabbie");
    BaseProfile::StoreValue(Record(true, 2, 2), "Joyrider");
    window->SetActive(false);
    window->SetActive(true);
    Frame();  // the rows of the last opening go at the end of the frame
    EXPECT_EQ(rows(), (std::vector<std::string>{"Cabbie [124 / 600] pending", "Joyrider [2 / 2] done"}));

    // With the template gone, opening must clear the earlier rows and still not fail on the null.
    viewer->GameEventManagerPrefab = nullptr;
    window->SetActive(false);
    window->SetActive(true);
    Frame();
    EXPECT_TRUE(rows().empty()) << "no template: an empty list";
}

}  // namespace
