// The hero's trigger router through real trigger contacts: which tag reaches which manager, and the damping
// the two offers share.
#include "game/missions/PlayerGTrigger.h"

#include "game/missions/FlyMissionManager.h"
#include "game/missions/RampageMissionManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Missions::FlyMissionManager;
using Game::Missions::PlayerGTrigger;
using Game::Missions::RampageMissionManager;

namespace {

// The hero is a sphere that the tests teleport into box triggers placed 20 units apart, so real
// contacts drive the router. A touch is an entry followed by an exit, and its effect is read from
// the managers' offer panels and from the router's time.
class PlayerGTriggerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        rampage = CreateWith<RampageMissionManager>("Rampage");
        rampage->missionStartPanel = CreateObject("RampageOffer");
        fly = CreateWith<FlyMissionManager>("FlyMissions");
        fly->missionStartPanel = CreateObject("FlyOffer");
        // Both offers start hidden, so an active panel later means that a touch opened it.
        rampage->missionStartPanel->SetActive(false);
        fly->missionStartPanel->SetActive(false);

        hero = CreateObject("Hero");
        hero->SetTag("Player");
        hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        auto* body = hero->AddComponent<Engine::RigidBody>();
        // Kinematic and without gravity, the hero stays where a test puts it between steps.
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        router = hero->AddComponent<PlayerGTrigger>();
        router->RMM = rampage;
        router->FMM = fly;
        // The hero starts at the origin, where the disk is about to be placed. Moving it away
        // first avoids a contact before the test begins.
        Away();

        disk = Volume("Disk", "rampage", {0, 0, 0});
        marker = Volume("FlyStart", "flyMTrigger", {20, 0, 0});
        Volume("Crate", "Untagged", {40, 0, 0});
    }
    GameObject* Volume(const char* name, const char* tag, const Vector3& at) {
        GameObject* go = CreateObject(name);
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return go;
    }
    // Far above every volume. The two steps let the exit register, so the next visit counts as a
    // new entry.
    void Away() {
        hero->transform()->SetPosition({0, 100, 0});
        Step(2);
    }
    // Into the volume at `at` and out again.
    void Touch(const Vector3& at) {
        hero->transform()->SetPosition(at);
        Step(2);
        Away();
    }
    // Hides both offers again, so the next opening shows.
    void CloseOffers() {
        rampage->missionStartPanel->SetActive(false);
        fly->missionStartPanel->SetActive(false);
    }
    // Takes an absolute game time, not a duration; a time already past runs nothing.
    void WaitUntilGameTime(float t) { RunFor(std::max(0.0, static_cast<double>(t - Engine::Time::time()))); }

    RampageMissionManager* rampage = nullptr;
    FlyMissionManager* fly = nullptr;
    GameObject* hero = nullptr;
    PlayerGTrigger* router = nullptr;
    GameObject* disk = nullptr;
    GameObject* marker = nullptr;
};

TEST_F(PlayerGTriggerTest, OfferTouchesInTheFirstMomentsAreIgnored) {
    // The router's time starts at 0, so the damping also covers the first 1.2 s of the game.
    Touch({0, 0, 0});
    EXPECT_FALSE(rampage->missionStartPanel->activeSelf());
    // The refusal comes before the disk is handed over, so no disk is remembered for an offer that
    // did not open.
    EXPECT_EQ(rampage->currentDisk.Get(), nullptr);
}

TEST_F(PlayerGTriggerTest, ADiskOpensTheRampageOfferForThatDisk) {
    WaitUntilGameTime(1.5f);
    Touch({0, 0, 0});
    EXPECT_TRUE(rampage->missionStartPanel->activeSelf());
    EXPECT_EQ(rampage->currentDisk.Get(), disk);
    EXPECT_FALSE(fly->missionStartPanel->activeSelf());
}

TEST_F(PlayerGTriggerTest, ADiskThenTheFlyMarkerWithinTheDampingOpensOneOffer) {
    WaitUntilGameTime(1.5f);
    Touch({0, 0, 0});
    // The router keeps the moment of the last accepted offer. The damping counts from it,
    // whichever of the two offers it was.
    const float accepted = router->time;
    ASSERT_GT(accepted, 1.2f);
    Touch({20, 0, 0});
    // Checks the scenario itself: the marker was touched inside the window. An offer accepted at
    // 1.5 s, for example, holds both back until 2.7 s.
    ASSERT_LT(Engine::Time::time(), accepted + PlayerGTrigger::kOfferDamping);
    EXPECT_TRUE(rampage->missionStartPanel->activeSelf());
    EXPECT_FALSE(fly->missionStartPanel->activeSelf());

    // Once the damping has run out the marker opens its offer.
    WaitUntilGameTime(accepted + PlayerGTrigger::kOfferDamping + 0.1f);
    Touch({20, 0, 0});
    // The rampage offer was left open throughout, so the damping alone had held the marker back.
    EXPECT_TRUE(fly->missionStartPanel->activeSelf());
}

// Touching every other physics step: each touch before 1.2 s have passed is refused, the first one after
// is taken.
TEST_F(PlayerGTriggerTest, TheSameDiskOpensAgainOnceTheDampingHasPassed) {
    WaitUntilGameTime(1.5f);
    Touch({0, 0, 0});
    const float accepted = router->time;
    // The panel has to be hidden again, since the loop below waits for it to reappear.
    CloseOffers();
    float lastRefused = accepted;
    // The limit of 3 s ends the loop if the offer does not return, so the assertion after it fails
    // instead of the test hanging.
    while (!rampage->missionStartPanel->activeSelf() && Engine::Time::time() < accepted + 3.0f) {
        // Read before each touch while the router's time is unchanged, so it ends as the moment
        // just before the touch that was accepted.
        lastRefused = router->time == accepted ? Engine::Time::time() : lastRefused;
        hero->transform()->SetPosition({0, 0, 0});
        Step(1);
        hero->transform()->SetPosition({0, 100, 0});
        Step(1);
    }
    ASSERT_TRUE(rampage->missionStartPanel->activeSelf());
    EXPECT_LT(lastRefused, accepted + PlayerGTrigger::kOfferDamping);
    // Together with the next line this frames the second opening: after an offer at 1.5 s it must
    // fall between 2.7 s and 2.75 s, which leaves room for the spacing of the touches.
    EXPECT_GE(router->time, accepted + PlayerGTrigger::kOfferDamping);
    EXPECT_LE(router->time, accepted + PlayerGTrigger::kOfferDamping + 0.05f);
}

TEST_F(PlayerGTriggerTest, OtherTagsCallNothing) {
    WaitUntilGameTime(1.5f);
    Touch({40, 0, 0});
    EXPECT_FALSE(rampage->missionStartPanel->activeSelf());
    EXPECT_FALSE(fly->missionStartPanel->activeSelf());
    // A touch with another tag must not start the damping either, or brushing a crate would block
    // the next offer.
    EXPECT_EQ(router->time, 0.0f);
}

TEST_F(PlayerGTriggerTest, WithoutManagersTouchesAreHarmless) {
    // Just the router's pointers are cleared; the manager still exists, so its panel can be
    // checked below.
    router->RMM = nullptr;
    router->FMM = nullptr;
    WaitUntilGameTime(1.5f);
    Touch({0, 0, 0});
    Touch({20, 0, 0});
    EXPECT_FALSE(rampage->missionStartPanel->activeSelf());
}

}  // namespace

namespace {

// A course of start point, two ring positions and the final ring's position, the mission running.
class PlayerGTriggerRingsTest : public PlayerGTriggerTest {
protected:
    // Builds on the offer fixture and puts the fly manager straight into a running mission,
    // without going through the offer.
    void SetUp() override {
        PlayerGTriggerTest::SetUp();
        GameObject* course = CreateObject("Course");
        // The order of the children is the course: 0 is the start at x = 60, 1 and 2 are the ring
        // positions at 70 and 80, and 3 is the final ring at 90.
        for (float x : {60.0f, 70.0f, 80.0f, 90.0f}) CreateObject("Point", course)->transform()->SetPosition({x, 0, 0});
        // One ring serves the whole course and is moved along it. It starts at x = 70 to match
        // triggerIndex 1 below.
        ring = Volume("RingTrigger", "flyRing", {70, 0, 0});
        Volume("FinalRing", "flyEndRing", {90, 0, 0});
        fly->currentLevelPar = course->transform();
        fly->ringTrigger = ring;
        fly->triggerIndex = 1;
        fly->missionInProg = true;
    }
    GameObject* ring = nullptr;
};

TEST_F(PlayerGTriggerRingsTest, EveryRingEntryCountsAtOnceAndTheFinalRingOnlyAfterTheLast) {
    Touch({90, 0, 0});
    EXPECT_TRUE(fly->missionInProg) << "the final ring before the last ring position";

    Touch({70, 0, 0});
    // The entry moves the index from 1 to 2 and the ring to that child's place, x = 80.
    EXPECT_EQ(fly->triggerIndex, 2);
    EXPECT_FLOAT_EQ(ring->transform()->position().x, 80.0f);
    EXPECT_FALSE(fly->lastRingFlag);
    // Straight on into it again: no damping for rings.
    Touch({80, 0, 0});
    // Index 3 is the final ring's place, so the moving ring is hidden and the flag set that lets
    // the final ring end the mission.
    EXPECT_EQ(fly->triggerIndex, 3);
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_TRUE(fly->lastRingFlag);

    Touch({90, 0, 0});
    // The same touch that was ignored at the start now ends the mission.
    EXPECT_FALSE(fly->missionInProg);
}

TEST_F(PlayerGTriggerRingsTest, RingsOutsideAMissionAreIgnored) {
    // With no mission running the entry must leave both the index and the ring's place as they
    // were.
    fly->missionInProg = false;
    Touch({70, 0, 0});
    EXPECT_EQ(fly->triggerIndex, 1);
    EXPECT_FLOAT_EQ(ring->transform()->position().x, 70.0f);
}

}  // namespace
