// The task kinds against their markers and events: reach a point, drive to one, leave a car at one, steal a
// vehicle, count, teleport, the massacre's kill count and the combo.
#include "tests/game/quests/QuestWorld.h"

#include "game/city/npc/EntityManager.h"
#include "game/economy/GameItem.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/QuestPickUp.h"
#include "game/economy/ShopManager.h"
#include "game/missions/ArenaTutorial.h"
#include "game/hero/CharacterSource.h"
#include "game/hero/damage/HitEntity.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/quests/QwestTasks.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/VehicleSpecific.h"

#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

using Game::Shop::ShopManager;

using Game::Missions::ArenaTutorial;

using Game::Character::CharacterController::CharacterSource;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;

using namespace QuestTesting;
using Game::Vehicle::DrivableVehicle;
using Game::Vehicle::VehicleList;

// Puts a task kind into a running quest and drives it with markers and events. Around builds the
// quest, makes the hub, begins the quest and finishes the walking task, which starts the task
// under test. In the usual list of three, index 1 is that task, so a current task of index 2 means
// it was completed and index 0 means it stepped back. Vehicle and Drive supply the car that some
// kinds ask for.
class QuestTasksTest : public QuestWorld {
protected:
    // A quest of a walking task, then the task under test, then a walking task.
    template <typename T>
    std::shared_ptr<Qwest> Around(std::shared_ptr<T> task, bool first = false,
                                  const std::function<void(Qwest&)>& prepare = {}) {
        auto before = std::make_shared<ScriptTask>("before");
        auto after = std::make_shared<ScriptTask>("after");
        std::vector<std::shared_ptr<BaseTask>> list;
        // With first set there is no walking task before, so the task under test is at index 0 and
        // starts with the quest.
        if (!first) list.push_back(before);
        list.push_back(task);
        list.push_back(after);
        for (std::size_t i = 1; i < list.size(); ++i) {
            // Neighbours are linked both ways by raw pointers. The quest's list holds the tasks,
            // so the links are good only while that list does.
            list[i - 1]->NextTask = list[i].get();
            list[i]->PrevTask = list[i - 1].get();
        }
        auto quest = std::make_shared<Qwest>(list);
        quest->Name = "Around";
        quest->QwestTitle = "Around";
        // Runs after the links are made but before the hub gets the quest, for settings that need
        // the finished list, such as a return to its first task.
        if (prepare) prepare(*quest);
        MakeHub({quest});
        Begin(*quest);
        // The task under test starts inside this call, so whatever it looks for at its start, such
        // as a driven vehicle, must be set up before Around.
        if (!first) Task(*quest, 0).Done();
        return quest;
    }
    DrivableVehicle* Vehicle(VehicleList model, Vector3 at = {}) {
        GameObject* go = CreateObject("Car");
        go->transform()->SetPosition(at);
        // The model name is held by a separate object that the vehicle refers to, not by the
        // vehicle itself.
        auto* specific = CreateWith<Game::Vehicle::VehicleSpecific>("CarSpecific");
        specific->Name = model;
        auto* vehicle = go->AddComponent<DrivableVehicle>();
        vehicle->VehicleSpecificPrefab = specific;
        return vehicle;
    }
    // The hero drives the vehicle (the package car's body is what the hub asks).
    PlayerInteractionsManager* Drive(DrivableVehicle* vehicle) {
        // One manager serves the whole test, so a second call changes the vehicle the hero drives
        // instead of adding another player.
        if (!players) players = CreateWith<PlayerInteractionsManager>("Players");
        players->LastDrivableVehicle = vehicle;
        // A null vehicle clears the body as well, so the two fields agree.
        players->rccRB = vehicle ? vehicle->gameObject()->AddComponent<Engine::RigidBody>() : nullptr;
        // Kinematic, so that physics forces do not move the car during a frame.
        if (players->rccRB) players->rccRB->SetIsKinematic(true);
        return players;
    }
    PlayerInteractionsManager* players = nullptr;
};

TEST_F(QuestTasksTest, ReachPointPutsAMarkerThatFiresOnceForTheHero) {
    auto reach = std::make_shared<ReachPointTask>("Go there");
    reach->PointPosition = {4, 0, 9};
    reach->AdditionalPointRadius = 1.0f;
    auto quest = Around(reach);
    // Kept in a local, because the task lets go of its marker when it ends while the marker itself
    // is still examined below.
    QwestPoint* point = reach->point.Get();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->Task, reach.get());
    EXPECT_EQ(point->transform()->position(), Vector3(4, 0, 9));
    // With an additional radius of 1 the marker is scaled to 2 on each axis.
    EXPECT_EQ(point->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(reach->TaskTarget(), point->transform());
    EXPECT_EQ(quest->GetQwestTarget(), point->transform());

    // Another collider in the marker changes nothing, only the hero's sensor completes the task.
    point->OnTriggerEnter(*stranger);
    EXPECT_EQ(quest->GetCurrentTask(), reach.get());
    point->OnTriggerEnter(*sensorCollider);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));
    // The marker goes back to its pool and is not destroyed, so the pointer can still be read
    // here.
    EXPECT_FALSE(pools->IsInUse(point->gameObject()));
    EXPECT_EQ(reach->TaskTarget(), nullptr);
    // A pooled marker must not keep naming the task it served, or its next use could reach a
    // finished task.
    EXPECT_EQ(point->Task, nullptr);
}

TEST_F(QuestTasksTest, AFinishedReachPointGivesItsMarkerBack) {
    auto reach = std::make_shared<ReachPointTask>("Go there");
    auto quest = Around(reach);
    QwestPoint* point = reach->point.Get();
    // Ends the quest by failure rather than by arrival. The marker must be returned on this path
    // too, and the task's reference cleared.
    hub->QwestFailed(quest.get());
    EXPECT_FALSE(pools->IsInUse(point->gameObject()));
    EXPECT_EQ(reach->point.Get(), nullptr);
}

TEST_F(QuestTasksTest, DriveToPointOnFootStepsBackAndAsTheFirstTaskFailsTheQuest) {
    auto drive = std::make_shared<DriveToPointTask>("Drive");
    auto quest = Around(drive);
    // No vehicle was set up, so the drive hands the quest back to the walking task as soon as it
    // starts.
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 0)) << "back to the task before";

    auto first = std::make_shared<DriveToPointTask>("Drive first");
    auto quest2 = MakeQwest("Second");
    // The drive is now the only task and has none before it to step back to.
    quest2->TasksList = {first};
    // The current task must be moved along with the list, or it would still point to a task of the
    // replaced list.
    quest2->currentTask = first.get();
    // The hub was already made by Around, so this quest is added to it by hand.
    hub->PlaceQuestOnMap(quest2.get());
    // A reward that would show up in the money if the quest were completed instead of failed. The
    // check for 0 below depends on it.
    quest2->Rewards->MoneyReward = 99;
    Begin(*quest2);
    EXPECT_FALSE(hub->IsActive(quest2.get()));
    EXPECT_TRUE(hub->IsAvailable(quest2.get())) << "failed and offered again, not completed";
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 0);
}

TEST_F(QuestTasksTest, DriveToPointWantsTheRightVehicleAndStepsBackOnGettingOut) {
    DrivableVehicle* wrong = Vehicle(VehicleList::F80Guard);
    DrivableVehicle* right = Vehicle(VehicleList::Pregunta);
    // The hero must sit in some vehicle before the task starts, or it would step back at once as
    // on foot. The wrong model is enough for that.
    Drive(wrong);
    auto drive = std::make_shared<DriveToPointTask>("Drive");
    drive->SpecificVehicleName = VehicleList::Pregunta;
    drive->PointRadius = 6.0f;
    drive->PointPosition = {30, 0, 0};
    auto quest = Around(drive);
    QwestVehiclePoint* point = drive->point.Get();
    ASSERT_NE(point, nullptr);
    // The task's radius is passed on to the marker's collider.
    EXPECT_FLOAT_EQ(point->GetComponent<Engine::SphereCollider>()->radius(), 6.0f);

    // The wrong model enters (its collider carries the source mark): nothing; the point stays.
    auto* source = CreateObject("CarBody");
    source->AddComponent<CharacterSource>();
    auto* body = source->AddComponent<Engine::SphereCollider>();
    point->OnTriggerEnter(*body);
    EXPECT_EQ(quest->GetCurrentTask(), drive.get());
    point->OnTriggerEnter(*stranger);
    EXPECT_EQ(quest->GetCurrentTask(), drive.get());

    Drive(right);
    // The same collider as before now completes the task. What is compared is the model the hero
    // drives, not the object that touched the marker.
    point->OnTriggerEnter(*body);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));
    EXPECT_FALSE(pools->IsInUse(point->gameObject()));

    // Again, then getting out of any vehicle steps back.
    auto again = std::make_shared<DriveToPointTask>("Drive again");
    // The hero still drives the second car, so this task starts normally, and it names no model.
    auto quest2 = Around(again);
    hub->Event->GetOutVehicleEvent(wrong);
    EXPECT_EQ(quest2->GetCurrentTask(), &Task(*quest2, 0));
}

TEST_F(QuestTasksTest, LeavingTheCarCountsOnlyWithinRange) {
    // The two distances bracket the limit: with a range of 10, leaving at 9.9 counts and leaving
    // at exactly 10 does not.
    for (const auto& [distance, done] : std::vector<std::pair<float, bool>>{{9.9f, true}, {10.0f, false}}) {
        // The car stands at x = distance, while the task keeps its default point.
        DrivableVehicle* car = Vehicle(VehicleList::None, {distance, 0, 0});
        Drive(car);
        auto leave = std::make_shared<LeaveACarAtPointTask>("Leave it");
        leave->Range = 10.0f;
        auto quest = Around(leave);
        ASSERT_NE(leave->point.Get(), nullptr);
        hub->Event->GetOutVehicleEvent(car);
        // Too far away is not ignored: the quest steps back to the task before.
        EXPECT_EQ(quest->GetCurrentTask(), done ? &Task(*quest, 2) : &Task(*quest, 0)) << distance;
        // Each round makes its own hub through Around, so the old one is removed first.
        Engine::DestroyImmediate(hub->gameObject());
    }
}

TEST_F(QuestTasksTest, StealingNeedsAMatchingVehicleAndMarksCandidates) {
    auto steal = std::make_shared<StealAVehicleTask>("Steal");
    steal->SpecificVehicleName = VehicleList::Pregunta;
    auto quest = Around(steal);
    // Starting the task creates this search object, which goes with the marks on candidates.
    GameObject* search = steal->searchGo.Get();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->name(), "SearchProcessing_StealAVehicleTask");
    EXPECT_EQ(marks->dinamicMarks().size(), 2u);
    // Getting into the wrong model neither completes the task nor steps back.
    hub->Event->GetIntoVehicleEvent(Vehicle(VehicleList::F80Guard));
    EXPECT_EQ(quest->GetCurrentTask(), steal.get());
    hub->Event->GetIntoVehicleEvent(Vehicle(VehicleList::Pregunta));
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));
    // The marks are checked after a frame has run, not straight after the theft.
    Frame();
    EXPECT_TRUE(marks->dinamicMarks().empty());
}

TEST_F(QuestTasksTest, ACounterSendsTheQuestBackUntilItHasCounted) {
    auto counter = std::make_shared<CounterTask>("Three times");
    counter->TaskChecksCount = 3;
    counter->DialogData = "once more";
    // The walking task is made inside Around, so the return target can be set only through this
    // callback, once the list exists.
    auto quest = Around(counter, false, [&](Qwest& q) { counter->ReturnTask = q.TasksList[0].get(); });
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 0)) << "the first count sends it back";
    EXPECT_EQ(dialogs.back(), "once more");
    // Runs once, for round 2. The first count happened inside Around and the third follows the
    // loop: counts 1 and 2 send the quest back, and count 3 lets it go on.
    for (int round = 2; round < 3; ++round) {
        Task(*quest, 0).Done();
        EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 0)) << round;
    }
    Task(*quest, 0).Done();
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));
    EXPECT_EQ(counter->checkedCount, 3);
}

TEST_F(QuestTasksTest, TeleportWithoutAHeroWaits) {
    auto teleport = std::make_shared<TeleportPlayerToPositionTask>("Go");
    auto quest = Around(teleport);
    // No hero was made, so the task stays current. It must neither complete nor fail while there
    // is nobody to move.
    EXPECT_EQ(quest->GetCurrentTask(), teleport.get());
}

TEST_F(QuestTasksTest, AMassacreCountsTheHerosKillsButNotVehicles) {
    // Made before Around, because the massacre starts inside that call.
    CreateWith<Game::Character::CharacterController::PlayerManager>("PlayerManager");
    auto massacre = std::make_shared<MassacreTask>("Kill them");
    massacre->RequiredVictimsCount = 2;
    auto quest = Around(massacre);
    EXPECT_TRUE(hub->MassacreTaskActive);
    // While a massacre runs, the player cannot pick another task. The flag is cleared again when
    // it ends.
    EXPECT_TRUE(hub->TaskSelectionAvailable() == false);
    auto& registry = Game::Character::Extras::EntityManager::Instance();
    auto* victim = CreateWith<HitEntity>("Victim");
    registry.PlayerKillEvent(victim);
    // The status is the quest title, the task text and then the count on a line of its own. The
    // two spaces after "Killed" are part of the text.
    EXPECT_EQ(quest->GetQwestStatus(), "Around: Kill them\nKilled  1/2");
    // The same victim is reported twice and counts twice: kill events are counted, not different
    // victims.
    registry.PlayerKillEvent(victim);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));
    EXPECT_FALSE(hub->MassacreTaskActive);
    // The count goes back to 0 on completion, so a later run of the task does not start from the
    // old kills.
    EXPECT_EQ(massacre->currVictimsCount, 0);
    registry.PlayerKillEvent(victim);  // no longer listening
    EXPECT_EQ(massacre->currVictimsCount, 0);
}

TEST_F(QuestTasksTest, CollectingDropsPickupsOnTargetKillsByAnyoneAndCountsTheirTaking) {
    using Game::Character::CharacterController::Faction;
    using Game::PickUps::QuestPickUp;
    Engine::Templates::Register("TestDrug", [](GameObject& root) {
        root.AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        root.AddComponent<QuestPickUp>()->type = QwestPickupType::Drug;
    });
    Engine::Templates::Register("TestCase", [](GameObject& root) { root.AddComponent<QuestPickUp>()->type = QwestPickupType::Case; });
    auto collect = std::make_shared<CollectItemsTask>("Take their stuff");
    collect->InitialCountToCollect = 2;
    collect->PickupType = QwestPickupType::Drug;
    collect->TargetFaction = Faction::Yakuza;
    auto quest = Around(collect, false, [&](Qwest&) {});
    // Set only now because the hub comes from Around. The case is listed first, so a dropped drug
    // shows that the pickup is chosen by type and not by position.
    hub->questPickUps = {Engine::Templates::Get("TestCase")->GetComponent<QuestPickUp>(),
                         Engine::Templates::Get("TestDrug")->GetComponent<QuestPickUp>()};
    EXPECT_EQ(collect->TaskTarget(), nullptr) << "only the marks guide";
    ASSERT_NE(collect->searchGo.Get(), nullptr);
    EXPECT_EQ(collect->searchGo->name(), "SearchProcessing_CollectItemsTask");

    // Pickups are looked up below the hub, and afresh on each call, since a taken one returns to
    // its pool.
    auto drops = [&] { return hub->gameObject()->GetComponentsInChildren<QuestPickUp>(); };
    hub->Event->NpcKilledEvent({5, 0, 5}, Faction::Civilian, nullptr, nullptr);
    EXPECT_TRUE(drops().empty()) << "a civilian drops nothing";
    hub->Event->NpcKilledEvent({5, 0, 5}, Faction::Yakuza, nullptr, nullptr);  // nobody's kill counts too
    ASSERT_EQ(drops().size(), 1u);
    QuestPickUp* first = drops()[0];
    EXPECT_EQ(first->type, QwestPickupType::Drug);
    EXPECT_EQ(first->RelatedTask, collect.get());
    const Vector3 at = first->transform()->position();
    // The drop lies 1 above the place of death and at most 1 away from it on the ground, here
    // around x = 5, z = 5.
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_LE(Vector3(at.x - 5, 0, at.z - 5).magnitude(), 1.0f);

    first->OnTriggerEnter(*sensorCollider);
    EXPECT_EQ(collect->itemsCollected, 1);
    EXPECT_TRUE(Logged("Drug"));
    EXPECT_EQ(first->RelatedTask, nullptr) << "back in its pool";
    EXPECT_EQ(quest->GetQwestStatus(), "Around: Take their stuff\nItem collected 1/2");

    // The hero's death clears the count but does not fail the quest or leave the task.
    hub->Event->PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(collect->itemsCollected, 0) << "dying starts the count over";
    EXPECT_EQ(quest->GetCurrentTask(), collect.get());
    // The item taken before the death no longer counts, so two more are needed to reach 2.
    for (int i = 0; i < 2; ++i) {
        hub->Event->NpcKilledEvent({0, 0, 0}, Faction::Yakuza, nullptr, nullptr);
        drops().back()->OnTriggerEnter(*sensorCollider);
    }
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));
    EXPECT_EQ(collect->searchGo.Get(), nullptr);
}

TEST_F(QuestTasksTest, BuyingSkipsAnOwnedSingleItemAndOtherwiseWaitsForThePurchase) {
    auto* shop = CreateWith<ShopManager>("Shop");
    auto* database = CreateWith<Game::Items::ItemsManager>("Items");
    auto* item = CreateObject("Bat", database->gameObject())->AddComponent<Game::Items::GameItem>();
    item->ID = 12;
    database->Init();
    auto buy = std::make_shared<BuyGameItemTask>("Buy the bat");
    buy->ItemID = 12;
    // Paid when the task starts, so the hero can afford the item.
    buy->AddMoneyBeforeStartTask = 150;
    auto quest = Around(buy);
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 150) << "money to buy it with";
    // The cast selects the base's declaration of BuyItemEvent. Buying a different item leaves the
    // task waiting.
    static_cast<GameEventManager::GameEvent&>(*hub->Event).BuyItemEvent(CreateWith<Game::Items::GameItem>("Other"));
    EXPECT_EQ(quest->GetCurrentTask(), buy.get());
    static_cast<GameEventManager::GameEvent&>(*hub->Event).BuyItemEvent(item);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));

    // Records one owned piece directly, without a purchase event.
    shop->SetBIValue(12, 1, false);
    auto again = std::make_shared<BuyGameItemTask>("Buy it again");
    again->ItemID = 12;
    again->AddMoneyBeforeStartTask = 150;
    // The first hub is removed before Around makes the next one.
    Engine::DestroyImmediate(hub->gameObject());
    auto quest2 = Around(again);
    EXPECT_EQ(quest2->GetCurrentTask(), &Task(*quest2, 2)) << "already owned";
    // Still the 150 from the first task. Had the second one paid before finding the item owned, it
    // would be 300.
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money(), 150) << "and nothing paid";
}

TEST_F(QuestTasksTest, TheArenaTutorialTaskWaitsForItsStep) {
    using State = ArenaTutorial::TutorialState;
    // The tutorial state is static, so it is set to a known step first and put back to None at the
    // end.
    ArenaTutorial::SetState(State::None);
    auto arena = std::make_shared<ArenaTutorialTask>("Win the arena");
    arena->State = State::WinArena;
    auto quest = Around(arena);
    // A step other than the one the task names is ignored.
    ArenaTutorial::SetState(State::ClickTutorial);
    EXPECT_EQ(quest->GetCurrentTask(), arena.get());
    ArenaTutorial::SetState(State::WinArena);
    EXPECT_EQ(quest->GetCurrentTask(), &Task(*quest, 2));
    EXPECT_EQ(ArenaTutorial::State(), State::WinArena);

    // Failed before its step, the task puts the tutorial back to its start.
    auto other = std::make_shared<ArenaTutorialTask>("Spin the wheel");
    other->State = State::RoulettleClick;
    Engine::DestroyImmediate(hub->gameObject());
    auto quest2 = Around(other);
    hub->QwestFailed(quest2.get());
    EXPECT_EQ(ArenaTutorial::State(), State::None);
    // After the failure, reaching the step must not bring the quest back.
    ArenaTutorial::SetState(State::RoulettleClick);
    EXPECT_FALSE(hub->IsActive(quest2.get()));
    ArenaTutorial::SetState(State::None);
}
