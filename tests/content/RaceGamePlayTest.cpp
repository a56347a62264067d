// The street races of "GamePlay" through the player loop: the authored races and their interface, and the race
// quest from its offer to the pay: the hero seated on the grid, the countdown, the rivals on their autopilots,
// the place and lap displays, the finish's result table and its close button.
#include "tests/content/DrawnFrames.h"
#include "tests/content/QuestsGamePlayWorld.h"

#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/missions/Race.h"
#include "game/missions/RaceItemView.h"
#include "game/missions/RaceManager.h"
#include "game/missions/RacePositionController.h"
#include "game/missions/ResultTableInfoPanel.h"
#include "game/missions/StartGrid.h"
#include "game/missions/UiRaceManager.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestTimerManager.h"
#include "game/vehicles/Autopilot.h"
#include "game/vehicles/DrivableVehicle.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

using Engine::Vector3;
using Game::GlobalComponent::Qwest::GameEventManager;
using Game::Missions::RaceManager;
using Game::Missions::RaceState;
using Game::Missions::UiRaceManager;

namespace {

class RaceGamePlay : public QuestsGamePlayWorld {
protected:
    static constexpr const char* kRaceScene = "RaceCity";

    void SetUp() override {
        QuestsGamePlayWorld::SetUp();
        // The roads with their navigation mesh for the rivals' autopilots, and the traffic that spawns the cars.
        Engine::SceneManager::RegisterSceneInSteps(kRaceScene, [] { return Content::MakeGamePlaySteps({"heavy vehicles", "zone missions"}); });
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        QuestsGamePlayWorld::TearDown();
    }
    void LoadRaces() {
        SkipIntro();
        Engine::SceneManager::LoadSceneImmediate(kRaceScene);
        RunFor(1.0);
    }
    Game::GlobalComponent::Qwest::Qwest* Quest(const std::string& name) {
        for (const auto& q : GameEventManager::Instance().allQwests)
            if (q->Name == name) return q.get();
        return nullptr;
    }
    // Plays until the condition holds, at most `limit` seconds of game time.
    bool PlayFor(double limit, const std::function<bool()>& done) {
        for (double t = 0; t < limit; t += 0.02) {
            Step();
            if (done()) return true;
        }
        return false;
    }
    // The hero walks onto the race quests' marker and is offered race 0 (the offer is showing on return).
    Game::GlobalComponent::Qwest::Qwest* OfferedRaceZero() {
        LoadRaces();
        auto* quest = Quest("REALRACE");
        if (!quest) return nullptr;
        PlaceHero(quest->StartPosition + Vector3(0, 0.2f, 0));
        if (!PlayFor(3.0, [&] { return GameEventManager::Instance().IsActive(quest); })) return nullptr;
        SitOutDialogs();
        if (!PlayFor(2.0, [] { return Game::UI::UniversalYesNoPanel::Instance()->IsShown(); })) return nullptr;
        return quest;
    }
    // Says yes and plays on until the race is on (the set-up seats the hero, then the countdown).
    bool IntoTheRace() {
        Game::UI::UniversalYesNoPanel::Instance()->YesClick();
        return PlayFor(17.0, [] { return RaceManager::Instance().currentRaceState == RaceState::Race; });
    }
    static void Put(Game::Vehicle::DrivableVehicle* car, const Vector3& at) {
        if (Engine::RigidBody* body = car->MainRigidbody()) {
            body->SetPosition(at + Vector3(0, 0.5f, 0));
            body->SetVelocity(Vector3::zero);
        }
        car->transform()->SetPosition(at + Vector3(0, 0.5f, 0));
    }
};

// The player's side of a race driven by a test: throttle and steering through the input axes the player's car
// reads. The city's roads run north-south and east-west, so between two checkpoints off one line it turns at the
// junction of their roads. It passes each point at 8 m (the race counts one at 30 m, early enough that heading
// for the next cuts a corner into the houses), slows for the turns, swerves round a car in front and backs out
// when stuck.
class TestAutopilot {
public:
    explicit TestAutopilot(const std::vector<Engine::Ref<Engine::Transform>>& checkpoints) {
        for (std::size_t i = 0; i < checkpoints.size(); ++i) {
            const Vector3 from = checkpoints[i]->position();
            const Vector3 to = checkpoints[(i + 1) % checkpoints.size()]->position();
            route_.push_back(from);
            if (std::abs(from.x - to.x) > 1.0f && std::abs(from.z - to.z) > 1.0f) route_.push_back({from.x, from.y, to.z});
        }
    }

    void Drive(Game::Vehicle::DrivableVehicle* car, const std::vector<Game::Vehicle::DrivableVehicle*>& others) {
        using CPIM = Engine::CrossPlatformInputManager;
        const Vector3 at = car->transform()->position();
        if (Flat(route_[index_] - at).magnitude() < kPassDistance) index_ = (index_ + 1) % route_.size();
        const Vector3 forward = Flat(car->transform()->forward()).normalized();
        const Vector3 right = Vector3::Cross(Vector3::up, forward).normalized();
        Vector3 aim = Flat(route_[index_] - at);
        for (const auto* other : others) {
            const Vector3 rel = Flat(other->transform()->position() - at);
            const float ahead = Vector3::Dot(rel, forward);
            const float side = Vector3::Dot(rel, right);
            if (ahead > 0.0f && ahead < 15.0f && std::abs(side) < 3.0f)
                aim = aim.normalized() * ahead + right * (side > 0 ? -4.0f : 4.0f);
        }
        const float angle = Vector3::SignedAngle(forward, aim, Vector3::up);
        const Engine::RigidBody* body = car->MainRigidbody();
        const float speed = body ? body->velocity().magnitude() : 0.0f;
        if (reversing_ > 0) {
            --reversing_;
            CPIM::SetAxis("Vertical", -1.0f);
            CPIM::SetAxis("Horizontal", angle > 0 ? -1.0f : 1.0f);
            return;
        }
        stuck_ = speed < 1.0f ? stuck_ + 1 : 0;
        if (stuck_ > 100) {
            stuck_ = 0;
            reversing_ = 60;
        }
        const float toPoint = Flat(route_[index_] - at).magnitude();
        const float wanted = std::abs(angle) > 30.0f ? 4.0f : 4.0f + 0.4f * std::max(0.0f, toPoint - kPassDistance);
        CPIM::SetAxis("Horizontal", std::clamp(angle / 25.0f, -1.0f, 1.0f));
        CPIM::SetAxis("Vertical", speed > wanted + 1.0f ? -1.0f : 1.0f);
    }
    static void Release() {
        Engine::CrossPlatformInputManager::SetAxisZero("Vertical");
        Engine::CrossPlatformInputManager::SetAxisZero("Horizontal");
    }

private:
    static constexpr float kPassDistance = 8.0f;
    static Vector3 Flat(Vector3 v) {
        v.y = 0.0f;
        return v;
    }
    std::vector<Vector3> route_;
    std::size_t index_ = 0;
    int stuck_ = 0;
    int reversing_ = 0;
};

TEST_F(RaceGamePlay, TheAuthoredRacesAndTheirInterface) {
    LoadRaces();
    RaceManager& manager = RaceManager::Instance();
    ASSERT_EQ(manager.races.size(), 2u);
    const Game::Missions::Race* first = manager.races[0].Get();
    EXPECT_EQ(first->GetRacers().size(), 3u);
    EXPECT_NE(dynamic_cast<const Game::Missions::TwoLinesGrid*>(first->GetGrid()), nullptr);
    EXPECT_EQ(first->GetLapsCount(), 2);
    EXPECT_EQ(first->GetMinPlaceForWin(), 1);
    ASSERT_EQ(first->GetRewards().size(), 1u);
    EXPECT_EQ(first->GetRewards()[0].MoneyReward, 2000);
    for (const auto& racer : first->GetRacers()) EXPECT_NE(racer.drivableVehicle.Get(), nullptr) << racer.driverName;
    const Game::Missions::Race* second = manager.races[1].Get();
    EXPECT_EQ(second->GetLapsCount(), 1);
    EXPECT_NE(dynamic_cast<const Game::Missions::OneLineGrid*>(second->GetGrid()), nullptr);
    EXPECT_GE(second->GetCheckPoints().size(), 2u) << "the rivals' autopilots need two";
    EXPECT_NE(manager.nextPointHighlighterPrefab.Get(), nullptr);
    EXPECT_NE(manager.garage.Get(), nullptr);

    UiRaceManager& ui = UiRaceManager::Instance();
    EXPECT_FALSE(ui.racePositionView->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ui.resultTableInfoPanelView->gameObject()->activeSelf());
    ASSERT_NE(ui.animationCountdown, nullptr);
    EXPECT_FLOAT_EQ(ui.animationCountdown->length(), 4.0f);
    EXPECT_TRUE(GameEventManager::Instance().IsAvailable(Quest("REALRACE"))) << "offered on a fresh profile";
}

// The whole race as the player has it, the hero's car put through the checkpoints ahead of the slowed rivals.
TEST_F(RaceGamePlay, TheHeroWinsRaceZeroThroughTheQuestAndIsPaid) {
    LoadRaces();
    auto* quest = Quest("REALRACE");
    ASSERT_NE(quest, nullptr);
    const int moneyBefore = Game::Character::PlayerInfoManager::Money();
    // The hero walks onto the race quests' marker.
    PlaceHero(quest->StartPosition + Vector3(0, 0.2f, 0));
    ASSERT_TRUE(PlayFor(3.0, [&] { return GameEventManager::Instance().IsActive(quest); }));
    SitOutDialogs();
    auto* dialog = Game::UI::UniversalYesNoPanel::Instance();
    ASSERT_TRUE(PlayFor(2.0, [&] { return dialog->IsShown(); }));
    dialog->YesClick();
    RaceManager& manager = RaceManager::Instance();
    ASSERT_TRUE(PlayFor(12.0, [&] { return manager.currentRaceState == RaceState::Start; }));
    Game::Vehicle::DrivableVehicle* car = manager.playerDrivableVehicle.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->gameObject()->tag(), "PlayerRacer");
    const Vector3 slot = manager.GetDriverVehicleSpawnPosition();
    EXPECT_LT(std::hypot(car->transform()->position().x - slot.x, car->transform()->position().z - slot.z), 3.0f)
        << "seated in his slot on the grid";
    ASSERT_TRUE(PlayFor(5.0, [&] { return manager.currentRaceState == RaceState::Race; }));

    // Every rival drives on an autopilot; slowed, they stay behind.
    for (const auto& racer : manager.racers) {
        ASSERT_NE(racer, nullptr);
        auto* autopilot = racer->GetDrivableVehicle()->GetComponentInChildren<Game::Vehicle::Autopilot>();
        ASSERT_NE(autopilot, nullptr) << racer->driverName;
        EXPECT_TRUE(autopilot->isWorking) << racer->driverName;
        autopilot->cruiseVel = 1.0f;
        EXPECT_EQ(racer->GetDrivableVehicle()->gameObject()->tag(), "Racer");
    }
    UiRaceManager& ui = UiRaceManager::Instance();
    RunFor(0.5);
    EXPECT_TRUE(std::regex_match(ui.racePositionView->text(), std::regex("[1-4]/4"))) << ui.racePositionView->text();
    EXPECT_EQ(ui.lapNumberView->text(), "LAP 1/2");

    const auto points = manager.checkPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Put(car, points[i]->position());
        ASSERT_TRUE(PlayFor(1.0, [&] { return manager.checkpointIndex == static_cast<int>((i + 1) % points.size()); })) << i;
    }
    RunFor(0.2);
    EXPECT_EQ(ui.lapNumberView->text(), "LAP 2/2");
    EXPECT_EQ(ui.racePositionView->text(), "1/4");
    // The second lap as the player sees it, drawn into a window opened only now (one from the start would draw
    // every frame of the race): his car at the checkpoint, "1/4" and "LAP 2/2" on the HUD.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    RunFor(0.1);
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("race_second_lap_first.png", [this] { Step(); }, &path).has_value()) << path;
    // Each shown whole: its rect holds the text's one line.
    for (const Engine::UI::Text* shown : {ui.racePositionView.Get(), ui.lapNumberView.Get()}) {
        const auto* rect = shown->GetComponent<Engine::RectTransform>();
        EXPECT_GE(rect->rect().width(), shown->preferredWidth()) << shown->text();
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        Put(car, points[i]->position());
        ASSERT_TRUE(PlayFor(1.0, [&] { return manager.checkpointIndex == static_cast<int>((i + 1) % points.size()); })) << i;
    }
    EXPECT_EQ(manager.currentRaceState, RaceState::Finish);
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    auto* table = ui.resultTableInfoPanelView.Get();
    EXPECT_TRUE(table->gameObject()->activeInHierarchy());
    EXPECT_EQ(table->GetPlayerPosition(), 1);
    EXPECT_EQ(table->GetItemPosition(), 4);
    EXPECT_FALSE(GameEventManager::Instance().IsActive(quest));
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money() - moneyBefore, 2000) << "race 0's first place, paid once";

    // The table's button closes it: the game runs again.
    auto* close = table->transform()->Find("CloseButton")->gameObject()->GetComponent<Engine::UI::Button>();
    close->Press();
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager.currentRaceState, RaceState::BeforeStart);
    EXPECT_FALSE(table->gameObject()->activeSelf());
    RunFor(1.0);
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money() - moneyBefore, 2000);
}

// Race 0 won at the wheel: a test autopilot drives the hero's car through both laps ahead of the slowed rivals.
TEST_F(RaceGamePlay, ATestAutopilotDrivesTheHeroAheadOfTheSlowedRivalsToFirstPlace) {
    const int moneyBefore = Game::Character::PlayerInfoManager::Money();
    auto* quest = OfferedRaceZero();
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(IntoTheRace());
    RaceManager& manager = RaceManager::Instance();
    Game::Vehicle::DrivableVehicle* car = manager.playerDrivableVehicle.Get();
    ASSERT_NE(car, nullptr);

    std::vector<Game::Vehicle::DrivableVehicle*> rivals;
    for (const auto& racer : manager.racers) {
        auto* autopilot = racer->GetDrivableVehicle()->GetComponentInChildren<Game::Vehicle::Autopilot>();
        ASSERT_NE(autopilot, nullptr) << racer->driverName;
        autopilot->cruiseVel = 1.0f;
        rivals.push_back(racer->GetDrivableVehicle());
    }
    TestAutopilot pilot(manager.checkPoints);
    UiRaceManager& ui = UiRaceManager::Instance();
    const bool secondLap = PlayFor(90.0, [&] {
        pilot.Drive(car, rivals);
        return ui.lapNumberView->text() == "LAP 2/2";
    });
    if (!secondLap) TestAutopilot::Release();
    ASSERT_TRUE(secondLap) << "checkpoint " << manager.checkpointIndex << " at " << car->transform()->position();
    RunFor(0.3);
    EXPECT_EQ(ui.racePositionView->text(), "1/4");
    // The second lap as the player sees it at the wheel; the window shuts again for the rest of the drive.
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    std::string path;
    const bool drawn = DrawnFrames::Capture("race_driven_second_lap.png", [&] {
        Step();
        pilot.Drive(car, rivals);
    }, &path).has_value();
    Engine::Window::Close();
    ASSERT_TRUE(drawn) << path;
    const bool finished = PlayFor(90.0, [&] {
        pilot.Drive(car, rivals);
        return manager.currentRaceState == RaceState::Finish;
    });
    TestAutopilot::Release();
    ASSERT_TRUE(finished) << "checkpoint " << manager.checkpointIndex << " at " << car->transform()->position();
    EXPECT_EQ(ui.resultTableInfoPanelView->GetPlayerPosition(), 1);
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money() - moneyBefore, 2000) << "race 0's first place, paid once";
}

TEST_F(RaceGamePlay, DecliningTheRaceCancelsTheQuestThatComesBackTenSecondsLater) {
    auto* quest = OfferedRaceZero();
    ASSERT_NE(quest, nullptr);
    Game::UI::UniversalYesNoPanel::Instance()->NoClick();
    Step();
    auto& hub = GameEventManager::Instance();
    EXPECT_FALSE(hub.IsActive(quest));
    EXPECT_EQ(RaceManager::Instance().currentRaceState, RaceState::BeforeStart);
    // Walked off the marker, he finds it back after the pause.
    PlaceHero(quest->StartPosition + Vector3(0, 0.2f, 30.0f));
    RunFor(9.5);
    EXPECT_FALSE(hub.IsAvailable(quest));
    RunFor(1.0);
    EXPECT_TRUE(hub.IsAvailable(quest));
}

// Out of his race car by its get-out button, the quest's clock runs; back in by the door's offer it stops;
// out for 30 s the quest fails and the race ends.
TEST_F(RaceGamePlay, OutOfTheRaceCarThirtySecondsFailsTheQuestAndBackInStopsTheClock) {
    auto* quest = OfferedRaceZero();
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(IntoTheRace());
    RaceManager& manager = RaceManager::Instance();
    for (const auto& racer : manager.racers)
        racer->GetDrivableVehicle()->GetComponentInChildren<Game::Vehicle::Autopilot>()->cruiseVel = 1.0f;
    Game::Vehicle::DrivableVehicle* car = manager.playerDrivableVehicle.Get();
    ASSERT_NE(car, nullptr);
    auto& timer = Game::GlobalComponent::Qwest::QwestTimerManager::Instance();
    auto* interactions = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
    const auto getOut = [&] {
        ASSERT_TRUE(PlayFor(6.0, [&] { return interactions->GetOutVehicleButton->gameObject()->activeInHierarchy(); }));
        interactions->GetOutVehicleButton->Press();
        ASSERT_TRUE(PlayFor(3.0, [&] { return timer.countdown; })) << "the clock starts once he is out";
    };
    getOut();
    if (HasFatalFailure()) return;
    RunFor(5.0);
    GetInThroughOffer(car, BesideDoor(*car));
    if (HasFatalFailure()) return;
    EXPECT_FALSE(timer.countdown) << "back in stops it";
    RunFor(1.0);
    EXPECT_TRUE(GameEventManager::Instance().IsActive(quest));

    getOut();
    if (HasFatalFailure()) return;
    RunFor(28.0);
    EXPECT_TRUE(GameEventManager::Instance().IsActive(quest));
    ASSERT_TRUE(PlayFor(3.0, [&] { return !GameEventManager::Instance().IsActive(quest); }));
    EXPECT_EQ(manager.currentRaceState, RaceState::BeforeStart);
}

}  // namespace
