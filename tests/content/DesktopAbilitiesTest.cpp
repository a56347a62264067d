// The hero's abilities at the desktop, in "GamePlay" through the window: Q takes him off into flight and W flies
// him on, Q again brings him down; T throws the axe out of his hand and T again calls it back into it.
#include "tests/content/DesktopPlay.h"

#include "game/combat/weapons/ThrowController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::Vector3;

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
