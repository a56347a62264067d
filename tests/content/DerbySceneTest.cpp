// "Derby" as authored: the intro hands over to the derby, the countdown warns and runs out at 00:00, rams cost
// the rammer's speed at most twice a second, the low-health warning comes once before the wreck, the AI's target
// choice, and ten captures win and stop the clock.
#include "content/ContentRegistry.h"
#include "content/scenes/DerbyScene.h"

#include "game/missions/AI_DerbyCar.h"
#include "game/missions/DerbyAudioManager.h"
#include "game/missions/DerbyCar.h"
#include "game/missions/DerbyManager.h"
#include "game/vehicles/PackageCarController.h"
#include "game/vehicles/PackageFollowCamera.h"

#include "tests/support/TestWorld.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using Engine::Testing::LogCapture;
using Game::Missions::AI_DerbyCar;
using Game::Missions::DerbyCar;
using Game::Missions::DerbyManager;

namespace {

// Each test plays the real scene: SetUp loads it and finds the manager and the player's car, and
// StartDerby runs it past the intro. From there the tests teleport bodies into triggers and
// collisions, or call TakeDamage and GetTarget directly, and read the outcome from the HUD text,
// the dialogs and the manager's fields. Values the countdown starts from are set before
// StartDerby. The derby and player pointers belong to the loaded scene, so a test that reloads it
// has to find the manager again.
class DerbyScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::LoadSceneImmediate(Content::DerbyScene::kName);
        Step();
        // The true argument includes inactive objects. The derby's object is still inactive during
        // the intro, so a plain search would come back null here.
        derby = Engine::Object::FindObjectOfType<DerbyManager>(true);
        player = Engine::Object::FindObjectOfType<DerbyCar>(true);
        ASSERT_NE(derby, nullptr);
        ASSERT_NE(player, nullptr);
    }
    // Past the intro: the derby runs and its countdown has just started.
    void StartDerby() {
        // The extra 0.1 s clears the end of the intro but stays short of the first tick, so the
        // clock still shows its authored text. It also puts later whole-second checks about 0.1 s
        // after a tick.
        RunFor(Content::DerbyScene::IntroSeconds + 0.1);
        ASSERT_EQ(DerbyManager::manager(), derby);
    }
    // The AI cars stand still with their engines off, out of the way.
    void ParkAiCars() {
        for (AI_DerbyCar* car : Engine::Object::FindObjectsOfType<AI_DerbyCar>()) {
            // Both lines are needed: disabling the controller ends the driving, and zeroing the
            // velocity takes away the speed the car already has.
            car->carAIController->SetEnabled(false);
            car->carAIController->Body()->SetVelocity({0, 0, 0});
        }
    }
    // Body and transform are moved together, so physics and code reading the transform agree
    // before the next step. The velocity is cleared so that old speed does not carry the object
    // off its new place. The component's object must have a RigidBody; it is not checked.
    static void Place(Engine::Component* on, const Engine::Vector3& at) {
        auto* body = on->GetComponent<Engine::RigidBody>();
        body->SetPosition(at);
        body->SetVelocity({0, 0, 0});
        on->transform()->SetPosition(at);
    }
    // The player's car out in a corner, then through the checkpoint where it stands now.
    void DriveThroughCheckPoint() {
        // Leaving first makes each call a fresh entry into the trigger, even when the car already
        // stands on the checkpoint. The checkpoint's position is read after these steps, since a
        // capture moves it.
        Place(player, {-30.0f, 0.05f, 30.0f});
        Step(3);
        Place(player, derby->checkPoint->position() + Engine::Vector3(0, 0.05f, 0));
        Step(3);
    }
    std::string Clock() const { return derby->timeText->text(); }
    bool Red() const { return derby->timeText->color() == Engine::Color(1, 0, 0, 1); }
    bool Beeping() const { return derby->dam->beepAudioSource->isPlaying(); }
    static bool Shown(const Engine::Ref<Engine::GameObject>& dialog) { return dialog->activeSelf(); }

    DerbyManager* derby = nullptr;
    DerbyCar* player = nullptr;
};

TEST_F(DerbyScene, TheIntroHandsOverToTheDerbyWhoseClockStartsAtOneFifteen) {
    EXPECT_FALSE(derby->gameObject()->activeInHierarchy()) << "the interface waits for the intro";
    EXPECT_FALSE(player->enabled());
    auto* intro = Engine::GameObject::Find("IntroCutScene");
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->activeSelf());
    EXPECT_FALSE(Engine::GameObject::Find("PreIntro")) << "the intro stands in for what came before it";

    StartDerby();
    EXPECT_TRUE(derby->gameObject()->activeInHierarchy());
    EXPECT_TRUE(player->enabled());
    EXPECT_TRUE(player->carController->engineRunning());
    EXPECT_FALSE(intro->activeSelf());
    const auto ai = Engine::Object::FindObjectsOfType<AI_DerbyCar>();
    ASSERT_EQ(ai.size(), static_cast<std::size_t>(Content::DerbyScene::AiCarCount));
    for (AI_DerbyCar* car : ai) {
        EXPECT_TRUE(car->enabled());
        EXPECT_TRUE(car->carAIController->enabled());
        EXPECT_TRUE(car->carController->engineRunning());
        // Start health is checked as a range, from 80 up to the car's own maximum, not as one
        // value.
        EXPECT_GE(car->health, 80.0f);
        EXPECT_LE(car->health, car->maxHealth);
    }
    auto* camera = Engine::Object::FindObjectOfType<Game::Vehicle::PackageFollowCamera>();
    ASSERT_NE(camera, nullptr) << "the car camera is on";
    EXPECT_EQ(camera->target(), player->transform());
    ASSERT_NE(Engine::GameObject::Find("MiniMap"), nullptr);
    // The player's car and the four AI cars share this list; a wreck of either kind takes one
    // entry out.
    EXPECT_EQ(derby->vehicles.size(), 5u);
    EXPECT_EQ(Clock(), "01:15");
    EXPECT_EQ(derby->captureText->text(), "0/10");
    // Each HUD text shown whole: its box holds its one line.
    for (const char* name : {"CaptureLabel", "CaptureText", "TimeText"}) {
        const Engine::GameObject* shown = Engine::GameObject::Find(name);
        ASSERT_NE(shown, nullptr) << name;
        const auto* text = shown->GetComponent<Engine::UI::Text>();
        EXPECT_GE(shown->GetComponent<Engine::RectTransform>()->rect().width(), text->preferredWidth()) << text->text();
    }
    // About 1.1 s into the derby, one tick has passed: 01:15 becomes 01:14.
    RunFor(1.0);
    EXPECT_EQ(Clock(), "01:14");
    EXPECT_FALSE(Red());
}

TEST_F(DerbyScene, TheLastFifteenSecondsTurnRedAndBeepEachSecond) {
    // Set while the derby is still waiting for the intro, so the countdown starts from 17 s. The
    // first tick then gives 00:16, and the four rounds below read 16, 15, 14 and 13; red begins
    // below 15, not at it.
    derby->min = 0;
    derby->sec = 17;
    StartDerby();
    const struct {
        const char* shown;
        bool red;
    } seconds[] = {{"00:16", false}, {"00:15", false}, {"00:14", true}, {"00:13", true}};
    for (const auto& s : seconds) {
        // Silenced before each second, so a playing source can only mean a beep started by this
        // second's tick.
        derby->dam->beepAudioSource->Stop();
        RunFor(1.0);
        EXPECT_EQ(Clock(), s.shown);
        EXPECT_EQ(Red(), s.red) << s.shown;
        EXPECT_EQ(Beeping(), s.red) << s.shown;
    }
}

TEST_F(DerbyScene, TheTimeOutReadsZeroStopsTimeAndOpensItsDialog) {
    LogCapture log;
    derby->min = 0;
    derby->sec = 2;
    StartDerby();
    std::set<std::string> shown;
    // The loop ends when the time-out sets the time scale to 0. The 200 steps of 0.02 s are 4 s, a
    // bound well past the 2 s left on the clock. The set keeps each distinct reading once, so an
    // extra value such as a negative time would show up.
    for (int i = 0; i < 200 && Engine::Time::timeScale() > 0.0f; ++i) {
        Step();
        shown.insert(Clock());
    }
    // The authored text until the first second, then the count down to zero and never below.
    EXPECT_EQ(shown, (std::set<std::string>{"01:15", "00:01", "00:00"}));
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(derby->outOfTimeDialog));
    EXPECT_FALSE(Beeping());
    EXPECT_TRUE(log.Contains("out of time, the clock reads 00:00"));

    // Its retry button starts the derby over, running again.
    auto* retry = derby->outOfTimeDialog->transform()->Find("RetryButton")->GetComponent<Engine::UI::Button>();
    // The ID is read before the press, because the reload replaces this manager. IDs are compared
    // instead of pointers, as a new object could be given the old one's address.
    const int first = derby->GetInstanceID();
    retry->Press();
    // Time has to run again at once: at a scale of 0 the reloaded derby would stand frozen.
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
    RunFor(3.0);
    auto* fresh = Engine::Object::FindObjectOfType<DerbyManager>(true);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->GetInstanceID(), first);
    // The authored time is back; the 2 s set on the old manager are not carried over.
    EXPECT_EQ(fresh->timeText->text(), "01:15");
    EXPECT_EQ(fresh->captureCount, 0);
}

TEST_F(DerbyScene, ARamCostsTheRammersSpeedAndAPartThenNothingForHalfASecond) {
    StartDerby();
    ParkAiCars();
    Place(player, {0.0f, 0.05f, -24.0f});
    Step(10);
    // A heavy car-sized block that keeps its speed through the hit.
    Engine::GameObject* rammer = Engine::GameObject::Create("Rammer");
    rammer->SetTag("Player");
    rammer->AddComponent<Engine::BoxCollider>()->SetSize({1.8f, 0.5f, 1.0f});
    auto* body = rammer->AddComponent<Engine::RigidBody>();
    // With this mass the hit hardly slows the block, and without gravity or drag it arrives at the
    // speed passed to ram, which makes the expected damage predictable.
    body->SetMass(1.0e6f);
    body->SetUseGravity(false);
    body->SetDrag(0.0f);
    auto ram = [&](float speed) {
        const Engine::Vector3 car = player->transform()->position();
        // Placing the car where it already is clears the speed left from an earlier hit, so the
        // closing speed is the block's alone.
        Place(player, car);
        // The block starts 3.2 m away along z. Ten steps of 0.02 s carry it 1.6 m at 8 m/s and 1 m
        // at 5 m/s, enough to reach the car in both cases.
        body->SetPosition(car + Engine::Vector3(0, 0.6f, -3.2f));
        rammer->transform()->SetPosition(car + Engine::Vector3(0, 0.6f, -3.2f));
        body->SetVelocity({0, 0, speed});
        Step(10);
        // Stopped and taken 20 m away, the block cannot keep touching the car, so the next ram is
        // a new contact.
        body->SetVelocity({0, 0, 0});
        body->SetPosition(car + Engine::Vector3(0, 0.6f, -20.0f));
        Step();
    };
    const float before = player->health;
    ASSERT_EQ(player->breakAbleObjects.size(), 4u);
    // A copy, because the car's own list drops the part that comes off; with the copy the loop
    // below can still find which one it was.
    const auto parts = player->breakAbleObjects;
    ram(8.0f);
    // Damage equals the ram's speed, 8 m/s for 8 health; the 0.3 leaves room for the physics.
    EXPECT_NEAR(player->health, before - 8.0f, 0.3f);
    EXPECT_EQ(player->breakAbleObjects.size(), 3u) << "above 7 m/s a part comes off";
    int loose = 0;
    for (const auto& part : parts) {
        Engine::GameObject* found = part.Get();
        ASSERT_NE(found, nullptr);
        // A part without a parent has come off. It must then be moved by physics and collide,
        // while the parts still on the car keep their parent.
        if (!found->transform()->parent()) {
            ++loose;
            EXPECT_FALSE(found->GetComponent<Engine::RigidBody>()->isKinematic());
            EXPECT_TRUE(found->GetComponent<Engine::BoxCollider>()->enabled());
        }
    }
    EXPECT_EQ(loose, 1);

    const float afterFirst = player->health;
    ram(8.0f);  // 0.22 s after the first
    EXPECT_EQ(player->health, afterFirst) << "within half a second a ram costs nothing";
    // The third ram starts 0.94 s after the first and 0.72 s after the second, so it is past the
    // half second counted from either.
    RunFor(0.5);
    ram(5.0f);
    EXPECT_NEAR(player->health, afterFirst - 5.0f, 0.3f);
    EXPECT_EQ(player->breakAbleObjects.size(), 3u) << "a slow ram keeps the parts on";
}

TEST_F(DerbyScene, LowHealthWarnsOnceThenTheNextHitWrecksTheCarAndStopsTheClock) {
    StartDerby();
    // The lambda runs at once and returns the clock as it stood before the wreck. It uses EXPECT
    // throughout, since gtest's ASSERT macros only compile in functions that return void.
    const std::string clockAtWreck = [&] {
        player->health = 12.0f;
        // 12 - 15 = -3: health is not held at zero, and a car below zero lives on when the hit
        // that took it there was the one that warned.
        player->TakeDamage(15.0f);
        EXPECT_TRUE(Shown(derby->healtDialog));
        EXPECT_FLOAT_EQ(player->health, -3.0f);
        Step();
        EXPECT_NE(Engine::Object::FindObjectOfType<DerbyCar>(), nullptr) << "the warning's hit does not wreck";
        EXPECT_FALSE(Shown(derby->failedDialog));
        return Clock();
    }();
    // Counted before the fatal hit, since the wreck takes its replacement out of this holder.
    const int readyWrecks = derby->destructiveCarHolder->childCount();
    player->TakeDamage(1.0f);
    Step();
    EXPECT_EQ(Engine::Object::FindObjectOfType<DerbyCar>(), nullptr);
    EXPECT_TRUE(Shown(derby->failedDialog));
    EXPECT_EQ(derby->destructiveCarHolder->childCount(), readyWrecks - 1) << "a ready wreck is used";
    EXPECT_EQ(derby->vehicles.size(), 4u);
    EXPECT_TRUE(derby->countdownStopped());
    // Longer than the whole 75 s of the derby, so a clock still running would have reached its
    // time-out by now.
    RunFor(80.0);
    EXPECT_EQ(Clock(), clockAtWreck) << "the clock stops at the wreck";
    EXPECT_FALSE(Shown(derby->outOfTimeDialog));
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(DerbyScene, AnAiCarAtFullHealthNeverChasesTheHealthPickup) {
    StartDerby();
    // A copy of the full list: each case cuts the manager's list down to its first cars and needs
    // all five to cut from.
    const auto all = derby->vehicles;
    const struct {
        float health;
        std::size_t cars;
        // Full health counts from 100, so the pickup is out at exactly 100 and comes up at 50.
        // With two cars left, no car is offered as a target.
        bool pickup, checkPoint, car;  // which targets come up over the draws
    } cases[] = {{150.0f, 5, false, true, true}, {100.0f, 5, false, true, true}, {50.0f, 5, true, true, true},
                 {50.0f, 2, true, true, false},  {120.0f, 2, false, true, false}};
    for (const auto& c : cases) {
        derby->vehicles.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(c.cars));
        bool pickup = false, checkPoint = false, car = false;
        // The choice is drawn at random, so one call proves little. Over 400 draws each possible
        // target should turn up, while one marked false must not appear even once.
        for (int i = 0; i < 400; ++i) {
            Engine::Transform* target = derby->GetTarget(c.health);
            pickup |= target == derby->healtPickUp.Get();
            checkPoint |= target == derby->checkPoint.Get();
            // Whatever is neither pickup nor checkpoint counts as a car; a null target counts as
            // nothing.
            car |= target && target != derby->healtPickUp.Get() && target != derby->checkPoint.Get();
        }
        EXPECT_EQ(pickup, c.pickup) << c.health << " health, " << c.cars << " cars";
        EXPECT_EQ(checkPoint, c.checkPoint) << c.health << " health, " << c.cars << " cars";
        EXPECT_EQ(car, c.car) << c.health << " health, " << c.cars << " cars";
    }
}

TEST_F(DerbyScene, TheTenthCaptureWinsAndStopsTheClock) {
    StartDerby();
    // Parked, the AI cars cannot take the checkpoint between the player's passes and upset the
    // count.
    ParkAiCars();
    for (int capture = 1; capture <= 10; ++capture) {
        DriveThroughCheckPoint();
        ASSERT_EQ(derby->captureCount, capture) << "one capture a drive through";
        EXPECT_EQ(derby->captureText->text(), std::to_string(capture) + "/10");
        EXPECT_EQ(Shown(derby->missionCompleteDialog), capture == 10);
    }
    EXPECT_TRUE(derby->countdownStopped());
    const std::string atWin = Clock();
    RunFor(80.0);
    EXPECT_EQ(Clock(), atWin);
    EXPECT_FALSE(Shown(derby->outOfTimeDialog)) << "no time-out over the victory";
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f) << "the game keeps running";

    // Closed by hand, so that finding it open afterwards can only come from the eleventh capture.
    // Winning stops the clock, not the counting.
    derby->missionCompleteDialog->SetActive(false);
    DriveThroughCheckPoint();
    EXPECT_EQ(derby->captureCount, 11);
    EXPECT_TRUE(Shown(derby->missionCompleteDialog)) << "the eleventh capture shows it again";
}

TEST_F(DerbyScene, AnAiCaptureMovesTheCheckPointWithoutCountingAndAWreckedAiLeavesTheDerby) {
    StartDerby();
    ParkAiCars();
    AI_DerbyCar* ai = Engine::Object::FindObjectsOfType<AI_DerbyCar>().front();
    // The AI's car is put on the checkpoint in place of the player's; the player's count must stay
    // at 0.
    Place(ai, derby->checkPoint->position() + Engine::Vector3(0, 0.05f, 0));
    Step(3);
    EXPECT_EQ(derby->captureCount, 0);

    ai->health = 40.0f;
    ai->TakeDamage(10.0f);
    // The bar's x scale is the share of health left: 40 - 10 = 30 over the car's maximum.
    EXPECT_FLOAT_EQ(ai->healthBar->localScale().x, 30.0f / ai->maxHealth);
    // This brings health to exactly 0, which is enough to wreck an AI car; unlike the player's, it
    // gets no warning hit first.
    ai->TakeDamage(30.0f);
    Step();
    EXPECT_EQ(Engine::Object::FindObjectsOfType<AI_DerbyCar>().size(), 3u);
    EXPECT_EQ(derby->vehicles.size(), 4u);
    EXPECT_FALSE(Shown(derby->failedDialog)) << "only the player's wreck loses";
}

TEST_F(DerbyScene, TheHealthPickupHealsTwentyUpToFullAndIsLeftAloneAtFull) {
    StartDerby();
    ParkAiCars();
    const struct {
        // 50 + 20 gives 70, 95 + 20 is capped at 100, and a car already at 100 stays there.
        float health, after;
    } cases[] = {{50.0f, 70.0f}, {95.0f, 100.0f}, {100.0f, 100.0f}};
    for (const auto& c : cases) {
        player->health = c.health;
        // Out to the corner first, so each case enters the pickup anew with the health just set.
        Place(player, {-30.0f, 0.05f, 30.0f});
        Step(3);
        Place(player, derby->healtPickUp->position() + Engine::Vector3(0, 0.05f, 0));
        Step(3);
        EXPECT_FLOAT_EQ(player->health, c.after) << c.health;
    }
}

}  // namespace
