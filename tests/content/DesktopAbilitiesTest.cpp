// The hero's abilities at the desktop, in "GamePlay" through the window: Q takes him off into flight and W flies
// him on, Q again brings him down; let go high up, he falls into a glide that carries him on until he lands;
// walking at a wall, Space jumps him onto it and W climbs it; T throws the axe out of his hand and T again calls
// it back into it, and thrown at a crate 10 m ahead it strikes it and comes back by itself.
#include "tests/content/DesktopPlay.h"

#include "game/combat/weapons/ThrowController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"

#include "content/ProjectSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Engine::Vector3;
using AnimState = Game::Character::CharacterController::Enums::AnimState;

namespace {

// The distance to the city's building straight ahead of the hero at his chest, with nothing else in the way;
// a negative number when the first thing ahead is something else.
float BuildingAhead(const Vector3& at, const Vector3& forward, float reach) {
    const Vector3 flat = Vector3(forward.x, 0, forward.z).normalized();
    auto hits = Engine::Physics::RaycastAll(at + Vector3::up * 1.2f, flat, reach, ~0, Engine::QueryTriggerInteraction::Ignore);
    std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance() < b.distance(); });
    for (const Engine::RaycastHit& hit : hits) {
        const Engine::GameObject* o = hit.collider()->gameObject();
        if (o->CompareTag("Player") || hit.distance() < 0.3f) continue;
        if (o->layer() != Content::ProjectSettings::Layer("ComplexStaticObject") || std::fabs(hit.normal().y) > 0.3f) return -1.0f;
        return hit.distance();
    }
    return -1.0f;
}

}  // namespace

TEST_F(DesktopPlay, QTakesHimOffWFliesHimOnAndQAgainBringsHimDown) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    const auto* controller = Hero()->animController.Get();
    ASSERT_NE(controller, nullptr);
    ASSERT_TRUE(controller->animOnGround);
    const Vector3 street = HeroPosition();
    TapKey(SDL_SCANCODE_Q);
    Play(2.0);
    EXPECT_TRUE(controller->isSuperFlying);
    EXPECT_GE(HeroPosition().y, street.y + 5.0f) << "2 s after Q";

    const Vector3 aloft = HeroPosition();
    HoldKey(SDL_SCANCODE_W, 1.0);
    const Vector3 flown = HeroPosition() - aloft;
    EXPECT_GT(Vector3(flown.x, 0, flown.z).magnitude(), 3.0f) << "W flies him on";

    TapKey(SDL_SCANCODE_Q);
    bool down = false;
    for (int i = 0; i < 60 && !down; ++i) {
        Play(0.1);
        down = !controller->isSuperFlying && controller->animOnGround && Hero()->gameObject()->activeInHierarchy();
    }
    EXPECT_TRUE(down) << "Q again lands him";
}

TEST_F(DesktopPlay, TThrowsTheAxeAndTAgainCallsItBackIntoHisHand) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    Game::Weapons::ThrowController* thrower = Game::Weapons::ThrowController::Instance();
    ASSERT_NE(thrower->weapon.Get(), nullptr) << "the hero's own thrower";
    ASSERT_TRUE(thrower->weaponInHand);
    TapKey(SDL_SCANCODE_T);
    float farthest = 0.0f;
    for (int i = 0; i < 15; ++i) {
        Play(0.1);
        farthest = std::max(farthest, Vector3::Distance(thrower->weapon->position(), thrower->hand->position()));
    }
    EXPECT_FALSE(thrower->weaponInHand) << "it left his hand";
    EXPECT_GT(farthest, 5.0f) << "and flew off";
    TapKey(SDL_SCANCODE_T);
    bool caught = false;
    for (int i = 0; i < 30 && !caught; ++i) {
        Play(0.1);
        caught = thrower->weaponInHand;
    }
    EXPECT_TRUE(caught) << "called back into his hand";
}

TEST_F(DesktopPlay, LetGoHighUpHeGlidesOnUntilHeLands) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    const auto* controller = Hero()->animController.Get();
    const float street = HeroPosition().y;
    TapKey(SDL_SCANCODE_Q);
    Play(1.0);
    // Up: the view tilted to the sky, W flies him along it.
    MoveMouse(0, -200, 10);
    KeyDown(SDL_SCANCODE_W);
    for (int i = 0; i < 80 && HeroPosition().y < street + 30.0f; ++i) {
        MoveMouse(0, -15, 2);  // the flight camera eases back towards level: keep the view up
    }
    KeyUp(SDL_SCANCODE_W);
    ASSERT_GE(HeroPosition().y, street + 25.0f) << "flown up";
    ASSERT_TRUE(controller->isSuperFlying);

    TapKey(SDL_SCANCODE_Q);
    bool glided = false;
    for (int i = 0; i < 40 && !glided; ++i) {
        Play(0.05);
        glided = controller->IsGliding();
    }
    ASSERT_TRUE(glided) << "falling fast with room below, he glides";
    EXPECT_FALSE(controller->isSuperFlying);
    const Vector3 from = HeroPosition();
    KeyDown(SDL_SCANCODE_W);
    Play(0.5);
    KeyUp(SDL_SCANCODE_W);
    const Vector3 drift = HeroPosition() - from;
    EXPECT_GT(Vector3(drift.x, 0, drift.z).magnitude(), 2.0f) << "the glide carries him on";
    bool landed = false;
    for (int i = 0; i < 100 && !landed; ++i) {
        Play(0.1);
        landed = controller->animOnGround;
    }
    EXPECT_TRUE(landed);
    EXPECT_FALSE(controller->IsGliding()) << "the landing ends the glide";
}

TEST_F(DesktopPlay, WalkingAtAWallSpaceJumpsHimOntoItAndWClimbsIt) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    const auto* controller = Hero()->animController.Get();
    ASSERT_TRUE(controller->enableClimbWalls) << "the fresh profile's wall climbing";
    // The view turned until a building's face is straight ahead, then W and Shift run him up to it.
    float ahead = BuildingAhead(HeroPosition(), CameraForward(), 90.0f);
    for (int turn = 0; turn < 40 && !(ahead > 3.0f); ++turn) {
        MoveMouse(45, 0, 2);
        Play(0.1);
        ahead = BuildingAhead(HeroPosition(), CameraForward(), 90.0f);
    }
    ASSERT_GT(ahead, 3.0f) << "a building ahead";
    KeyDown(SDL_SCANCODE_W);
    KeyDown(SDL_SCANCODE_LSHIFT);
    for (int i = 0; i < 400; ++i) {
        Play(0.05);
        const float now = BuildingAhead(HeroPosition(), HeroForward(), 90.0f);
        if (now > 0.0f && now < 4.0f) KeyUp(SDL_SCANCODE_LSHIFT);
        if (now > 0.0f && now < 1.2f) break;
    }
    const float base = HeroPosition().y;
    TapKey(SDL_SCANCODE_SPACE);
    bool clung = false;
    for (int i = 0; i < 40 && !clung; ++i) {
        Play(0.05);
        clung = controller->CurAnimState() == AnimState::WallClimb;
    }
    ASSERT_TRUE(clung) << "on the wall after the jump";
    Play(2.0);
    KeyUp(SDL_SCANCODE_W);
    PlayFrames(1);
    EXPECT_GT(HeroPosition().y, base + 2.5f) << "W climbs him up the wall";
    EXPECT_EQ(Hero()->CurrentRagdoll(), nullptr);
}

// A crate of the yard by the start, 10 m ahead: the view turned onto it with the mouse, W walks him up to 10 m,
// T throws the axe; it strikes the crate (its blast knocks it away) and comes back into his hand by itself.
TEST_F(DesktopPlay, TheAxeStrikesACrateTenMetresAheadAndComesBack) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    Engine::RigidBody* crate = nullptr;
    for (Engine::RigidBody* body : Engine::Object::FindObjectsOfType<Engine::RigidBody>()) {
        if (body->gameObject()->name() != "Crate") continue;
        if (!crate || Vector3::Distance(body->position(), HeroPosition()) < Vector3::Distance(crate->position(), HeroPosition()))
            crate = body;
    }
    ASSERT_NE(crate, nullptr) << "the yard's crates";
    const auto towards = [&] { return crate->position() - HeroPosition(); };
    // Turned with the mouse until the view looks at it (a few pixels at a time as it gets close).
    for (int i = 0; i < 60; ++i) {
        const float off = Yaw(towards()) - Yaw(CameraForward());
        const float d = std::remainder(off, 360.0f);
        if (std::fabs(d) < 1.5f) break;
        MoveMouse(std::clamp(static_cast<int>(d * 2.0f), -40, 40) + (d > 0 ? 1 : -1), 0, 1);
        Play(0.05);
    }
    ASSERT_LT(FlatAngle(towards(), CameraForward()), 3.0f) << "the view on the crate";
    KeyDown(SDL_SCANCODE_W);
    for (int i = 0; i < 300 && Vector3(towards().x, 0, towards().z).magnitude() > 10.3f; ++i) PlayFrames(1);
    KeyUp(SDL_SCANCODE_W);
    Play(0.5);
    const float distance = Vector3(towards().x, 0, towards().z).magnitude();
    ASSERT_NEAR(distance, 10.0f, 1.5f);
    const Vector3 crateAt = crate->position();

    Game::Weapons::ThrowController* thrower = Game::Weapons::ThrowController::Instance();
    ASSERT_TRUE(thrower->weaponInHand);
    TapKey(SDL_SCANCODE_T);
    bool struck = false, left = false;
    for (int i = 0; i < 40 && !struck; ++i) {
        Play(0.05);
        left = left || !thrower->weaponInHand;
        struck = Vector3::Distance(crate->position(), crateAt) > 0.3f || crate->velocity().magnitude() > 1.0f;
    }
    EXPECT_TRUE(left) << "the axe left his hand";
    EXPECT_TRUE(struck) << "the crate " << distance << " m ahead was knocked";
    bool back = false;
    for (int i = 0; i < 60 && !back; ++i) {
        Play(0.1);
        back = thrower->weaponInHand;
    }
    EXPECT_TRUE(back) << "back in his hand without a second T";
}
