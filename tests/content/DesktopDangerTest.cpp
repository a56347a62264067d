// Danger at the desktop, in "GamePlay" through the window: the burning patch by the start hurts whoever stands in
// it; the hero walked into it with the mouse and W and left standing there dies in the fire, and the death
// sequence wakes him at the hospital, alive and healed.
#include "tests/content/DesktopPlay.h"

#include "game/hero/Player.h"
#include "game/hero/PlayerDieManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Engine::Vector3;
using Game::Character::CharacterController::Player;

TEST_F(DesktopPlay, StandingInTheFirePatchKillsHimAndHeWakesAtTheHospitalAlive) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    const Engine::GameObject* patch = Engine::GameObject::Find("BurningPatch");
    ASSERT_NE(patch, nullptr) << "the fire by the start";
    const Vector3 fire = patch->transform()->position();
    const auto towards = [&] { return fire - HeroPosition(); };
    for (int i = 0; i < 60; ++i) {
        const float d = std::remainder(Yaw(towards()) - Yaw(CameraForward()), 360.0f);
        if (std::fabs(d) < 2.0f) break;
        MoveMouse(std::clamp(static_cast<int>(d * 2.0f), -40, 40) + (d > 0 ? 1 : -1), 0, 1);
        Play(0.05);
    }
    KeyDown(SDL_SCANCODE_W);
    for (int i = 0; i < 300 && Vector3(towards().x, 0, towards().z).magnitude() > 0.6f; ++i) PlayFrames(1);
    KeyUp(SDL_SCANCODE_W);
    PlayFrames(1);
    ASSERT_LT(Vector3(towards().x, 0, towards().z).magnitude(), 1.5f) << "in the fire";

    Player* hero = Hero();
    const float full = hero->Health.Max;
    Play(3.0);
    EXPECT_LT(hero->Health.Current, full) << "the fire hurts";
    bool died = false;
    // Finely watched: the death sequence wakes him within a fraction of a second of game time.
    for (int i = 0; i < 600 && !died; ++i) {
        Play(0.1);
        died = Hero()->Dead;
    }
    ASSERT_TRUE(died) << "left standing in the fire he dies";
    bool back = false;
    for (int i = 0; i < 60 && !back; ++i) {
        Play(0.5);
        back = Hero() && !Hero()->Dead && Hero()->gameObject()->activeInHierarchy();
    }
    ASSERT_TRUE(back) << "resurrected";
    Play(2.0);
    EXPECT_GT(Vector3(towards().x, 0, towards().z).magnitude(), 5.0f) << "away from the fire";
    // Burnt, not drowned nor shot by the police: he wakes at the hospital.
    const Engine::GameObject* hospital = Game::Character::CharacterController::PlayerDieManager::Instance()->HospitalRessurectPoint.Get();
    ASSERT_NE(hospital, nullptr);
    EXPECT_LT(Vector3::Distance(HeroPosition(), hospital->transform()->position()), 3.0f) << "at the hospital";
    EXPECT_GT(Hero()->Health.Current, full * 0.9f) << "healed";
    EXPECT_EQ(Hero()->CurrentRagdoll(), nullptr) << "on his feet";
}
