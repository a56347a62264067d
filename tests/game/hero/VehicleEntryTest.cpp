// The vehicle on offer and the get-in button, the get-in checks and entries by kind, the take-over, the seat
// tweak and the hero's own vehicle hooks, through the player loop.
#include "tests/game/hero/EntryWorld.h"

#include "game/combat/powers/SuperKick.h"
#include "game/vehicles/drivers/DummyDriver.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

using Game::Ads::Q7AdManager;
using Game::Vehicle::VehicleType;
using Game::Vehicle::VehicleTypeName;

using Engine::Vector3;
using Game::Character::CharacterController::Player;
using HeroTest::KindVehicle;

namespace {

// Follows the hero from being offered a vehicle to sitting in it, with the shared hub holding the
// state between steps. NewNearestVehicle lists candidates and Choose picks LastDrivableVehicle
// from them. GetIntoVehicle then checks the hero and the vehicle, and either starts a walk to a
// door point or takes over at once. Many tests set LastDrivableVehicle by hand, and some call
// InteractionWithVehicle to go straight to the take-over. After it, MovePlayerToVehicle stays true
// while he is brought to the door point, and the skeleton tweak seats him.
class VehicleEntryTest : public HeroTest::EntryWorld {};

}  // namespace

TEST_F(VehicleEntryTest, TheOfferFollowsTheSixMetreRuleAndTheListOrder) {
    // Nobody near: the button stays hidden.
    getIn->gameObject()->SetActive(true);
    Choose();
    EXPECT_FALSE(GetInShown()) << "an empty list hides the button";

    struct Case {
        float distance;
        bool offered;
    };
    // The limit is exclusive: at exactly 6 m the vehicle is dropped from the list, at 5.99 m it is
    // offered and kept.
    for (const Case c : {Case{6.0f, false}, Case{5.99f, true}}) {
        KindVehicle* only = MakeVehicle(VehicleType::Car, {c.distance, 0, 0});
        hub->NewNearestVehicle(only);
        // Cleared so that a vehicle found here afterwards can only come from the choice that
        // follows.
        hub->LastDrivableVehicle = nullptr;
        Choose();
        EXPECT_EQ(GetInShown(), c.offered) << c.distance << " m";
        EXPECT_EQ(hub->LastDrivableVehicle.Get() == only, c.offered) << c.distance << " m";
        EXPECT_EQ(hub->nearestVehicles.size(), c.offered ? 1u : 0u) << "dropped at 6 m";
        // The list is emptied before its vehicle is destroyed, so the next distance starts without
        // a leftover candidate.
        hub->ClearNearestVehicle();
        Engine::Destroy(only->gameObject());
        Step();
    }

    // A (3 m, first), B (2 m), C (2.5 m): each one not farther than A replaces the one before, so C.
    KindVehicle* a = MakeVehicle(VehicleType::Car, {3, 0, 0}, "A");
    KindVehicle* b = MakeVehicle(VehicleType::Car, {-2, 0, 0}, "B");
    KindVehicle* c = MakeVehicle(VehicleType::Car, {0, 0, -2.5f}, "C");
    KindVehicle* d = MakeVehicle(VehicleType::Car, {0, 0, 3.5f}, "D");
    // The order of adding is the order of the list, and it decides the result. Distances are
    // measured against A's 3 m and not against the best so far, so C at 2.5 m replaces B although
    // B is nearer at 2 m.
    for (KindVehicle* v : {a, b, c, d}) hub->NewNearestVehicle(v);
    Choose();
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), c);
    c->gameObject()->SetTag("Racer");
    hub->LastDrivableVehicle = nullptr;
    // With C refusing, the pass runs A at 3 m, then B at 2 m, and D at 3.5 m fails against A.
    Choose();
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), b) << "a racer refuses; D at 3.5 m after A never wins";
}

TEST_F(VehicleEntryTest, ARefusingSingleCandidateChangesNothingAndTwoWaitForTheDoorWalk) {
    KindVehicle* racer = MakeVehicle(VehicleType::Car, {3, 0, 0});
    racer->gameObject()->SetTag("Racer");
    getIn->gameObject()->SetActive(true);
    hub->NewNearestVehicle(racer);
    // A lone candidate that refuses is not treated like an empty list: the button is neither
    // hidden nor refreshed.
    Choose();
    EXPECT_TRUE(GetInShown()) << "unchanged";
    EXPECT_EQ(hub->nearestVehicles.size(), 1u) << "it stays listed";
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), nullptr);

    KindVehicle* parked = MakeVehicle(VehicleType::Car, {-3, 0, 0});
    // Without the Racer tag both vehicles can be entered, so only the door walk can hold back the
    // choice below.
    racer->gameObject()->SetTag("Untagged");
    hub->NewNearestVehicle(parked);
    hero->MoveToCar = true;
    Choose();
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), nullptr) << "no choice while he walks to a door";
    hero->MoveToCar = false;
    Choose();
    // Both stand 3 m away, so the test asks only that one of them is chosen.
    EXPECT_NE(hub->LastDrivableVehicle.Get(), nullptr);
}

TEST_F(VehicleEntryTest, PooledOrDestroyedCandidatesAreDroppedAtOnce) {
    KindVehicle* pooled = MakeVehicle(VehicleType::Car, {2, 0, 0});
    KindVehicle* destroyed = MakeVehicle(VehicleType::Car, {-2, 0, 0});
    hub->NewNearestVehicle(pooled);
    hub->NewNearestVehicle(destroyed);
    // An inactive object still exists, so testing for a destroyed vehicle alone would keep this
    // one listed.
    pooled->gameObject()->SetActive(false);
    Engine::Destroy(destroyed->gameObject());
    getIn->gameObject()->SetActive(true);
    Choose();
    EXPECT_TRUE(hub->nearestVehicles.empty());
    EXPECT_FALSE(GetInShown()) << "nothing left to offer";
}

TEST_F(VehicleEntryTest, TheButtonShowsTheKindIconAndTheAdMarkerOfACar) {
    KindVehicle* car = MakeVehicle(VehicleType::Car, {3, 0, 0});
    hub->NewNearestVehicle(car);
    Choose();
    EXPECT_TRUE(GetInShown());
    EXPECT_EQ(logo->sprite(), hub->GetInSprites.Car);
    EXPECT_TRUE(adIcon->activeSelf()) << "a car plays an interstitial";
    // The same vehicle changes its kind between choices, so any change of icon or ad marker comes
    // from the kind alone.
    car->kind = VehicleType::Tank;
    Choose();
    EXPECT_EQ(logo->sprite(), hub->GetInSprites.Tank);
    EXPECT_FALSE(adIcon->activeSelf());
    car->kind = VehicleType::Plane;
    Choose();
    EXPECT_EQ(logo->sprite(), hub->GetInSprites.Tank) << "a kind without an icon keeps the last one";

    // In robot-car form no switch has any effect.
    hero->IsTransformer = true;
    // The arguments are the get-in state, the get-out state and whether to delay. Outside
    // robot-car form this call would swap the two buttons at once.
    hub->SwitchInOutVehicleButtons(false, true, false);
    EXPECT_TRUE(GetInShown());
    EXPECT_FALSE(GetOutShown());
    hero->IsTransformer = false;

    // A delayed switch takes effect 5 s later, with the get-in state asked for last (no choice meanwhile).
    hub->inVehicle = true;
    hub->SwitchInOutVehicleButtons(false, true, true);
    hub->SwitchInOutVehicleButtons(true, true, false);
    RunFor(4.9);
    // Changed at 4.9 s, after the undelayed call asked for true. The get-in button ends hidden at
    // 5 s, so the delayed switch reads this field when it fires.
    hub->currentStateForGetInButton = false;
    RunFor(0.2);
    EXPECT_FALSE(GetInShown());
    EXPECT_TRUE(GetOutShown());
}

TEST_F(VehicleEntryTest, ATeleportWaitsUntilTheHeroIsFreeInQuarterSeconds) {
    hub->inVehicle = true;
    // True means the request was accepted, not carried out: he is still at his old place a second
    // later.
    ASSERT_TRUE(hub->TeleportPlayerToPosition(Vector3(50, 0, 0)));
    ASSERT_TRUE(hub->TeleportPlayerToPosition(Vector3(30, 0, 5)));  // replaces the first
    RunFor(1.0);
    EXPECT_LT(At().magnitude(), 1.0f) << "not while he sits";
    hub->inVehicle = false;
    // 0.3 s is just over one quarter-second retry, so the first try after he is free must already
    // move him.
    RunFor(0.3);
    EXPECT_LT(Vector3::Distance(At(), {30, 0, 5}), 0.5f) << "at the second place, within a quarter second";
}

TEST_F(VehicleEntryTest, TheGetInButtonRefusesWhenTheHeroOrTheVehicleCannot) {
    struct Case {
        const char* what;
        VehicleType kind;
        std::function<void(KindVehicle&)> prepare;
    };
    // Each row breaks one condition or uses a kind that refuses this way in, and the rest of the
    // setup would allow entry. That way a wrong acceptance points at a single check.
    const Case cases[] = {
        {"a boat", VehicleType::Boat, [](KindVehicle&) {}},
        {"a plane", VehicleType::Plane, [](KindVehicle&) {}},
        {"airborne", VehicleType::Car, [this](KindVehicle&) { Controller()->animOnGround = false; }},
        {"a super kick", VehicleType::Car, [](KindVehicle&) { Game::Character::SuperKick::isInKickState = true; }},
        {"a seat tweak", VehicleType::Car, [this](KindVehicle&) { Controller()->tweakStart = true; }},
        {"the hero disabled", VehicleType::Car, [this](KindVehicle&) { hero->SetEnabled(false); }},
        {"moving at 20", VehicleType::Car, [](KindVehicle& v) { v.MainRigidbody()->SetVelocity({0, 0, 20}); }},
    };
    for (const Case& c : cases) {
        KindVehicle* vehicle = MakeVehicle(c.kind, {-3, 0, 0});
        // Set before prepare runs, because the airborne row clears it again. The other order would
        // let that row pass the ground check.
        Controller()->animOnGround = true;
        c.prepare(*vehicle);
        hub->LastDrivableVehicle = vehicle;
        hub->GetIntoVehicle();
        Step();
        EXPECT_FALSE(hero->MoveToCar) << c.what;
        EXPECT_FALSE(hub->inVehicle) << c.what;
        EXPECT_EQ(vehicle->Controller(), nullptr) << c.what;
        // isInKickState is static and outlives this fixture, so leaving it true would make later
        // entries refuse as well.
        Game::Character::SuperKick::isInKickState = false;
        Controller()->tweakStart = false;
        hero->SetEnabled(true);
        Engine::Destroy(vehicle->gameObject());
        Step();
    }
}

TEST_F(VehicleEntryTest, ACarIsWalkedToThenTakenOverAndSatIn) {
    MakeAds();
    hub->interAdObj = MakeEntryAd();
    KindVehicle* car = MakeVehicle(VehicleType::Car, {4, 0, 0});
    // The tag marks a roadside car. The take-over must replace it, which is checked after the
    // walk.
    car->gameObject()->SetTag("roadSide");
    hub->LastDrivableVehicle = car;
    hub->GetIntoVehicle();
    ASSERT_TRUE(hero->MoveToCar);
    EXPECT_EQ(hero->CarToMove.Get(), car->VehiclePoints.EnterFromPositions[0].Get()) << "door point 0";
    EXPECT_FLOAT_EQ(hub->tweakTimeOut, 3.0f);
    ASSERT_NE(car->obstacle.Get(), nullptr) << "a navigation obstacle for the walk";

    // The loop ends as soon as he is in, and gives the walk 400 steps at most. The timer check
    // after it proves that he arrived and was not seated by the walk's timeout.
    for (int i = 0; i < 50 * 8 && !hub->inVehicle; ++i) Step();
    ASSERT_TRUE(hub->inVehicle) << "walked to the door";
    EXPECT_LT(hero->MoveToCarTimer, Player::MoveToCarTimeout);
    EXPECT_EQ(car->obstacle.Get(), nullptr) << "obstacles go at the take-over";
    EXPECT_EQ(car->gameObject()->tag(), "Untagged");
    EXPECT_EQ(InterstitialAsks(), 1) << "every car entry plays the interstitial";
    EXPECT_NE(car->Controller(), nullptr);
    EXPECT_EQ(hero->transform()->parent(), car->transform());
    EXPECT_FALSE(hero->enabled()) << "his physics step stops";
    EXPECT_FALSE(Controller()->enabled());
    EXPECT_TRUE(hero->MainRigidbody()->isKinematic());
    ASSERT_NE(car->CurrentDriver.Get(), nullptr) << "his driver status";
    EXPECT_EQ(car->CurrentDriver->transform()->parent(), car->transform());
    // The take-over and the seating are separate stages: he is already a child of the car here,
    // but his skeleton has not been moved to the seat yet.
    EXPECT_FALSE(hub->sitInVehicle) << "not seated before the tweak";

    // Waits for the move to the door point to finish. The tweak is started only afterwards, so he
    // is on the point when the seating begins.
    for (int i = 0; i < 50 && hub->MovePlayerToVehicle; ++i) Step();
    EXPECT_LT(Vector3::Distance(At(), car->VehiclePoints.EnterFromPositions[0]->position()), 0.01f) << "on the door point";
    Controller()->StartTweak();
    Step();
    EXPECT_TRUE(hub->sitInVehicle) << "a car seats him at the first skeleton tweak";
    EXPECT_EQ(hips->parent()->name(), "metarig") << "his hips in the seat pose";
    // 3.2 s passes the tweakTimeOut of 3 s, after which his bones must match the seat skeleton.
    RunFor(3.2);
    EXPECT_FALSE(Controller()->tweakStart) << "the tweak ends after 3 s";
    Engine::Transform* seat = hub->DriverHips();
    ASSERT_NE(seat, nullptr);
    // The hips are compared by position and the spine by rotation, which shows that the pose is
    // copied further down than the root bone.
    EXPECT_LT(Vector3::Distance(hips->position(), seat->position()), 0.01f);
    Engine::Transform* spine = hips->Find("mixamorig:Spine");
    EXPECT_LT(Engine::Quaternion::Angle(spine->rotation(), seat->Find("mixamorig:Spine")->rotation()), 0.5f) << "bone by bone";

    // With the 3.2 s above, this is well past the 5 s delay of the button switch.
    RunFor(5.0);
    EXPECT_FALSE(GetInShown());
    EXPECT_TRUE(GetOutShown()) << "5 s after the take-over";
}

TEST_F(VehicleEntryTest, BlockedDoorTankAndMechAreEnteredWithoutAWalk) {
    // A wall along the car's left side.
    Engine::GameObject* wall = CreateObject("Wall");
    wall->SetLayer(kSimpleStatic);
    wall->transform()->SetPosition({-5.2f, 1, 0});
    // The wall covers x from -5.45 to -4.95, close against the left side of the car at x = -4.
    wall->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 3, 6});
    // The step lets physics take in the wall before entry tests whether the door is free.
    Step();
    KindVehicle* car = MakeVehicle(VehicleType::Car, {-4, 0, 0});
    hub->LastDrivableVehicle = car;
    hub->GetIntoVehicle();
    EXPECT_FALSE(hero->MoveToCar);
    // No step has run since the call, so the take-over happened inside GetIntoVehicle itself.
    EXPECT_TRUE(hub->inVehicle) << "taken at once";

    for (VehicleType kind : {VehicleType::Tank, VehicleType::Mech}) {
        hub->InstantExitVehicle();
        RunFor(0.5);
        KindVehicle* heavy = MakeVehicle(kind, {6, 0, 0});
        hub->LastDrivableVehicle = heavy;
        // The previous ride may leave him disabled or off the ground, and either one makes
        // GetIntoVehicle refuse. Both are restored so that the kind alone decides.
        Controller()->animOnGround = true;
        hero->SetEnabled(true);
        hub->GetIntoVehicle();
        EXPECT_TRUE(hub->inVehicle);
        EXPECT_FALSE(hero->rootModel->activeSelf()) << "his model is hidden inside";
    }
}

TEST_F(VehicleEntryTest, AdsPlayOnEveryCarEntryButOnlyOnTheFirstOfOtherKinds) {
    MakeAds();
    hub->interAdObj = MakeEntryAd();
    for (VehicleType kind : {VehicleType::Car, VehicleType::Tank}) {
        KindVehicle* vehicle = MakeVehicle(kind, {6, 0, 0});
        // The counter runs on across both kinds, so each one is judged by its own difference.
        const int before = InterstitialAsks();
        // The same vehicle is entered twice: a car asks for an ad both times, giving 2, and a tank
        // only the first time, giving 1.
        for (int entry = 0; entry < 2; ++entry) {
            hub->LastDrivableVehicle = vehicle;
            hub->InteractionWithVehicle();
            ASSERT_TRUE(hub->inVehicle);
            hub->InstantExitVehicle();
            hero->SetEnabled(true);
            RunFor(0.3);
        }
        EXPECT_EQ(InterstitialAsks() - before, kind == VehicleType::Car ? 2 : 1) << VehicleTypeName(kind);
    }
}

TEST_F(VehicleEntryTest, ARefusedTakeOverLeavesNoTrace) {
    MakeAds();
    hub->interAdObj = MakeEntryAd();
    KindVehicle* car = MakeVehicle(VehicleType::Car, {-4, 0, 0});
    car->gameObject()->SetTag("roadSide");
    // The active massacre task is what makes the take-over refuse here.
    quests->MassacreTaskActive = true;
    hub->LastDrivableVehicle = car;
    hub->InteractionWithVehicle();
    RunFor(0.5);
    EXPECT_FALSE(hub->inVehicle);
    // A successful entry would have untagged the car and asked for an ad, so both checks show that
    // the refusal comes before those side effects.
    EXPECT_EQ(car->gameObject()->tag(), "roadSide") << "still a roadside car";
    EXPECT_EQ(InterstitialAsks(), 0) << "no ad for a refused entry";
    quests->MassacreTaskActive = false;
}

TEST_F(VehicleEntryTest, ACarjackAndAMotorbikeChooseTheirDoorPoints) {
    KindVehicle* car = MakeVehicle(VehicleType::Car, {-4, 0, 0});
    hub->LastDrivableVehicle = car;
    hub->forceEnter = true;
    // Set by hand to run only the move to the door point, without a take-over, so the choice of
    // point can be seen alone.
    hub->MovePlayerToVehicle = true;
    for (int i = 0; i < 50 && hub->MovePlayerToVehicle; ++i) Step();
    EXPECT_LT(Vector3::Distance(At(), car->VehiclePoints.EnterFromPositions[3]->position()), 0.01f) << "a carjack uses point 3";

    // Cleared so that the motorbike picks its point by the hero's side and not by the carjack
    // rule.
    hub->forceEnter = false;
    KindVehicle* bike = MakeVehicle(VehicleType::Motorbike, {10, 0, 0});
    // Lying on its side, it is righted, stopped and walked to from the hero's side.
    bike->transform()->SetRotation(Engine::Quaternion::Euler(0, 0, 90));
    // The body gets the same rotation as the transform, so physics does not put the bike back
    // upright on the next step.
    bike->MainRigidbody()->SetRotation(bike->transform()->rotation());
    hero->transform()->SetPosition({7, 0, 0});
    Step();
    // Measured after the step, so the lift is compared with where the bike really lay.
    const float lying = bike->transform()->position().y;
    hub->LastDrivableVehicle = bike;
    hub->GetIntoVehicle();
    EXPECT_TRUE(hub->bikerChaipi);
    // No step runs between the call and these checks, so the righting and the lift happen at once,
    // before the walk begins.
    EXPECT_GT(Vector3::Dot(bike->transform()->up(), Vector3::up), 0.99f) << "upright";
    EXPECT_NEAR(bike->transform()->position().y, lying + 1.0f, 0.01f) << "lifted 1 m";
    EXPECT_EQ(hero->CarToMove.Get(), bike->VehiclePoints.EnterFromPositions[1].Get()) << "on the side PointOnTheLeft denies: point 1";
}

TEST_F(VehicleEntryTest, AVehicleWithoutTheChosenDoorPointIsEnteredAtOnceWithALogLine) {
    KindVehicle* car = MakeVehicle(VehicleType::Car, {-4, 0, 0});
    // With no points at all, even index 0 is out of range. Entry must log that and go on, without
    // reading the list or refusing the vehicle.
    car->VehiclePoints.EnterFromPositions.clear();
    hub->LastDrivableVehicle = car;
    Engine::Testing::LogCapture log;
    hub->GetIntoVehicle();
    EXPECT_TRUE(log.Contains("has no door point 0"));
    EXPECT_TRUE(hub->inVehicle);
    EXPECT_TRUE(hub->sitInVehicle) << "seated without the walk or the enter animation";
}

TEST_F(VehicleEntryTest, AWalkOfTenSecondsSeatsHimAtOnce) {
    KindVehicle* car = MakeVehicle(VehicleType::Car, {4, 0, 0});
    // A door point out of reach: the walk never ends at it.
    car->VehiclePoints.EnterFromPositions[0]->SetLocalPosition({-1.4f, 4.0f, 0});
    hub->LastDrivableVehicle = car;
    hub->GetIntoVehicle();
    // 9.5 s is still inside the walk's limit, and 9.5 + 0.7 = 10.2 s is past it.
    RunFor(9.5);
    EXPECT_FALSE(hub->inVehicle);
    RunFor(0.7);
    ASSERT_TRUE(hub->inVehicle) << "after 10 s of walking";
    EXPECT_TRUE(hub->sitInVehicle) << "seated at once, without the enter animation";
    EXPECT_EQ(hips->parent()->name(), "metarig");
}

TEST_F(VehicleEntryTest, TheMotorbikeDriverHitTargetWakesTwoSecondsLate) {
    KindVehicle* bike = MakeVehicle(VehicleType::Motorbike, {-4, 0, 0});
    Engine::GameObject::Create("Rider", bike->transform())->AddComponent<Game::Vehicle::DummyDriver>();
    hub->LastDrivableVehicle = bike;
    // GetIntoVehicle sets this flag for a motorbike. Calling InteractionWithVehicle directly skips
    // that, so the test sets it to get the biker routine.
    hub->bikerChaipi = true;
    hub->InteractionWithVehicle();
    ASSERT_TRUE(hub->inVehicle);
    Engine::GameObject* status = hero->initiatedDriverStatusGO.Get();
    ASSERT_NE(status, nullptr);
    EXPECT_FALSE(status->activeSelf());
    RunFor(1.9);
    // Checked at 1.9 s and at 2.1 s, which brackets the 2 s delay.
    EXPECT_FALSE(status->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(status->activeSelf());
    EXPECT_TRUE(hub->sitInVehicle) << "the biker routine seats him after 1 s";
}
