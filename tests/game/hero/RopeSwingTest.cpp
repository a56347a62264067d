// The rope through the player loop: the shot's reach, what a shot hits and passes over, the flight to a
// climbable anchor and the arrival on the wall with its one cheer, a drag's pull and the order in which a drag
// asks what it hooked, breakable props found by their layer's name, the strict cool-down, stamina paid once and
// the rope buttons.
#include "tests/game/hero/PlayerWorld.h"
#include "tests/game/hero/StaticBox.h"

#include "engine/core/LayerMask.h"
#include "game/city/world/ObjectBreaker.h"
#include "game/city/world/PseudoDynamicObject.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/hero/IRopeDraggable.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using Game::World::ObjectBreaker;
using Game::World::PseudoDynamicObject;

using namespace HeroTest;
using Engine::Vector3;
using RopeShootState = Game::Character::CharacterController::Enums::RopeShootState;

namespace {

// These are layer numbers; the masks below take the matching bit, so 9 becomes 1 << 9 = 512.
constexpr int kBlockerLayer = 9;
constexpr int kWallLayer = 10;
// "SmallDynamic".
constexpr int kDragLayer = 15;
// "BigDynamic": draggable, and no case of its own.
constexpr int kBodyLayer = 14;

using DragKind = RopeNamespace::RopeDragKind;

// A kind that only notes that a drag asked it.
class DragProbe : public Engine::Behaviour, public RopeNamespace::IRopeDraggable {
    ENGINE_COMPONENT(DragProbe)
public:
    DragKind kind = DragKind::Human;
    // Points to a list owned by the test. It must be set before the first drag, because OnRopeDrag
    // writes through it unchecked, and the list must outlive the probe.
    std::vector<DragKind>* asked = nullptr;
    DragKind RopeKind() const override { return kind; }
    // Leaves the pull unused, so any velocity the body gains comes from the rope itself.
    void OnRopeDrag(const RopeNamespace::RopePull&) override { asked->push_back(kind); }
};

class RopeSwingTest : public PlayerWorld {
protected:
    void SetUp() override {
        // Named before the base fixture builds its world, so that a lookup by name made there
        // already finds both layers.
        Engine::LayerMask::SetLayerName(kBlockerLayer, "SimpleStaticObject");
        Engine::LayerMask::SetLayerName(kWallLayer, "ComplexStaticObject");
        PlayerWorld::SetUp();
        AnimationController* c = Controller();
        c->useRope = true;
        c->enableClimbWalls = true;
        c->wallsLayerMask = 1 << kWallLayer;
        // The mask holds only the small dynamic layer. Tests that hook other layers widen it
        // themselves.
        c->dragLayerMask = 1 << kDragLayer;
        c->doNotShootThroughThisLayerMask = 1 << kBlockerLayer;
        c->staminaCost = 10.0f;
        // Without regeneration stamina changes only by what is spent, which the exact comparisons
        // in the tests rely on.
        hero->stats.stamina.SetRegenPerSecond(0.0f);
    }

    // A point `distance` along the centre of the view, where the rope crosshair sits without a targeting manager.
    Vector3 AimedAt(float distance) const {
        // Uses the camera as it stands at the moment of the call. Move the hero and let the view
        // settle first, or the point will lie on an outdated ray. The distance counts from the
        // ray's origin at the camera, not from the hero.
        const Engine::Camera* view = cameras->GetViewCamera();
        const Engine::Ray ray = view->ScreenPointToRay(
            Vector3(static_cast<float>(view->pixelWidth()) * 0.5f, static_cast<float>(view->pixelHeight()) * 0.5f, 0.0f));
        return ray.origin() + ray.direction() * distance;
    }
    Engine::GameObject* Box(const char* name, const Vector3& at, const Vector3& size, int layer) {
        return StaticBox(name, at, size, layer);
    }
    // A wall facing the camera, `distance` along its central ray.
    Engine::GameObject* WallAhead(float distance, int layer = kWallLayer) {
        const Vector3 at = AimedAt(distance);
        // The wall is 1 m thick and its centre sits 0.5 m further along z, so its near face passes
        // through the aimed point. With its centre at 20 and a height of 40 it reaches from the
        // ground to 40 m, which leaves room for a slanted shot.
        return Box("Wall", {at.x, 20.0f, at.z + 0.5f}, {60, 40, 1}, layer);
    }
    void Shoot() {
        // The button goes through the player loop: two steps pressed and one released, 0.06 s in
        // all. That is short enough for callers to still find the rope in its starting state.
        CPIM::SetButtonDown("ShootRope");
        Step(2);
        CPIM::SetButtonUp("ShootRope");
        Step();
    }
    // On a perch 10 m up, so that what he shoots at floats clear of the ground.
    void StandOnPerch() {
        // 10 m tall with its centre at 5, so its top is at the height where he is placed next.
        Box("Perch", {0, 5, 0}, {3, 10, 3}, kGroundLayer);
        hero->transform()->SetPosition({0, 10, 0});
        // Transform and body are moved together; otherwise they would disagree about where he
        // stands when physics next runs.
        hero->rigidbody->SetPosition({0, 10, 0});
        // Gives hero and camera a second to settle, since everything built afterwards is placed by
        // AimedAt.
        RunFor(1.0);
    }
    // A weightless 2 m cube 25 m along the centre of the view, with a body.
    Engine::RigidBody* BodyAhead(const char* name, int layer) {
        Engine::GameObject* box = Box(name, AimedAt(25.0f), {2, 2, 2}, layer);
        auto* body = box->AddComponent<Engine::RigidBody>();
        body->SetMass(50.0f);
        // Without gravity the velocity after a drag is the pull alone, so it can be compared with
        // an exact vector.
        body->SetUseGravity(false);
        return body;
    }
    // Shoots the rope and waits until the drag has pulled; false when the shot hooked nothing.
    bool ShootAndDrag() {
        Shoot();
        AnimationController* c = Controller();
        if (c->ropeState != RopeShootState::DragStarting) return false;
        // Waits at most 40 steps, 0.8 s. If the rope is still starting a drag after that, the
        // result is false as well.
        for (int i = 0; i < 40 && c->ropeState == RopeShootState::DragStarting; ++i) Step();
        return c->ropeState == RopeShootState::Default;
    }
    // The velocity change of a drag's pull with these multipliers, from where he stands to the anchor.
    Vector3 Pull(float directionMultiplier, float upMultiplier) {
        AnimationController* c = Controller();
        // The direction runs from the hero to the anchor, so subtracting it pulls towards him. At
        // 50 m the scale is 24, so a multiplier of 1.5 gives 36 along the rope, with the upward
        // part added separately. It reads the controller's current target and is therefore valid
        // only while that is still the shot in question.
        return Vector3::up * c->dragVerticalSpeedComponent * upMultiplier -
               c->TargetDirection() * AnimationController::ForceScale(c->TargetDistance()) * directionMultiplier;
    }
};

}  // namespace

TEST(RopeShotLength, TheHorizontalReachIsKeptAndAVerticalShotIsUnboundedNeverNaN) {
    using Game::Character::CharacterController::AnimationController;
    struct Case {
        const char* what;
        Vector3 direction;
        float expected;  // infinity: unbounded
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The length is the reach divided by the horizontal part of the direction. At 60 degrees up
    // (1.0471976 rad) that is 100 / 0.5 = 200, at 30 degrees down 100 / 0.8660254 = 115.47.
    // Straight up or down the horizontal part is 0. The last two rows have a y just over 1, where
    // a root of 1 - y² would be taken of a negative number and give NaN.
    const Case cases[] = {
        {"level", {0, 0, 1}, 100.0f},
        {"60 degrees up", {0, std::sin(1.0471976f), std::cos(1.0471976f)}, 200.0f},
        {"30 degrees down", {0, -0.5f, 0.8660254f}, 115.47005f},
        {"straight up", {0, 1, 0}, inf},
        {"straight down", {0, -1, 0}, inf},
        {"a rounded unit vector just over 1 upwards", {0, 1.0000001f, 0}, inf},
        {"and downwards", {0, -1.0000001f, 0}, inf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float length = AnimationController::ShotLength(c.direction, 100.0f);
        EXPECT_FALSE(std::isnan(length));
        // Infinity needs its own branch: infinity minus infinity is NaN, so EXPECT_NEAR could not
        // pass. The sign is checked too, because a negative infinity would be no reach at all.
        if (std::isinf(c.expected)) {
            EXPECT_TRUE(std::isinf(length) && length > 0.0f) << length;
        } else {
            EXPECT_NEAR(length, c.expected, 0.01f);
        }
    }
}

TEST(RopeForceScale, ADragPullsHardestAt50MetresAndPushesSlightlyBeyond99AndWithin1) {
    using Game::Character::CharacterController::AnimationController;
    // The peak. The two checks at 49 m show that the curve is flat here: a metre to the side costs
    // less than 0.1 of 24.
    EXPECT_FLOAT_EQ(AnimationController::ForceScale(50.0f), 24.0f);
    EXPECT_GT(AnimationController::ForceScale(49.0f), 23.9f);
    EXPECT_LT(AnimationController::ForceScale(49.0f), 24.0f);
    // The four signs enclose the two places where the scale changes sign, one between 0.9 and 2 m
    // and the other between 98 and 99.5 m. A negative scale turns the pull round, so the body is
    // pushed away.
    EXPECT_LT(AnimationController::ForceScale(99.5f), 0.0f);
    EXPECT_LT(AnimationController::ForceScale(0.9f), 0.0f);
    EXPECT_GT(AnimationController::ForceScale(2.0f), 0.0f);
    EXPECT_GT(AnimationController::ForceScale(98.0f), 0.0f);
}

TEST_F(RopeSwingTest, AShotAtAClimbableWallFliesHimThereAndHeClingsPayingStaminaOnce) {
    AnimationController* c = Controller();
    // From a perch 10 m up, so that the flight to the anchor stays clear of the ground.
    Box("Perch", {0, 5, 0}, {3, 10, 3}, kGroundLayer);
    hero->transform()->SetPosition({0, 10, 0});
    hero->rigidbody->SetPosition({0, 10, 0});
    RunFor(1.0);
    WallAhead(22.0f);
    // The take-off from the ground is a jump too, at the hero's jump cost.
    const float stamina = hero->stats.stamina.Current - hero->StaminaPerJump;
    Shoot();
    ASSERT_TRUE(c->ropeIsActive);
    EXPECT_EQ(c->ropeState, RopeShootState::FlyStarting);
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, stamina - c->staminaCost);
    // Long enough for the take-off to be over and short enough that he is still on his way to the
    // wall.
    RunFor(0.45);
    EXPECT_EQ(c->ropeState, RopeShootState::Flying);
    EXPECT_EQ(cameras->GetCurrentCameraMode(), flyMode) << "the flight flies the fly camera";
    // At most 200 steps, 4 s, so a flight that never arrives fails the next check instead of
    // hanging the test.
    for (int i = 0; i < 200 && c->ropeIsActive; ++i) Step();
    EXPECT_FALSE(c->ropeIsActive);
    EXPECT_EQ(c->CurAnimState(), AnimState::WallClimb);
    // He started at z = 0 and the wall is about 22 m from the camera, so 15 rules out a rope that
    // let go early.
    EXPECT_GT(At().z, 15.0f) << "he flew to the wall";
    // Compared with the same value as right after the shot: neither the flight nor the arrival may
    // charge again.
    EXPECT_FLOAT_EQ(hero->stats.stamina.Current, stamina - c->staminaCost) << "stamina is paid once per use";
    EXPECT_TRUE(c->isExitJump) << "the cheer is due again in the next flight";
}

TEST_F(RopeSwingTest, WhatTheShotHitsDecidesBetweenFlightAndMiss) {
    // A climbable wall 30 m along the shot, with something in front of it.
    struct Case {
        const char* what;
        float frontAt;  // metres along the shot; 0: nothing in front
        int frontLayer;
        const char* frontTag;
        bool superFlying;
        bool flies;  // to the far wall: what stood in front was passed over
    };
    // The rows separate what stops a shot from what it passes over. A blocker ends it, so the wall
    // behind is not reached. A body tagged Player is skipped although its layer is climbable, and
    // so is a hit nearer than 1 m, climbable or draggable. The last row has a free wall but a hero
    // who is already flying.
    const Case cases[] = {
        {"the wall alone", 0, 0, nullptr, false, true},
        {"a blocker before it", 12, kBlockerLayer, nullptr, false, false},
        {"a climbable body tagged Player before it", 12, kWallLayer, "Player", false, true},
        {"a climbable face within 1 m", 0.8f, kWallLayer, nullptr, false, true},
        {"a draggable body within 1 m", 0.8f, kDragLayer, nullptr, false, true},
        {"flying, a wall is no flight target", 0, 0, nullptr, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        AnimationController* c = Controller();
        if (k.superFlying) {
            c->useSuperFly = true;
            // Super flight has to be running before the wall is placed, because it may move the
            // camera that AimedAt reads.
            Hold("Fly", 1);
            Step(2);
            ASSERT_TRUE(c->isSuperFlying);
        }
        Engine::GameObject* wall = WallAhead(30.0f);
        Engine::GameObject* front = nullptr;
        if (k.frontAt > 0) {
            // Square to the shot, so that its face lies frontAt along it.
            const Vector3 at = AimedAt(k.frontAt + 0.05f);
            // The box is 0.1 m thick and its centre lies 0.05 m beyond frontAt, so for 0.8 the
            // centre is at 0.85 and the face at 0.8, inside the first metre.
            front = Box("Front", at, {0.6f, 0.6f, 0.1f}, k.frontLayer);
            front->transform()->SetRotation(Engine::Quaternion::LookRotation(AimedAt(1.0f) - AimedAt(0.0f)));
            if (k.frontTag) front->SetTag(k.frontTag);
        }
        // Read after the set-up, so that only the shot's own cost can make a difference. The check
        // asks just whether anything was spent, as a flight costs the jump as well as the rope.
        const float stamina = hero->stats.stamina.Current;
        Shoot();
        EXPECT_EQ(c->ropeState, k.flies ? RopeShootState::FlyStarting : RopeShootState::Default);
        EXPECT_EQ(c->ropeIsActive, k.flies);
        EXPECT_EQ(hero->stats.stamina.Current < stamina, k.flies) << "a miss costs nothing";
        if (k.flies) {
            ASSERT_NE(c->target.collider(), nullptr);
            // Hitting something is not enough: the anchor has to be on the far wall, which proves
            // that the object in front was passed over and not hooked.
            EXPECT_EQ(c->target.collider()->gameObject(), wall) << "the anchor is on the far wall";
            EXPECT_NEAR(c->target.distance(), 30.0f, 0.5f);
        }
        // Ends the flight before the wall it is anchored to is destroyed.
        c->RopeFlyCancel();
        if (k.superFlying) {
            Step(16);
            Hold("Fly", 1);
            Step(2);
        }
        // Removed at once, so that neither box can stand in the way of the next case's shot.
        Engine::DestroyImmediate(wall);
        if (front) Engine::DestroyImmediate(front);
        // Puts the last shot far into the past, or the next case could be refused by the cool-down
        // and look like a miss.
        c->cooldownStartTime = -1000.0f;
        Step(5);
    }
}

TEST_F(RopeSwingTest, TheCheerPlaysOncePerFlight) {
    AnimationController* c = Controller();
    Engine::Animator* animator = c->mainAnimator.Get();
    ASSERT_NE(animator, nullptr);
    Box("Perch", {0, 5, 0}, {3, 10, 3}, kGroundLayer);
    hero->transform()->SetPosition({0, 10, 0});
    hero->rigidbody->SetPosition({0, 10, 0});
    RunFor(1.0);
    WallAhead(22.0f);
    // A starting value other than the cheer's 10.
    animator->SetInteger("IdleIndex", -1);
    Shoot();
    ASSERT_EQ(c->ropeState, RopeShootState::FlyStarting);
    // The cheer's "IdleIndex" 10 is taken back at once each time, so that a second cheer would show.
    int cheers = 0;
    bool flew = false;
    for (int i = 0; i < 300 && c->ropeIsActive; ++i) {
        Step();
        flew = flew || c->ropeState == RopeShootState::Flying;
        // Looked at after every step. Setting the value to 0 makes a second cheer visible as
        // another 10, and it also means that the -1 expected at the end can only have been written
        // by the arrival, not left over from the start.
        if (animator->GetInteger("IdleIndex") == 10) {
            ++cheers;
            animator->SetInteger("IdleIndex", 0);
        }
    }
    // Guards the count: the cheer belongs to the flight, so the flight must have been seen.
    ASSERT_TRUE(flew);
    EXPECT_EQ(c->CurAnimState(), AnimState::WallClimb) << "he arrived";
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(animator->GetInteger("IdleIndex"), -1) << "the arrival ends the cheer";
}

TEST_F(RopeSwingTest, AShotExactlyAtTheCoolDownIsRefused) {
    AnimationController* c = Controller();
    c->cooldownTime = 0.5f;
    const float now = Engine::Time::time();
    // ShootRope is called directly and no step runs, so the time stands still and the difference
    // is exactly the cool-down of 0.5 s.
    c->cooldownStartTime = now - 0.5f;
    c->ShootRope();
    // The stamp shows whether a shot was accepted, even one that hits nothing: a refused call
    // leaves it alone and an accepted one moves it to now.
    EXPECT_FLOAT_EQ(c->cooldownStartTime, now - 0.5f) << "exactly the cool-down: refused";
    // One step of 0.02 s more than the cool-down, the first frame on which a shot must be
    // accepted.
    c->cooldownStartTime = now - 0.52f;
    c->ShootRope();
    EXPECT_FLOAT_EQ(c->cooldownStartTime, now);
}

TEST_F(RopeSwingTest, RopeButtonsHideBelowTheCostAndWhileAimingAndComeBackHalfASecondLater) {
    AnimationController* c = Controller();
    Engine::GameObject* button = CreateObject("RopeButton");
    c->shootRopeButtons = {button};
    // Starts hidden, so a button that is active later was shown by the controller.
    button->SetActive(false);
    hero->stats.stamina.Set(c->staminaCost - 1.0f);
    // 0.8 s, longer than the delay for coming back, so a button that ignored the stamina would
    // have appeared by now.
    Step(40);
    EXPECT_FALSE(button->activeSelf()) << "below the cost";
    hero->stats.stamina.Set(c->staminaCost + 50.0f);
    Step(20);
    EXPECT_FALSE(button->activeSelf()) << "0.4 s: not yet";
    // Together with the 20 steps before it this makes 0.56 s, just past the half second.
    Step(8);
    EXPECT_TRUE(button->activeSelf());
    hero->stats.stamina.Set(c->staminaCost - 1.0f);
    // Hiding has no delay: a single step is enough.
    Step();
    EXPECT_FALSE(button->activeSelf());

    // Aiming a gun on foot hides them too, whatever his stamina.
    auto* gun = hero->gameObject()->AddComponent<Game::Weapons::RangedWeapon>();
    // The gun is given rounds and set directly as the current weapon, so the test needs no pick-up
    // or weapon change.
    gun->ammoInCartridgeCount = 5;
    hero->weaponController->Weapons = {gun};
    hero->weaponController->currentWeapon = gun;
    hero->stats.stamina.Set(c->staminaCost + 50.0f);
    Step(30);
    // The button must be visible before he aims, or finding it hidden afterwards would prove
    // nothing.
    ASSERT_TRUE(button->activeSelf());
    CPIM::SetButtonDown("Aim");
    bool aimed = false;
    // The aim state takes a few frames to be reached, so up to 20 steps are allowed.
    for (int i = 0; i < 20 && !aimed; ++i) {
        Step();
        aimed = c->CurAnimState() == AnimState::MoveAim;
    }
    ASSERT_TRUE(aimed);
    // One more step, so that the buttons are updated with the aim state already in place.
    Step();
    EXPECT_FALSE(button->activeSelf()) << "while aiming";
    // 0.6 s is more than the delay, so the button would be back if aiming hid it only once and did
    // not keep it hidden.
    Step(30);
    EXPECT_FALSE(button->activeSelf()) << "still aiming";
    CPIM::SetButtonUp("Aim");
    Step(30);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(RopeSwingTest, ADragPullsAPropTowardsHimAndUp) {
    AnimationController* c = Controller();
    const Vector3 at = AimedAt(25.0f);
    Engine::GameObject* prop = Box("Crate", {at.x, 1.0f, at.z}, {2, 2, 2}, kDragLayer);
    // The prop stands on the ground while the shot follows the view's centre, so the collider is
    // made larger than the box to be hit. At 8 m high around y = 1 it reaches up to 5 m.
    prop->GetComponent<Engine::BoxCollider>()->SetSize({4, 8, 2});
    auto* body = prop->AddComponent<Engine::RigidBody>();
    body->SetMass(50.0f);
    body->SetUseGravity(false);
    Shoot();
    ASSERT_EQ(c->ropeState, RopeShootState::DragStarting);
    for (int i = 0; i < 40 && c->ropeState == RopeShootState::DragStarting; ++i) Step();
    EXPECT_EQ(c->ropeState, RopeShootState::Default);
    EXPECT_FALSE(c->ropeIsActive);
    const Vector3 v = body->velocity();
    // Loose bounds instead of the exact pull: this test checks only the direction, back along z
    // and upwards. The exact multipliers are compared in the tests further down.
    EXPECT_LT(v.z, -10.0f) << "towards the hero";
    EXPECT_GT(v.y, 2.0f) << "and up";
}

TEST_F(RopeSwingTest, ADragAsksTheHookedObjectsFirstKindThenItsOwnCasesThenTheBodysVehicles) {
    StandOnPerch();
    AnimationController* c = Controller();
    // Adds the layer that has no case of its own, so that kinds and vehicles can be tested without
    // the small body's stronger pull.
    c->dragLayerMask = (1 << kDragLayer) | (1 << kBodyLayer);
    struct Case {
        const char* what;
        int layer;
        std::vector<DragKind> kinds;  // on the hooked object, in component order
        std::vector<DragKind> asked;  // in the order the drag asks them
        // The rope's own pull of the body, by its multipliers; 0: the body is left to the kind.
        float directionMultiplier;
        float upMultiplier;
    };
    // Kinds are listed in an order that differs from the expected one, so asking them in component
    // order would fail. Of the object's own kinds only the first in rank is asked, and it ends the
    // drag. Vehicles come last: car and motorcycle are both asked, and the rope pulls the body as
    // well. The small dynamic layer stands between the two groups and pulls with 6 and 6 instead
    // of 1.5 and 1.
    const Case cases[] = {
        {"a prop before a person", kBodyLayer, {DragKind::HumanoidNPC, DragKind::Human, DragKind::PseudoDynamicProp},
         {DragKind::PseudoDynamicProp}, 0, 0},
        {"a human before an NPC", kBodyLayer, {DragKind::HumanoidNPC, DragKind::Human}, {DragKind::Human}, 0, 0},
        {"the object's own kind before its vehicle", kBodyLayer, {DragKind::Car, DragKind::HumanoidNPC},
         {DragKind::HumanoidNPC}, 0, 0},
        {"its own kind before the small dynamic body", kDragLayer, {DragKind::HumanoidNPC}, {DragKind::HumanoidNPC}, 0, 0},
        {"the small dynamic body before a vehicle", kDragLayer, {DragKind::Car}, {}, 6, 6},
        {"the car before the motorcycle, then the body's pull", kBodyLayer, {DragKind::Motorcycle, DragKind::Car},
         {DragKind::Car, DragKind::Motorcycle}, 1.5f, 1},
        {"no kind: only the body's pull", kBodyLayer, {}, {}, 1.5f, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine::RigidBody* body = BodyAhead("Hooked", k.layer);
        std::vector<DragKind> asked;
        for (DragKind kind : k.kinds) {
            // Added in the order of the list, which makes that order the component order.
            auto* probe = body->gameObject()->AddComponent<DragProbe>();
            probe->kind = kind;
            probe->asked = &asked;
        }
        ASSERT_TRUE(ShootAndDrag());
        EXPECT_EQ(asked, k.asked);
        // A multiplier of 0 means that a kind took the drag. The probe does nothing with it, so
        // the body must still be at rest.
        const Vector3 expected = k.directionMultiplier > 0 ? Pull(k.directionMultiplier, k.upMultiplier) : Vector3::zero;
        EXPECT_LT(Vector3::Distance(body->velocity(), expected), 0.01f)
            << body->velocity().x << ", " << body->velocity().y << ", " << body->velocity().z;
        // Destroyed only after the comparison, and at once, so that the next body is the only one
        // on the ray.
        Engine::DestroyImmediate(body->gameObject());
        c->cooldownStartTime = -1000.0f;
        Step(5);
    }
}

TEST_F(RopeSwingTest, ADraggedPseudoDynamicPropTurnsDynamicAndTakesThePullAtTheHookPoint) {
    StandOnPerch();
    // On "SmallDynamic": the prop's own kind comes before the small body's harder pull.
    Engine::RigidBody* body = BodyAhead("Barrier", kDragLayer);
    // Starts kinematic, as a prop that stands fixed until something pulls it; the drag has to
    // release it before a pull can move it.
    body->SetIsKinematic(true);
    auto* prop = body->gameObject()->AddComponent<PseudoDynamicObject>();
    ASSERT_TRUE(ShootAndDrag());
    EXPECT_TRUE(prop->alreadyDynamic);
    EXPECT_FALSE(body->isKinematic());
    // Both multipliers are 1, against 6 for a small dynamic body, so this also proves which case
    // took the drag. The linear change is the same wherever on the body the pull acts; the point
    // of attack shows only in the spin.
    EXPECT_LT(Vector3::Distance(body->velocity(), Pull(1, 1)), 0.01f)
        << body->velocity().x << ", " << body->velocity().y << ", " << body->velocity().z;
    EXPECT_GT(body->angularVelocity().magnitude(), 0.01f) << "pulled at the hook point, off its centre";
}

TEST_F(RopeSwingTest, AShotBreaksLooseAPropOnTheLayerTheProjectNamesForBreakables) {
    constexpr int kNamed = 30;
    constexpr int kUnnamed = 31;
    Engine::LayerMask::SetLayerName(kNamed, "BigBreakables");
    auto* breaker = CreateObject("Breaker")->AddComponent<ObjectBreaker>();
    AnimationController* c = Controller();
    // Both layers can be dragged, so the two cases differ in nothing but the layer's name.
    c->dragLayerMask = (1 << kNamed) | (1 << kUnnamed);
    struct Case {
        const char* what;
        int layer;
        bool breaks;
    } cases[] = {{"the named layer", kNamed, true}, {"layer 31, named nothing", kUnnamed, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Engine::RigidBody* body = BodyAhead("Stall", k.layer);
        // Kinematic, so the body stays on the ray until the shot reaches it.
        body->SetIsKinematic(true);
        Shoot();
        EXPECT_EQ(c->ropeState, RopeShootState::DragStarting) << "a drag either way";
        // Asked while the drag is still starting: the prop breaks when it is hooked, not when the
        // pull comes.
        EXPECT_EQ(breaker->IsBroken(body->gameObject()), k.breaks);
        // Lets the drag finish before the body it holds is destroyed.
        RunFor(1.0);
        Engine::DestroyImmediate(body->gameObject());
        c->cooldownStartTime = -1000.0f;
        Step(5);
    }
    Engine::LayerMask::SetLayerName(kNamed, "");
}
