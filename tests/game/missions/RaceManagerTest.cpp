// The race manager on a small scene: which race and grid a start picks, refused race data, the player's
// checkpoints and laps each physics step, the finish's pause and the ways out through DeInit.
#include "game/missions/RaceManager.h"

#include "game/foundation/GameplayUtils.h"
#include "game/missions/Race.h"
#include "game/missions/RacePositionController.h"
#include "game/missions/RaceTrackPointClick.h"
#include "game/missions/ResultTableInfoPanel.h"
#include "game/missions/StartGrid.h"
#include "game/missions/UiRaceManager.h"
#include "game/vehicles/DrivableVehicle.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Testing::LogCapture;
using Engine::Vector3;
using Game::Missions::Race;
using Game::Missions::RaceManager;
using Game::Missions::RaceState;
using Game::Missions::Racer;

namespace {

// Compares each axis within 0.0001, since positions turned by a quaternion carry rounding errors;
// the label tells which slot was wrong.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// Holds one manager with two contrasting races and a log of the states it goes through. InitRace
// prepares a race; Racing() then takes the place of seating the hero and the countdown, which this
// scene cannot complete.
class RaceManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* managers = CreateObject("Race");
        standings = managers->AddComponent<Game::Missions::RacePositionController>();
        ui = managers->AddComponent<Game::Missions::UiRaceManager>();
        results = managers->AddComponent<Game::Missions::ResultTableInfoPanel>();
        ui->resultTableInfoPanelView = results;
        manager = CreateWith<RaceManager>("RaceManager");
        // Subscribed before any race is started, so states holds every change a test causes, in
        // order.
        subscription = RaceManager::OnRaceStateChanged.Add([this](RaceState s) { states.push_back(s); });
        // Race0 has four places on two lines and checkpoints 50 m and 100 m ahead of the origin.
        // Race1 has two places in one line and a single checkpoint at 80 m.
        manager->races = {MakeRace<Game::Missions::TwoLinesGrid>("Race0", 3, {{0, 0, 50}, {0, 0, 100}}),
                          MakeRace<Game::Missions::OneLineGrid>("Race1", 1, {{0, 0, 80}})};
    }
    void TearDown() override {
        // The event and the time scale are shared by all tests in the process. A test that ends in
        // the finish's pause would otherwise leave time standing still for the next one.
        RaceManager::OnRaceStateChanged.Clear();
        Game::GlobalComponent::GameplayUtils::ResumeGame();
        TestWorld::TearDown();
    }
    // Builds a race that InitRace accepts: a start point, a grid, at least one checkpoint and one
    // reward for its one winning place. The rivals have no vehicles. Tests spoil one of these
    // values at a time to see the refusal.
    template <typename Grid>
    Race* MakeRace(const char* name, int rivals, std::vector<Vector3> points) {
        GameObject* go = CreateObject(name);
        auto* race = go->AddComponent<Race>();
        race->startPoint = CreateObject("Start", go)->transform();
        race->grid = go->AddComponent<Grid>();
        auto* track = go->AddComponent<Game::Missions::RaceTrackPointClick>();
        GameObject* nodes = CreateObject("RaceNodes", go);
        for (const Vector3& p : points) {
            GameObject* node = CreateObject("Node", nodes);
            node->transform()->SetPosition(p);
            track->raceNodesList.push_back(node);
        }
        race->raceCheckPoints = track;
        for (int i = 0; i < rivals; ++i) race->racers.push_back(Racer(nullptr, "Rival " + std::to_string(i + 1)));
        race->lapsCount = 2;
        race->minPlaceForWin = 1;
        race->rewards.resize(1);
        return race;
    }
    // The index is not clamped here as it is in InitRace, so it must be 0 or 1 and the list must
    // not have been cleared.
    Race* RaceAt(int i) { return manager->races[static_cast<std::size_t>(i)].Get(); }
    // The player's car, racing: what the set-up leaves behind once the countdown is over.
    Game::Vehicle::DrivableVehicle* Racing() {
        GameObject* car = CreateObject("PlayerCar");
        car->SetTag("PlayerRacer");
        auto* vehicle = car->AddComponent<Game::Vehicle::DrivableVehicle>();
        // InitRace must have run before. Its set-up routine is stopped first, because without a
        // seat for the hero it would end the race through DeInit in the middle of the test.
        manager->StopAllRoutines();
        manager->playerDrivableVehicle = vehicle;
        manager->playerRacer = std::make_shared<Racer>(vehicle, "Player");
        // Set last, when car and racer are in place, because the physics steps that follow measure
        // the player's distance from them.
        manager->SetRaceState(RaceState::Race);
        return vehicle;
    }

    RaceManager* manager = nullptr;
    Game::Missions::RacePositionController* standings = nullptr;
    Game::Missions::UiRaceManager* ui = nullptr;
    Game::Missions::ResultTableInfoPanel* results = nullptr;
    Engine::Subscription subscription;
    std::vector<RaceState> states;
};

TEST_F(RaceManagerTest, InstanceIsTheScenesManagerOrAnError) {
    EXPECT_EQ(&RaceManager::Instance(), manager);
    Engine::Object::DestroyImmediate(manager->gameObject());
    try {
        RaceManager::Instance();
        ADD_FAILURE() << "no error";
    } catch (const Engine::Error& e) {
        EXPECT_STREQ(e.what(), "RaceManager is not initialized");
    }
}

// Numbers below 0 start the first race and numbers past the end the last: with two races -1
// becomes 0 and 7 becomes 1. DeInit closes each race before the next case starts.
TEST_F(RaceManagerTest, RaceNumbersOutsideTheListAreClamped) {
    const struct {
        int asked;
        int started;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {7, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(manager->InitRace(c.asked)) << c.asked;
        EXPECT_EQ(manager->GetCurrentRace(), RaceAt(c.started)) << c.asked;
        manager->DeInit();
    }
}

// A count below 1 is raised to 1 for the run, while the current lap still counts from 0.
TEST_F(RaceManagerTest, ALapCountOfZeroRunsOneLap) {
    RaceAt(0)->lapsCount = 0;
    manager->InitRace(0);
    EXPECT_EQ(manager->GetLaps(), 1);
    EXPECT_EQ(manager->GetCurrentLap(), 0);
    EXPECT_EQ(manager->checkPoints.size(), 2u);
}

// Places run from 1 to the number of rivals plus one. With three rivals 0 becomes 1 and 9 becomes
// 4, and the corrected value is written into the race itself, so it stays there after DeInit.
TEST_F(RaceManagerTest, GridPlacesAreClampedAndStoredBack) {
    const struct {
        int place;
        int stored;
    } cases[] = {{0, 1}, {9, 4}, {2, 2}};
    for (const auto& c : cases) {
        RaceAt(0)->playerPlaceOnStartGrid = c.place;
        manager->InitRace(0);
        EXPECT_EQ(RaceAt(0)->playerPlaceOnStartGrid, c.stored) << c.place;
        manager->DeInit();
    }
    // Place 4 of 4 is already the last slot: the grid keeps its order.
    RaceAt(0)->playerPlaceOnStartGrid = 9;
    manager->InitRace(0);
    // The player's position is the last entry whatever his place, and the rivals come before it.
    // The four slots are (0,0,0), (4,0,0), (0,0,-8) and (4,0,-8), so place 4 needs no swap.
    ExpectNear(manager->vehicleSpawnPositions[3], {4, 0, -8}, "player");
    ExpectNear(manager->vehicleSpawnPositions[2], {0, 0, -8}, "third rival");
}

// Three rivals on two lines, the player second: he takes (4,0,0), the rival of that slot the last one.
TEST_F(RaceManagerTest, TwoLinesGridSwapsThePlayersSlotLastAndTurnsWithTheStart) {
    // Place 2 is index 1. Its slot (4,0,0) changes places with the last one, (4,0,-8), so the
    // second rival starts from the back while the first and third stay where they were.
    RaceAt(0)->playerPlaceOnStartGrid = 2;
    manager->InitRace(0);
    ASSERT_EQ(manager->vehicleSpawnPositions.size(), 4u);
    ExpectNear(manager->vehicleSpawnPositions[0], {0, 0, 0}, "first rival");
    ExpectNear(manager->vehicleSpawnPositions[1], {4, 0, -8}, "second rival");
    ExpectNear(manager->vehicleSpawnPositions[2], {0, 0, -8}, "third rival");
    ExpectNear(manager->vehicleSpawnPositions[3], {4, 0, 0}, "player");
    manager->DeInit();

    // The start point turned a quarter to the right and moved: offsets turn, the player's spot follows.
    RaceAt(0)->startPoint->SetPositionAndRotation({100, 0, 50}, Engine::Quaternion::Euler(0, 90, 0));
    manager->InitRace(0);
    ExpectNear(manager->vehicleSpawnPositions[3], {0, 0, -4}, "player, turned");
    ExpectNear(manager->GetDriverVehicleSpawnPosition(), {100, 0, 46}, "player's spawn");
}

TEST_F(RaceManagerTest, RaceDataThatCannotRunIsRefused) {
    LogCapture log;
    RaceAt(1)->raceCheckPoints->raceNodesList.clear();
    EXPECT_FALSE(manager->InitRace(1));
    EXPECT_TRUE(log.Contains("no checkpoints"));

    // Two winning places against the one reward set up by MakeRace.
    RaceAt(0)->minPlaceForWin = 2;
    EXPECT_FALSE(manager->InitRace(0));
    EXPECT_TRUE(log.Contains("1 rewards for 2 winning places"));
    // Below 1 every place wins: four places for three rivals.
    RaceAt(0)->minPlaceForWin = 0;
    RaceAt(0)->rewards.resize(3);
    EXPECT_FALSE(manager->InitRace(0));
    RaceAt(0)->rewards.resize(4);
    EXPECT_TRUE(manager->InitRace(0));
    manager->DeInit();

    manager->races.clear();
    EXPECT_FALSE(manager->InitRace(0));
    EXPECT_TRUE(log.Contains("no races"));
    // A refused start leaves no other state behind, and the one accepted above was closed by
    // DeInit. The empty check comes first because back() on an empty vector is undefined.
    EXPECT_TRUE(states.empty() || states.back() == RaceState::BeforeStart);
}

// Without a car or a seat the set-up cannot finish: it ends through DeInit rather than waiting for ever.
TEST_F(RaceManagerTest, ASetUpThatCannotSeatTheHeroEnds) {
    LogCapture log;
    ASSERT_TRUE(manager->InitRace(0));
    RunFor(2.0);
    EXPECT_TRUE(log.Contains("the race ends"));
    EXPECT_EQ(manager->currentRaceState, RaceState::BeforeStart);
    // Ending the set-up this way leaves the same state as any other DeInit: autopilot on and time
    // running at normal speed.
    EXPECT_TRUE(manager->isAutopiloted);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(RaceManagerTest, ACheckpointCountsBelowThirtyMetres) {
    manager->InitRace(0);
    auto* car = Racing();
    // The limit itself does not count. The car stands at z = 20 with the checkpoint at 50, exactly
    // 30 m away; at 29.99 m the index moves on.
    car->transform()->SetPosition({0, 0, 50 - 30.0f});
    Step();
    EXPECT_EQ(manager->checkpointIndex, 0) << "30 m is not reached";
    EXPECT_FLOAT_EQ(manager->playerRacer->distanceToPoint, 30.0f);
    car->transform()->SetPosition({0, 0, 50 - 29.99f});
    Step();
    EXPECT_EQ(manager->checkpointIndex, 1);
    // The record keeps the values measured before the reach.
    EXPECT_EQ(manager->playerRacer->waypointIndex, 0);
}

TEST_F(RaceManagerTest, WithOneCheckpointEveryReachIsALap) {
    // Three laps leave room for two reaches without the finish, which would pause the game and end
    // the loop's premise.
    RaceAt(1)->lapsCount = 3;
    manager->InitRace(1);
    auto* car = Racing();
    for (int lap = 1; lap <= 2; ++lap) {
        car->transform()->SetPosition({0, 0, 80});
        Step();
        EXPECT_EQ(manager->GetCurrentLap(), lap);
        // The index wraps at the end of the list; with one checkpoint it goes from 0 straight back
        // to 0 and the lap count rises.
        EXPECT_EQ(manager->checkpointIndex, 0);
        // Back to 80 m from the checkpoint, well outside the 30 m, so the next pass of the loop is
        // a new approach.
        car->transform()->SetPosition({0, 0, 0});
        Step();
    }
    EXPECT_EQ(manager->currentRaceState, RaceState::Race);
}

// The player's row goes in before the state turns Finish; the game stays paused until DeInit resumes it.
TEST_F(RaceManagerTest, TheFinishPausesUntilDeInit) {
    // With one lap and one checkpoint the first reach is already the finish.
    RaceAt(1)->lapsCount = 1;
    manager->InitRace(1);
    auto* car = Racing();
    // No place in a race of two can be 99, so the value also tells whether the Finish handler ran
    // at all.
    int placesAtFinish = 99;
    const Engine::Subscription atFinish = RaceManager::OnRaceStateChanged.Add([&](RaceState s) {
        if (s == RaceState::Finish) placesAtFinish = results->GetPlayerPosition();
    });
    car->transform()->SetPosition({0, 0, 80});
    Step();
    EXPECT_EQ(manager->currentRaceState, RaceState::Finish);
    EXPECT_EQ(placesAtFinish, 1) << "the player's place is given before the state turns Finish";
    EXPECT_EQ(car->gameObject()->tag(), "Untagged");
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // The pause does not lift by itself with time; DeInit has to be called to get the game running
    // again.
    RunFor(3.0);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);

    manager->DeInit();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->currentRaceState, RaceState::BeforeStart);
    // The handler holds references to locals of this test, so it must be gone before they are; the
    // tear-down's Clear would come too late for a state change in between.
    RaceManager::OnRaceStateChanged.Remove(atFinish);
}

// Broken off during the countdown: no pause and no resume, the start sequence stops.
TEST_F(RaceManagerTest, DeInitInTheCountdownStopsTheStart) {
    manager->InitRace(0);
    // Stops the set-up so that the state put in by hand below is not overtaken by it.
    manager->StopAllRoutines();
    manager->SetRaceState(RaceState::Start);
    // Neither the pause's 0 nor the normal 1, so a pause or a resume by DeInit would show in the
    // value.
    Engine::Time::SetTimeScale(0.5f);
    manager->DeInit();
    EXPECT_EQ(Engine::Time::timeScale(), 0.5f);
    EXPECT_EQ(manager->currentRaceState, RaceState::BeforeStart);
    EXPECT_TRUE(manager->isAutopiloted);
    // Ample time for a start sequence that survived DeInit to raise another state; the last one
    // recorded must still be BeforeStart.
    RunFor(10.0);
    EXPECT_EQ(states.back(), RaceState::BeforeStart);
    Engine::Time::SetTimeScale(1.0f);
}

// A negative result means ahead. In the first two cases the leader is worse in the later keys, for
// example 90 m against 1 m, so a comparison that weighed distance before laps or checkpoints would
// fail.
TEST(RacerTest, OrderIsLapsThenCheckpointThenDistance) {
    const auto racer = [](int lap, int point, float distance) {
        Racer r;
        r.lap = lap;
        r.waypointIndex = point;
        r.distanceToPoint = distance;
        return r;
    };
    EXPECT_LT(racer(2, 0, 90).CompareTo(racer(1, 5, 1)), 0);
    EXPECT_LT(racer(1, 3, 90).CompareTo(racer(1, 2, 1)), 0);
    EXPECT_LT(racer(1, 3, 10).CompareTo(racer(1, 3, 20)), 0);
    EXPECT_GT(racer(1, 3, 20).CompareTo(racer(1, 3, 10)), 0);
    EXPECT_EQ(racer(1, 3, 10).CompareTo(racer(1, 3, 10)), 0);
}

// In one line the slots lie 7 m apart, so index 2 is at -14. On two lines odd indices stand 4 m to
// the side and each pair is 8 m behind the one before: index 4 opens the third pair at -16.
TEST(StartGridTest, SlotsOfBothKinds) {
    Game::Missions::OneLineGrid one;
    Game::Missions::TwoLinesGrid two;
    EXPECT_TRUE(one.CalculateGrid(0).empty());
    const auto file = one.CalculateGrid(3);
    // Fatal on purpose, as the next line reads index 2 and a shorter list would be read out of
    // bounds.
    ASSERT_EQ(file.size(), 3u);
    ExpectNear(file[2], {0, 0, -14}, "one line");
    const auto pairs = two.CalculateGrid(5);
    ASSERT_EQ(pairs.size(), 5u);
    ExpectNear(pairs[1], {4, 0, 0}, "two lines, 1");
    ExpectNear(pairs[3], {4, 0, -8}, "two lines, 3");
    ExpectNear(pairs[4], {0, 0, -16}, "two lines, 4");
}

}  // namespace
