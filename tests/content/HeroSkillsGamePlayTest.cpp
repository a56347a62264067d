// The hero's skills in "GamePlay": he flies across the city and lands on a roof, climbs a building's wall to
// its top, ropes over to another building, and a drawn frame of him gliding (gameplay_glide.png is kept in the
// test's working directory).
#include "content/ProjectSettings.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/AnimationController.h"
#include "game/hero/ClimbingSensors.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/Rope.h"

#include "engine/cloth/Cloth.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using Engine::GameObject;
using Engine::Vector3;
using CPIM = Engine::CrossPlatformInputManager;
using Game::Character::CharacterController::AnimationController;
using AnimState = Game::Character::CharacterController::Enums::AnimState;

namespace {

struct Building {
    Vector3 centre;
    Vector3 half;
    float top() const { return centre.y + half.y; }
};

class HeroSkillsGamePlay : public GamePlayWorld {
protected:
    void TearDown() override {
        for (const char* axis : {"Vertical", "Horizontal"}) CPIM::SetAxis(axis, 0.0f);
        for (const char* button : {"Fly", "Sprint", "ShootRope", "Jump"}) CPIM::SetButtonUp(button);
        GamePlayWorld::TearDown();
    }
    void IntoRegularPlay() {
        GameFlowSt::setICutscene(1);
        GameFlowSt::setTutorial(1);
        LoadCity();
        auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        ASSERT_NE(players, nullptr);
        hero = players->Player.Get();
        ASSERT_NE(hero, nullptr);
        controller = hero->animController.Get();
        ASSERT_NE(controller, nullptr);
        RunFor(1.0);
        // The flight follows this basis instead of the camera, so that the test can steer it.
        view = CreateObject("FlightView")->transform();
        controller->cameraTransform = view;
    }
    Vector3 At() const { return hero->rigidbody->position(); }

    // The city's buildings between `near` and `far` metres away, nearest first.
    std::vector<Building> Buildings(float nearest, float farthest, float minHeight) const {
        std::vector<Building> found;
        for (Engine::BoxCollider* box : Engine::Object::FindObjectsOfType<Engine::BoxCollider>()) {
            const GameObject* o = box->gameObject();
            if (o->name() != "Building" || o->layer() != Content::ProjectSettings::Layer("ComplexStaticObject")) continue;
            const Engine::Bounds b = box->bounds();
            const float d = Vector3(b.center().x - At().x, 0, b.center().z - At().z).magnitude();
            if (d < nearest || d > farthest || b.max().y < minHeight || b.extents().x < 4 || b.extents().z < 4) continue;
            found.push_back({b.center(), b.extents()});
        }
        std::sort(found.begin(), found.end(), [this](const Building& a, const Building& b) {
            return (a.centre - At()).sqrMagnitude() < (b.centre - At()).sqrMagnitude();
        });
        return found;
    }

    void ToggleFly() {
        CPIM::SetButtonDown("Fly");
        Step(2);
        CPIM::SetButtonUp("Fly");
        Step(2);
    }
    // Flies towards `to` with the stick forward until within `within` metres; false if he never got there.
    bool FlyTo(const Vector3& to, float within, float seconds = 30.0f) {
        CPIM::SetAxis("Vertical", 1.0f);
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            const Vector3 to_ = to - At();
            if (to_.magnitude() < within) {
                CPIM::SetAxis("Vertical", 0.0f);
                return true;
            }
            view->SetRotation(Engine::Quaternion::LookRotation(to_.normalized()));
            Step();
        }
        CPIM::SetAxis("Vertical", 0.0f);
        return false;
    }

    Player* hero = nullptr;
    AnimationController* controller = nullptr;
    Engine::Transform* view = nullptr;
};

}  // namespace

TEST_F(HeroSkillsGamePlay, TheSceneHeroHasHisSkillsAndTheirButtons) {
    IntoRegularPlay();
    EXPECT_TRUE(controller->useSuperFly);
    EXPECT_TRUE(controller->useRope);
    EXPECT_TRUE(controller->enableClimbWalls);
    EXPECT_EQ(controller->flyInputs.size(), 2u);
    EXPECT_EQ(controller->shootRopeButtons.size(), 1u);
    ASSERT_NE(controller->climbingSensors.Get(), nullptr);
    EXPECT_NE(controller->rope.Get(), nullptr);
    EXPECT_NE(hero->GetComponentInChildren<Engine::Cloth>(true), nullptr) << "his cape";
}

TEST_F(HeroSkillsGamePlay, HeFliesAcrossTheCityLandsOnARoofClimbsAWallAndRopesToAnother) {
    IntoRegularPlay();
    const auto buildings = Buildings(40.0f, 220.0f, 8.0f);
    ASSERT_GE(buildings.size(), 2u);

    // Across the city onto the first roof.
    const Building roof = buildings.front();
    ToggleFly();
    ASSERT_TRUE(controller->isSuperFlying);
    ASSERT_TRUE(FlyTo(roof.centre + Vector3(0, roof.half.y + 4.0f, 0), 1.5f)) << "at " << At().x << ", " << At().z;
    ToggleFly();
    EXPECT_FALSE(controller->isSuperFlying);
    RunFor(2.0);
    EXPECT_TRUE(controller->animOnGround);
    EXPECT_NEAR(At().y, roof.top(), 0.6f) << "on the roof";

    // Up a wall: he flies off to a building's side, lets go near it and climbs to its top.
    // A face of the next building with open street before it.
    const Building wall = buildings[1];
    const float base = wall.centre.y - wall.half.y;
    std::optional<Vector3> out;
    Vector3 facing;
    for (const Vector3& d : {Vector3::back, Vector3::forward, Vector3::left, Vector3::right}) {
        const float reach = std::fabs(d.x) * wall.half.x + std::fabs(d.z) * wall.half.z;
        const Vector3 from = Vector3(wall.centre.x, base + 3.0f, wall.centre.z) + d * (reach + 8.0f);
        Engine::RaycastHit hit;
        if (Engine::Physics::CheckSphere(from, 1.5f) || !Engine::Physics::Raycast(from, -d, hit, 8.5f)) continue;
        if (hit.distance() < 7.5f) continue;  // something stands before the face
        out = from;
        facing = -d;
        break;
    }
    ASSERT_TRUE(out.has_value()) << "no open face";
    const Vector3 side = *out + facing * 7.3f;
    ToggleFly();
    ASSERT_TRUE(FlyTo(At() + Vector3(0, 12, 0), 1.5f));
    ASSERT_TRUE(FlyTo(*out + Vector3(0, std::max(wall.top(), roof.top()) + 10.0f - out->y, 0), 2.0f));
    ASSERT_TRUE(FlyTo(*out, 1.0f)) << "at " << At().x << ", " << At().y << ", " << At().z;
    ASSERT_TRUE(FlyTo(side, 0.4f)) << "at " << At().x << ", " << At().y << ", " << At().z;
    hero->rigidbody->SetRotation(Engine::Quaternion::LookRotation(facing));
    ToggleFly();
    bool climbed = false;
    float highest = At().y;
    for (int i = 0; i < 60 * 50 && At().y < wall.top() - 0.2f; ++i) {
        Step();
        climbed = climbed || controller->CurAnimState() == AnimState::WallClimb;
        highest = std::max(highest, At().y);
    }
    EXPECT_TRUE(climbed);
    RunFor(2.0);
    EXPECT_NEAR(At().y, wall.top(), 0.6f) << "over the top onto its roof (highest " << highest << ")";

    // Across to another building on the rope: facing it, the camera behind him, and the shot.
    // The nearest building within the rope's reach that stands taller than this one.
    std::optional<Building> taller;
    for (const Building& b : Buildings(15.0f, 80.0f, At().y + 4.0f)) {
        if ((b.centre - wall.centre).magnitude() > 1.0f) {
            taller = b;
            break;
        }
    }
    ASSERT_TRUE(taller.has_value()) << "no taller building near " << At().x << ", " << At().z;
    const Building other = *taller;
    const Vector3 flat(other.centre.x - At().x, 0, other.centre.z - At().z);
    hero->rigidbody->SetRotation(Engine::Quaternion::LookRotation(flat.normalized()));
    auto* cameras = Game::Character::CameraManager::Instance();
    cameras->GetCurrentCameraMode()->Reset();
    RunFor(1.0);
    CPIM::SetButtonDown("ShootRope");
    Step(2);
    CPIM::SetButtonUp("ShootRope");
    bool flew = false;
    for (int i = 0; i < 400 && (controller->ropeIsActive || i < 5); ++i) {
        Step();
        flew = flew || controller->ropeState == Game::Character::CharacterController::Enums::RopeShootState::Flying;
    }
    EXPECT_TRUE(flew) << "the rope caught the other building";
    EXPECT_LT(Vector3(other.centre.x - At().x, 0, other.centre.z - At().z).magnitude(), flat.magnitude() - 5.0f);
}

TEST_F(HeroSkillsGamePlay, AGlideDrawnOverTheCity) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    IntoRegularPlay();
    ToggleFly();
    ASSERT_TRUE(FlyTo(At() + Vector3(0, 45, 0), 1.0f));
    ToggleFly();
    for (int i = 0; i < 200 && !controller->gliding; ++i) Step();
    ASSERT_TRUE(controller->gliding);
    RunFor(0.6);
    std::string path;
    const auto image = DrawnFrames::Capture("gameplay_glide.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    EXPECT_TRUE(controller->gliding) << path;
    auto* cameras = Game::Character::CameraManager::Instance();
    EXPECT_EQ(cameras->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::Fly);
}
