// The camera at the desktop in "GamePlay": a minute of walking along the plaza's buildings with the mouse
// swinging the view into the walls never leaves the camera inside a collider.
#include "tests/content/DesktopPlay.h"

#include "game/hero/Player.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The non-trigger colliders the camera's position is inside.
std::vector<std::string> InsideOf(const Engine::Vector3& at) {
    std::vector<std::string> names;
    for (Engine::Collider* c : Engine::Physics::OverlapSphere(at, 0.02f))
        if (c && !c->isTrigger()) names.push_back(c->gameObject()->name());
    return names;
}

}  // namespace

TEST_F(DesktopPlay, AMinuteAlongTheWallsNeverPutsTheCameraInsideACollider) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    SetFrameRate(30.0, 0.5);
    Play(0.5);
    int inside = 0, pressed = 0;
    std::set<std::string> where;
    const float free = Engine::Vector3::Distance(CameraPosition(), HeroPosition());
    const auto watch = [&](double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 30.0) {
            PlayFrames(1);
            if (Engine::Vector3::Distance(CameraPosition(), HeroPosition()) < free * 0.8f) ++pressed;
            const std::vector<std::string> names = InsideOf(CameraPosition());
            if (!names.empty()) {
                ++inside;
                where.insert(names.begin(), names.end());
            }
        }
    };
    // Legs of the walk: a turn of the mouse, then W (and a strafe) into and along whatever stands there.
    struct Leg {
        int dx, dy;
        double forward, strafe;
    };
    const Leg legs[] = {{0, 0, 4, 0},     {-400, 0, 3, 2}, {600, 40, 4, 0}, {300, 0, 3, -2}, {-700, -30, 5, 0},
                        {200, 60, 3, 2},  {500, 0, 4, 0},  {-300, 0, 3, 2}, {800, 0, 4, -2}, {-200, 0, 3, 0}};
    for (const Leg& leg : legs) {
        MoveMouse(leg.dx, leg.dy, 8);
        KeyDown(SDL_SCANCODE_W);
        watch(leg.forward);
        // Turned toward the wall he walked into: the view swings through it.
        MoveMouse(-leg.dx / 2 + 250, 0, 10);
        KeyUp(SDL_SCANCODE_W);
        const SDL_Scancode side = leg.strafe < 0 ? SDL_SCANCODE_A : SDL_SCANCODE_D;
        KeyDown(side);
        watch(std::abs(leg.strafe) + 0.2);
        KeyUp(side);
        watch(0.2);
    }
    EXPECT_GT(pressed, 10) << "the walk met walls that pulled the camera in";
    std::string names;
    for (const std::string& n : where) names += " " + n;
    EXPECT_EQ(inside, 0) << "frames with the camera inside:" << names;
}
