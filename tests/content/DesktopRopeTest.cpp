// The rope at the desktop, in "GamePlay" through the window: the mouse turns the crosshair onto a building's
// face, E shoots the rope, it holds and pulls him through the air, and he ends clinging to the wall or, where
// the flight was cut short, on his feet; never knocked down on the street.
#include "tests/content/DesktopPlay.h"

#include "content/ProjectSettings.h"

#include "game/camera/CameraManager.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using Engine::Vector3;
using AnimState = Game::Character::CharacterController::Enums::AnimState;
using RopeShootState = Game::Character::CharacterController::Enums::RopeShootState;

namespace {

class DesktopRope : public DesktopPlay {
protected:
    // What the rope crosshair points at now: the first hit on the rope's layers, if it is a climbable face.
    std::optional<Engine::RaycastHit> WallAtCrosshair() const {
        const Engine::Camera* view = Game::Character::CameraManager::Instance()->GetViewCamera();
        const auto* targeting = Game::Weapons::TargetManager::Instance();
        if (!view || !targeting) return std::nullopt;
        const Engine::Ray ray = view->ScreenPointToRay(targeting->RopeAimPosition());
        const auto* controller = Hero()->animController.Get();
        const int mask = static_cast<int>(controller->wallsLayerMask | controller->dragLayerMask |
                                          controller->doNotShootThroughThisLayerMask);
        auto hits = Engine::Physics::RaycastAll(ray.origin(), ray.direction(), 90.0f, mask,
                                                Engine::QueryTriggerInteraction::Ignore);
        std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance() < b.distance(); });
        for (const Engine::RaycastHit& hit : hits) {
            const Engine::GameObject* o = hit.collider()->gameObject();
            if (o->CompareTag("Player") || hit.distance() <= 1.0f) continue;
            if (!controller->LayerInLayerMask(o->layer(), static_cast<int>(controller->wallsLayerMask))) return std::nullopt;
            if (!controller->IsClimbAngle(hit.normal())) return std::nullopt;
            return hit;
        }
        return std::nullopt;
    }
    // Turns the view with the mouse, a step at a time to the right, until the crosshair rests on a wall.
    std::optional<Engine::RaycastHit> AimAtAWall() {
        MoveMouse(0, -60, 6);
        for (int turn = 0; turn < 60; ++turn) {
            Play(0.1);
            if (auto wall = WallAtCrosshair(); wall && wall->distance() > 12.0f) return wall;
            MoveMouse(40, 0, 2);
        }
        return std::nullopt;
    }
};

}  // namespace

TEST_F(DesktopRope, EAtABuildingHoldsAndPullsHimAndHeEndsOnTheWallOrOnHisFeet) {
    LoadGamePlay();
    if (HasFatalFailure()) return;
    Play(0.5);
    auto* controller = Hero()->animController.Get();
    ASSERT_TRUE(controller->useRope);
    const auto wall = AimAtAWall();
    ASSERT_TRUE(wall.has_value()) << "a building's face in the crosshair";
    const Vector3 anchor = wall->point();
    const float before = Vector3::Distance(HeroPosition(), anchor);

    TapKey(SDL_SCANCODE_E);
    bool held = false, flew = false, clung = false;
    float nearest = before;
    for (int i = 0; i < 80; ++i) {
        Play(0.05);
        held = held || controller->ropeIsActive;
        flew = flew || controller->ropeState == RopeShootState::Flying;
        clung = clung || controller->CurAnimState() == AnimState::WallClimb;
        nearest = std::min(nearest, Vector3::Distance(HeroPosition(), anchor));
        EXPECT_EQ(Hero()->CurrentRagdoll(), nullptr) << "knocked down " << i * 0.05 << " s after E";
        if (Hero()->CurrentRagdoll()) break;
    }
    EXPECT_TRUE(held) << "the rope caught the wall";
    EXPECT_TRUE(flew) << "and pulled him off";
    EXPECT_LT(nearest, std::min(before * 0.5f, 4.0f)) << "to the wall " << before << " m away";
    EXPECT_TRUE(clung) << "he clings to it";
    Play(2.0);
    EXPECT_EQ(Hero()->CurrentRagdoll(), nullptr);
    const bool onTheWall = controller->CurAnimState() == AnimState::WallClimb;
    EXPECT_TRUE(onTheWall || controller->animOnGround) << "on the wall or on his feet, 2 s later";
}
