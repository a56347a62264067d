// The hero's skills in "GamePlay": he flies across the city and lands on a roof, climbs a building's wall to
// its top, ropes over to another building, pulls a prop of the city's yard, is put back out of a building he
// got into, plays an idle variant when he stands still, and drawn frames of him gliding and of an idle
// variant (gameplay_glide.png, gameplay_idle_variant.png are kept in the test's working directory).
#include "content/ProjectSettings.h"
#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayWorld.h"

#include "content/city/BuildingVolumes.h"
#include "content/templates/vehicles/CarTemplates.h"
#include "content/templates/vehicles/DriverTemplates.h"
#include "content/templates/vehicles/ParkedCars.h"

#include "game/camera/CameraManager.h"
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/foundation/PoolManager.h"
#include "game/city/world/PseudoDynamicObject.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/DontGoTrowBuilding.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/DrivableMotorcycle.h"
#include "game/vehicles/drivers/DummyDriver.h"
#include "game/economy/GameItemAbility.h"
#include "game/economy/PlayerAbilityManager.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/StuffManager.h"
#include "game/foundation/GameFlowSt.h"
#include "game/hero/AnimationController.h"
#include "game/hero/ClimbingSensors.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/Rope.h"

#include "engine/animation/Animator.h"
#include "engine/cloth/Cloth.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/physics/RigidBody.h"
#include "engine/core/GameObject.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

using Game::Enemy::HumanoidStatusNPC;
using Game::World::PseudoDynamicObject;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::DontGoThroughThings;
using Game::Character::CharacterController::DontGoTrowBuilding;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::GlobalComponent::GameFlowSt;
using CPIM = Engine::CrossPlatformInputManager;
using Game::Character::CharacterController::AnimationController;
using AnimState = Game::Character::CharacterController::Enums::AnimState;

namespace {

// A building as its collider's world bounds give it. `half` holds half sizes, so a box centred at
// y 10 with half.y 10 stands from 0 to its `top()` at 20.
struct Building {
    Vector3 centre;
    Vector3 half;
    float top() const { return centre.y + half.y; }
};

// Drives the hero through the virtual stick and buttons and reads the outcome from his body and
// animation controller. IntoRegularPlay comes first in a test: it fills `hero`, `controller` and
// `view`, which the other helpers use unchecked. Time moves only when a helper or test steps the
// world, 0.02 s a step.
class HeroSkillsGamePlay : public GamePlayWorld {
protected:
    // The input manager is static, so a stick or button left pressed by a failed ASSERT, which
    // leaves the test body early, would carry over into the next test. It is released here, before
    // the world goes.
    void TearDown() override {
        for (const char* axis : {"Vertical", "Horizontal"}) CPIM::SetAxis(axis, 0.0f);
        for (const char* button : {"Fly", "Sprint", "ShootRope", "Jump"}) CPIM::SetButtonUp(button);
        GamePlayWorld::TearDown();
    }
    void IntoRegularPlay() {
        // Both flags are set before the city loads, so that whatever reads them during loading
        // already finds 1.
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
        // From here on "stick forward" means forward along `view`, which FlyTo turns towards its
        // goal.
        controller->cameraTransform = view;
    }
    // The physics body's position, which PutHero writes along with the transform, so it is right
    // even before the next step.
    Vector3 At() const { return hero->rigidbody->position(); }
    // Puts the hero (body and drawn transform) at `at`, facing `yaw` degrees.
    void PutHero(const Vector3& at, float yaw = 0.0f) {
        const Engine::Quaternion facing = Engine::Quaternion::Euler(0, yaw, 0);
        // Transform and body are both written: with one left behind, code reading the transform
        // and code reading the body would place him differently until they were synchronised.
        hero->transform()->SetPositionAndRotation(at, facing);
        hero->rigidbody->SetPosition(at);
        hero->rigidbody->SetRotation(facing);
        // Drops the speed of whatever he was doing. A test that wants him moving must set the
        // velocity after this call, as the building test does.
        hero->rigidbody->SetVelocity(Vector3::zero);
        // As a respawn does: the tunnelling guard starts from here, not from where he was.
        if (DontGoThroughThings* guard = hero->dontGoThroughThings.Get()) guard->SetPrevPostion(at + guard->offset);
    }
    // Puts the hero on the ground facing `yaw`, a few metres from `point`, where the rope crosshair's ray passes
    // through it (the camera follows him, so he is moved until it does).
    void StandToShootAt(const Vector3& point, float yaw) {
        const Engine::Quaternion facing = Engine::Quaternion::Euler(0, yaw, 0);
        // Starts 6 m behind the point along his facing: with yaw 0 and a point at z 20 he stands
        // at z 14, at street height whatever the point's own height is.
        PutHero(Vector3(point.x, 0.15f, point.z) - facing * Vector3(0, 0, 6), yaw);
        // Moving him moves the camera, so the miss is measured afresh after a second of following;
        // three rounds bring the remaining error down.
        for (int round = 0; round < 3; ++round) {
            RunFor(1.0);
            const Engine::Ray ray = RopeRay();
            // The next line divides by this component: a level ray would divide by zero, and a
            // rising one would meet the height of a point below the camera behind it.
            ASSERT_LT(ray.direction().y, 0.0f) << "the crosshair looks down onto the street";
            // Distance along the ray to the point's height. From a camera at y 2.5 to a point at y
            // 0.5 with direction y -0.25 it is -2 / -0.25 = 8.
            const float along = (point.y - ray.origin().y) / ray.direction().y;
            const Vector3 miss = ray.origin() + ray.direction() * along - point;
            // Shifts him by the opposite of the miss: if the ray passes 0.4 m to +x of the point,
            // he goes 0.4 m to -x. His height is kept.
            PutHero(At() - Vector3(miss.x, 0, miss.z), yaw);
        }
        // The last round ended with a move too, so the camera gets its second to catch up before
        // the caller shoots.
        RunFor(1.0);
        // An ASSERT leaves only this helper, not the test, which is why callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(controller->animOnGround);
    }
    // Holds the button for two steps so that the press is seen by the stepped code, then lets go.
    // The callers check the rope's state right after, before stepping further.
    void ShootRope() {
        CPIM::SetButtonDown("ShootRope");
        Step(2);
        CPIM::SetButtonUp("ShootRope");
    }
    // The ray of a rope shot now: from the camera through the rope crosshair.
    Engine::Ray RopeRay() const {
        // This local is the camera and hides the fixture's `view`, the flight basis.
        const Engine::Camera* view = Game::Character::CameraManager::Instance()->GetViewCamera();
        const auto* targeting = Game::Weapons::TargetManager::Instance();
        // Without a target manager the ray goes through the middle of the screen, (640, 360) on a
        // 1280 by 720 view.
        const Vector3 aim = targeting ? targeting->RopeAimPosition()
                                      : Vector3(view->pixelWidth() * 0.5f, view->pixelHeight() * 0.5f, 0.0f);
        return view->ScreenPointToRay(aim);
    }

    // The city's buildings between `near` and `far` metres away, nearest first.
    std::vector<Building> Buildings(float nearest, float farthest, float minHeight) const {
        std::vector<Building> found;
        for (Engine::BoxCollider* box : Engine::Object::FindObjectsOfType<Engine::BoxCollider>()) {
            const GameObject* o = box->gameObject();
            // Name and layer must both match, so another box that merely shares one of them is not
            // taken for a building.
            if (o->name() != "Building" || o->layer() != Content::ProjectSettings::Layer("ComplexStaticObject")) continue;
            const Engine::Bounds b = box->bounds();
            // Measured flat, from the hero to the building's centre rather than to its nearest
            // wall, so a wide building may begin well before `nearest`.
            const float d = Vector3(b.center().x - At().x, 0, b.center().z - At().z).magnitude();
            // `minHeight` is compared with the world height of the top, not with the building's
            // own height, so a caller can ask for roofs above the hero. Extents are half sizes:
            // under 4 means narrower than 8 m, too small to land on or climb here.
            if (d < nearest || d > farthest || b.max().y < minHeight || b.extents().x < 4 || b.extents().z < 4) continue;
            found.push_back({b.center(), b.extents()});
        }
        // Unlike the filter, the order uses the distance in space. With the hero at y 0, a centre
        // 30 m off at height 5 (925 squared) comes before one 28 m off at height 20 (1184).
        std::sort(found.begin(), found.end(), [this](const Building& a, const Building& b) {
            return (a.centre - At()).sqrMagnitude() < (b.centre - At()).sqrMagnitude();
        });
        return found;
    }

    // The same press starts flight and ends it, so the caller must know which state he is in. The
    // two steps after the release keep a following toggle a separate press.
    void ToggleFly() {
        CPIM::SetButtonDown("Fly");
        Step(2);
        CPIM::SetButtonUp("Fly");
        Step(2);
    }
    // Flies towards `to` with the stick forward until within `within` metres; false if he never got there.
    bool FlyTo(const Vector3& to, float within, float seconds = 30.0f) {
        CPIM::SetAxis("Vertical", 1.0f);
        // The time limit becomes a number of steps: 30 s / 0.02 s = 1500.
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            const Vector3 to_ = to - At();
            // Checked before steering, so a goal already in reach costs no step and the direction
            // below is not taken from a zero vector. Arriving lets go of the stick but does not
            // zero his velocity.
            if (to_.magnitude() < within) {
                CPIM::SetAxis("Vertical", 0.0f);
                return true;
            }
            // Aimed anew before each step, since he may drift off the line while his speed catches
            // up with the new direction.
            view->SetRotation(Engine::Quaternion::LookRotation(to_.normalized()));
            Step();
        }
        CPIM::SetAxis("Vertical", 0.0f);
        return false;
    }

    // These point into the loaded city and are not owned here. Calling IntoRegularPlay again in
    // the same test replaces them.
    Player* hero = nullptr;
    AnimationController* controller = nullptr;
    Engine::Transform* view = nullptr;
};

}  // namespace

// Looks at the hero as loaded, with no button pressed: the skills must already be on and tied to
// their controls.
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

// His skills come from the ability items in his slots: a fresh profile is given flight, the rope and wall
// climbing; a saved loadout without flight leaves him on foot with the fly button hidden.
TEST_F(HeroSkillsGamePlay, HisSkillsAreTheAbilityItemsInHisSlots) {
    using Game::Character::Superpowers::PlayerAbilityManager;
    IntoRegularPlay();
    ASSERT_NE(PlayerAbilityManager::ActiveAbilities[0].Get(), nullptr);
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities[0]->ID, 401);
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities[1]->ID, 402);
    EXPECT_EQ(PlayerAbilityManager::PasiveAbilities[0]->ID, 405);
    // The saved loadout lists the active abilities in slot order. 405 is missing from it because
    // it sits in a passive slot.
    EXPECT_EQ(Game::Shop::PlayerStoreProfile::CurrentLoadout.ActiveSuperpowers, (std::vector<int>{401, 402, 0}));
    EXPECT_TRUE(controller->flyInputs.front()->activeSelf());

    // The next game: the player had taken flight out of its slot.
    auto* fly = PlayerAbilityManager::ActiveAbilities[0].Get();
    Game::Items::StuffManager::Instance()->UnequipAbility(fly, true);
    // Checked without a step in between: taking the ability out of its slot switches the skill off
    // at once.
    EXPECT_FALSE(controller->useSuperFly);
    // Loads the city a second time while the profile stays, as a new session would. `hero` and
    // `controller` now mean the new ones, and `fly` from the first load is not used again.
    IntoRegularPlay();
    EXPECT_FALSE(controller->useSuperFly) << "not given again: the profile is no longer fresh";
    EXPECT_TRUE(controller->useRope);
    EXPECT_TRUE(controller->enableClimbWalls);
    EXPECT_FALSE(controller->flyInputs.front()->activeSelf());
}

// One continuous journey: each leg starts where the last one ended, so the preconditions are
// ASSERTs and the order of the legs matters.
TEST_F(HeroSkillsGamePlay, HeFliesAcrossTheCityLandsOnARoofClimbsAWallAndRopesToAnother) {
    IntoRegularPlay();
    const auto buildings = Buildings(40.0f, 220.0f, 8.0f);
    // Two are needed: the nearest gives the roof to land on, the second the wall to climb.
    ASSERT_GE(buildings.size(), 2u);

    // Across the city onto the first roof.
    const Building roof = buildings.front();
    ToggleFly();
    ASSERT_TRUE(controller->isSuperFlying);
    // The goal is 4 m above the roof and counts as reached within 1.5 m, so flight ends 2.5 to 5.5
    // m over it and he drops the rest.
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
        // One of the two terms is zero for each direction, which leaves the half width towards
        // that face: with half sizes x 10 and z 6, left gives 10 and back gives 6.
        const float reach = std::fabs(d.x) * wall.half.x + std::fabs(d.z) * wall.half.z;
        // A point 8 m in front of the face and 3 m above the building's foot.
        const Vector3 from = Vector3(wall.centre.x, base + 3.0f, wall.centre.z) + d * (reach + 8.0f);
        Engine::RaycastHit hit;
        // The spot must have 1.5 m free around it, and the ray back to the building must hit
        // something. It reaches 8.5 m, half a metre past where the face should be, so together
        // with the next check a hit counts between 7.5 and 8.5 m.
        if (Engine::Physics::CheckSphere(from, 1.5f) || !Engine::Physics::Raycast(from, -d, hit, 8.5f)) continue;
        if (hit.distance() < 7.5f) continue;  // something stands before the face
        out = from;
        facing = -d;
        break;
    }
    ASSERT_TRUE(out.has_value()) << "no open face";
    // 7.3 of the 8 m towards the face, which leaves 0.7 m to the wall.
    const Vector3 side = *out + facing * 7.3f;
    ToggleFly();
    // Straight up first, then across above both roofs, down into the open street and only then in
    // to the wall, so that no leg cuts through either building.
    ASSERT_TRUE(FlyTo(At() + Vector3(0, 12, 0), 1.5f));
    // `out->y` cancels out, leaving a goal 10 m above the higher roof: with out at 3 and tops at
    // 20 and 30, 37 is added and he flies to 40.
    ASSERT_TRUE(FlyTo(*out + Vector3(0, std::max(wall.top(), roof.top()) + 10.0f - out->y, 0), 2.0f));
    ASSERT_TRUE(FlyTo(*out, 1.0f)) << "at " << At().x << ", " << At().y << ", " << At().z;
    // The tolerance is tight because `side` is just 0.7 m from the face: within 0.4 m he is 0.3 to
    // 1.1 m away from it.
    ASSERT_TRUE(FlyTo(side, 0.4f)) << "at " << At().x << ", " << At().y << ", " << At().z;
    // FlyTo steers the flight basis, not his body, so he is turned to the wall explicitly before
    // he lets go of flight.
    hero->rigidbody->SetRotation(Engine::Quaternion::LookRotation(facing));
    ToggleFly();
    bool climbed = false;
    float highest = At().y;
    // At most 3000 steps, a minute of climbing. It stops 0.2 m short of the top, and the two
    // seconds after it let him get over the edge.
    for (int i = 0; i < 60 * 50 && At().y < wall.top() - 0.2f; ++i) {
        Step();
        // Remembered across the loop, because by its end he may already have left the climbing
        // state.
        climbed = climbed || controller->CurAnimState() == AnimState::WallClimb;
        highest = std::max(highest, At().y);
    }
    EXPECT_TRUE(climbed);
    RunFor(2.0);
    EXPECT_NEAR(At().y, wall.top(), 0.6f) << "over the top onto its roof (highest " << highest << ")";

    // Across to another building on the rope: facing it, the camera behind him, and the shot.
    // The nearest building within the rope's reach that stands taller than this one.
    std::optional<Building> taller;
    // Asks for tops at least 4 m above where he stands now, so the shot meets a wall and not a
    // roof below him.
    for (const Building& b : Buildings(15.0f, 80.0f, At().y + 4.0f)) {
        // Leaves out the building he stands on, which can pass the distance filter when he is near
        // the edge of a wide roof.
        if ((b.centre - wall.centre).magnitude() > 1.0f) {
            taller = b;
            break;
        }
    }
    ASSERT_TRUE(taller.has_value()) << "no taller building near " << At().x << ", " << At().z;
    const Building other = *taller;
    const Vector3 flat(other.centre.x - At().x, 0, other.centre.z - At().z);
    // The height difference is left out so that he turns without tilting.
    hero->rigidbody->SetRotation(Engine::Quaternion::LookRotation(flat.normalized()));
    auto* cameras = Game::Character::CameraManager::Instance();
    cameras->GetCurrentCameraMode()->Reset();
    RunFor(1.0);
    CPIM::SetButtonDown("ShootRope");
    Step(2);
    CPIM::SetButtonUp("ShootRope");
    bool flew = false;
    // Runs until the rope is done, 8 s at the longest. The first five steps run regardless, so a
    // rope not yet marked active does not end the loop too early.
    for (int i = 0; i < 400 && (controller->ropeIsActive || i < 5); ++i) {
        Step();
        flew = flew || controller->ropeState == Game::Character::CharacterController::Enums::RopeShootState::Flying;
    }
    EXPECT_TRUE(flew) << "the rope caught the other building";
    // Compared on the flat, so being hauled upwards does not count: he must be more than 5 m
    // nearer.
    EXPECT_LT(Vector3(other.centre.x - At().x, 0, other.centre.z - At().z).magnitude(), flat.magnitude() - 5.0f);
}

TEST_F(HeroSkillsGamePlay, AGlideDrawnOverTheCity) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    IntoRegularPlay();
    ToggleFly();
    ASSERT_TRUE(FlyTo(At() + Vector3(0, 45, 0), 1.0f));
    ToggleFly();
    // Ending flight high up leaves him falling, and the glide begins by itself during the fall;
    // 200 steps allow it 4 s.
    for (int i = 0; i < 200 && !controller->gliding; ++i) Step();
    ASSERT_TRUE(controller->gliding);
    RunFor(0.6);
    std::string path;
    const auto image = DrawnFrames::Capture("gameplay_glide.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    // Capturing steps the world as well, so this confirms that he was still gliding once the
    // picture was taken.
    EXPECT_TRUE(controller->gliding) << path;
    auto* cameras = Game::Character::CameraManager::Instance();
    EXPECT_EQ(cameras->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::Fly);
}

TEST_F(HeroSkillsGamePlay, TheRopePullsAPropOfTheCityYardTowardsHim) {
    IntoRegularPlay();
    GameObject* yard = GameObject::Find("DraggableProps");
    ASSERT_NE(yard, nullptr);
    // One bit per layer: an object on layer 9 can be dragged if the bit 1 << 9 = 512 is set.
    const int drag = controller->dragLayerMask;
    int draggable = 0;
    for (Engine::Transform* t : yard->transform()->children()) {
        SCOPED_TRACE(t->name());
        EXPECT_TRUE(drag & (1 << t->gameObject()->layer())) << "on a layer the rope drags";
        EXPECT_NE(t->gameObject()->GetComponent<Engine::RigidBody>(), nullptr);
        ++draggable;
    }
    EXPECT_GE(draggable, 6);

    // A crate straight ahead, with the camera's crosshair on it: the hero steps back along the shot's line
    // until its ray passes through the crate.
    GameObject* crate = nullptr;
    for (Engine::Transform* t : yard->transform()->children())
        if (t->name() == "Crate") crate = t->gameObject();
    ASSERT_NE(crate, nullptr);
    auto* crateBody = crate->GetComponent<Engine::RigidBody>();
    // Where the crate rests before the pull; the height it reaches is measured from here at the
    // end.
    const Vector3 prop = crateBody->position();
    ASSERT_NO_FATAL_FAILURE(StandToShootAt(prop, 0.0f));
    const float before = Vector3::Distance(crateBody->position(), At());
    ShootRope();
    ASSERT_EQ(controller->ropeState, Game::Character::CharacterController::Enums::RopeShootState::DragStarting);
    ASSERT_NE(controller->target.collider(), nullptr);
    EXPECT_EQ(controller->target.collider()->gameObject(), crate);
    RunFor(0.6);
    EXPECT_FALSE(controller->ropeIsActive);
    const Vector3 pull = crateBody->velocity();
    const Vector3 towards = (At() - crateBody->position());
    // The crate's flat speed in his direction: a velocity of (3, 5, -4) with him straight towards
    // -z counts as 4. The upward part is checked on its own below.
    EXPECT_GT(Vector3::Dot(Vector3(pull.x, 0, pull.z), Vector3(towards.x, 0, towards.z).normalized()), 3.0f);
    EXPECT_GT(pull.y, 1.0f) << "and up";
    float highest = crateBody->position().y;
    // Follows the crate for a second and keeps its highest point, as it may be falling again by
    // the end.
    for (int i = 0; i < 50; ++i) {
        Step();
        highest = std::max(highest, crateBody->position().y);
    }
    EXPECT_GT(highest, prop.y + 2.0f) << "it flew";
    EXPECT_GT(before, 1.0f);
}

TEST_F(HeroSkillsGamePlay, BarriersTheStallCarsAndDriversAreRopeTargetsToo) {
    IntoRegularPlay();
    const int drag = controller->dragLayerMask;
    GameObject* yard = GameObject::Find("DraggableProps");
    ASSERT_NE(yard, nullptr);
    int barriers = 0, stalls = 0;
    for (Engine::Transform* t : yard->transform()->children()) {
        if (t->name() == "RoadBarrier") {
            ++barriers;
            EXPECT_NE(t->gameObject()->GetComponent<PseudoDynamicObject>(), nullptr);
            EXPECT_TRUE(t->gameObject()->GetComponent<Engine::RigidBody>()->isKinematic()) << "standing until pulled";
        }
        if (t->name() == "MarketStall") {
            ++stalls;
            EXPECT_EQ(t->gameObject()->layer(), Content::ProjectSettings::Layer("BigBreakables"));
        }
    }
    EXPECT_GT(barriers, 0);
    EXPECT_GT(stalls, 0);
    // A shot at a car finds its body's car (its brakes let go); at a driver, the driver's NPC status.
    for (const auto& row : Content::Vehicles::CarTemplates::Cars()) {
        // The templates themselves are examined, so no car has to be spawned.
        const GameObject* car = Engine::Templates::Get(Content::Vehicles::CarTemplates::TemplateName(row));
        ASSERT_NE(car, nullptr);
        SCOPED_TRACE(car->name());
        int caught = 0;
        for (Engine::Collider* collider : car->GetComponentsInChildren<Engine::Collider>(true)) {
            // Colliders the rope would not drag are skipped; the rest must lead up to a body that
            // has the car component on the same object.
            if (collider->isTrigger() || !(drag & (1 << collider->gameObject()->layer()))) continue;
            const Engine::RigidBody* body = collider->GetComponentInParent<Engine::RigidBody>(true);
            ASSERT_NE(body, nullptr) << collider->gameObject()->name();
            EXPECT_NE(body->GetComponent<Game::Vehicle::DrivableCar>(), nullptr) << collider->gameObject()->name();
            ++caught;
        }
        // Without this count a car whose colliders were all skipped would pass the loop unchecked.
        EXPECT_GT(caught, 0) << "a rope can catch the car";
    }
    const GameObject* driver = Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriverNpc);
    ASSERT_NE(driver, nullptr);
    // Layer, collider and NPC status are all looked for on the template's root object, not on its
    // children.
    EXPECT_TRUE(drag & (1 << driver->layer()));
    EXPECT_NE(driver->GetComponent<Engine::Collider>(), nullptr);
    EXPECT_NE(driver->GetComponent<HumanoidStatusNPC>(), nullptr) << "the ragdoll pull of an NPC";
}

TEST_F(HeroSkillsGamePlay, AHeroWhoGetsIntoABuildingIsPutBackOnTheGroundOutside) {
    IntoRegularPlay();
    GameObject* volumes = GameObject::Find("BuildingVolumes");
    ASSERT_NE(volumes, nullptr);
    // The city's buildings, to tell inside from out.
    std::vector<Engine::Bounds> buildings;
    for (Engine::BoxCollider* box : Engine::Object::FindObjectsOfType<Engine::BoxCollider>()) {
        if (box->gameObject()->name() == "Building" && !box->isTrigger()) buildings.push_back(box->bounds());
    }
    ASSERT_FALSE(buildings.empty());
    auto inside = [&buildings](const Vector3& p) {
        return std::any_of(buildings.begin(), buildings.end(), [&p](const Engine::Bounds& b) {
            // There is no lower bound on the height, so a point beneath a building counts as
            // inside too.
            return p.x > b.min().x && p.x < b.max().x && p.z > b.min().z && p.z < b.max().z && p.y < b.max().y;
        });
    };
    // The volumes of the five nearest tall buildings: he is pushed in through a wall, 3 m up.
    std::vector<Engine::Bounds> tall;
    for (Engine::Transform* t : volumes->transform()->children()) {
        ASSERT_NE(t->gameObject()->GetComponent<DontGoTrowBuilding>(), nullptr);
        const Engine::Bounds b = t->gameObject()->GetComponent<Engine::BoxCollider>()->bounds();
        if (b.size().y > 15.0f) tall.push_back(b);
    }
    std::sort(tall.begin(), tall.end(), [this](const Engine::Bounds& a, const Engine::Bounds& b) {
        return (a.center() - At()).sqrMagnitude() < (b.center() - At()).sqrMagnitude();
    });
    ASSERT_GE(tall.size(), 5u);
    const int terrain = Content::ProjectSettings::Layer("Terrain");
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const Engine::Bounds& volume = tall[i];
        // 0.3 m behind the volume's -x face, 3 m above its bottom and halfway along the wall.
        const Vector3 in(volume.min().x + 0.3f, volume.min().y + 3.0f, volume.center().z);
        PutHero(in);
        // Set after PutHero, which zeroes the velocity. It points to +x, deeper into the building.
        hero->rigidbody->SetVelocity({6, 0, 0});
        std::optional<Vector3> out;
        // Ten steps are 0.2 s, in which 6 m/s carries him 1.2 m. A shift of more than 3 m
        // therefore means he was put elsewhere, and the spot is noted at once, before he falls.
        for (int s = 0; s < 10 && !out; ++s) {
            Step();
            if ((At() - in).magnitude() > 3.0f) out = At();
        }
        ASSERT_TRUE(out.has_value()) << "still inside";
        EXPECT_FALSE(inside(*out)) << "at " << out->x << ", " << out->y << ", " << out->z;
        Engine::RaycastHit ground;
        // Starts half a metre above the spot so that the ray does not begin in the ground, and
        // looks 5 m down for what he was put over.
        ASSERT_TRUE(Engine::Physics::Raycast(*out + Vector3(0, 0.5f, 0), Vector3::down, ground, 5.0f));
        EXPECT_EQ(ground.collider()->gameObject()->layer(), terrain) << ground.collider()->gameObject()->name();
        EXPECT_NEAR(out->y - ground.point().y, 1.0f, 0.25f) << "1 above the ground he was put on";
        RunFor(1.5);
        EXPECT_TRUE(controller->animOnGround);
        EXPECT_FALSE(inside(At()));
    }
}

TEST_F(HeroSkillsGamePlay, StandingStillHePlaysAnIdleVariantAndWalkingEndsIt) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(960, 720));
    IntoRegularPlay();
    Engine::Animator* animator = hero->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const int layer = animator->GetLayerIndex("IdleVariants");
    ASSERT_GE(layer, 0);
    // In the order of the animator's "IdleIndex", which picks from this list further down: 0 is
    // the first name, 2 the last.
    const char* const variants[] = {"IdleLookAround", "IdleStretch", "IdleHeroPose"};
    auto playing = [&]() -> const char* {
        const auto state = animator->GetCurrentAnimatorStateInfo(layer);
        for (const char* v : variants)
            if (state.IsName(v)) return v;
        return nullptr;
    };
    // He rests 2 to 4 rounds of 1.5 s, then a variant plays.
    const char* seen = nullptr;
    int frames = 0;
    // The longest rest is 4 * 1.5 = 6 s; 7 * 50 steps give it one second to spare.
    for (; frames < 7 * 50 && !seen; ++frames) {
        Step();
        seen = playing();
    }
    ASSERT_NE(seen, nullptr) << "no variant after 7 s at rest";
    // The shortest rest is 2 * 1.5 = 3 s or 150 steps, with 5 steps of slack.
    EXPECT_GE(frames, 3 * 50 - 5) << "not before the shortest rest";
    const int index = animator->GetInteger("IdleIndex");
    // The clamp keeps an unexpected index from reading outside the list; the comparison is by
    // text, not by pointer.
    EXPECT_STREQ(seen, variants[std::clamp(index, 0, 2)]);
    RunFor(1.0);
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("gameplay_idle_variant.png", [this] { Step(); }, &path).has_value());
    // Walking off ends it at once, and no variant starts while he walks.
    CPIM::SetAxis("Vertical", 1.0f);
    // 15 steps, 0.3 s, for the walk to begin and the variant to give way.
    Step(15);
    EXPECT_EQ(playing(), nullptr);
    // Six seconds, as long as the longest rest, so a rest timer that kept running while he walks
    // would show itself.
    for (int i = 0; i < 6 * 50; ++i) {
        Step();
        ASSERT_EQ(playing(), nullptr) << "while walking, " << i;
    }
    CPIM::SetAxis("Vertical", 0.0f);
}

TEST_F(HeroSkillsGamePlay, RopingAMotorcycleThrowsItsRiderOffAndPullsItOver) {
    IntoRegularPlay();
    GameObject* row = GameObject::Find("ParkedTwoWheelers");
    ASSERT_NE(row, nullptr);
    auto* parked = row->GetComponent<Content::Vehicles::ParkedCars>();
    ASSERT_FALSE(parked->spawned.empty());
    auto* moto = parked->spawned[0]->GetComponent<Game::Vehicle::DrivableMotorcycle>();
    ASSERT_NE(moto, nullptr);
    auto* rider = Game::GlobalComponent::PoolManager::Instance().GetFromPool<Game::Vehicle::DummyDriver>(
        Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriver));
    ASSERT_NE(rider, nullptr);
    rider->InitDriver(moto);
    // The link is checked from both ends, rider to motorcycle and back, so that the fall below
    // starts from a properly seated rider.
    ASSERT_TRUE(rider->driverOnVehicle);
    ASSERT_EQ(moto->DummyDriver.Get(), rider);
    Engine::RigidBody* body = moto->MainRigidbody();
    // Has to hold first, or finding no constraints after the pull would prove nothing.
    ASSERT_NE(body->constraints(), Engine::RigidbodyConstraints::None) << "held upright while parked";

    // From the pavement beside it, across its seat.
    const Vector3 seat = body->position() + Vector3(0, 0.6f, 0);
    // At yaw 180 his forward is -z, so he starts 6 m to the +z side of the seat.
    ASSERT_NO_FATAL_FAILURE(StandToShootAt(seat, 180.0f));
    ShootRope();
    ASSERT_EQ(controller->ropeState, Game::Character::CharacterController::Enums::RopeShootState::DragStarting);
    ASSERT_NE(controller->target.transform(), nullptr);
    // The rope may hold a child of the motorcycle, so the owner is searched for upwards from what
    // was hit.
    EXPECT_EQ(controller->target.transform()->GetComponentInParent<Game::Vehicle::DrivableMotorcycle>(), moto);
    RunFor(0.6);
    EXPECT_FALSE(rider->driverOnVehicle) << "the rider fell off";
    EXPECT_EQ(body->constraints(), Engine::RigidbodyConstraints::None);
    const Vector3 towards = At() - body->position();
    EXPECT_GT(Vector3::Dot(body->velocity(), Vector3(towards.x, 0, towards.z).normalized()), 1.0f) << "pulled towards him";
}

TEST_F(HeroSkillsGamePlay, RopingAPolicemanTurnsHimOnTheHeroAndPullsHimOverAsARagdoll) {
    IntoRegularPlay();
    const Vector3 start = At();
    // West of the prop yard, on open plaza.
    const Vector3 spot = start + Vector3(8.0f, 0.0f, 21.0f);
    // Taken from the pool slightly above the ground; the half second of steps further down lets
    // him settle.
    auto* npc = Game::GlobalComponent::PoolManager::Instance().GetFromPool<Game::Enemy::BaseNPC>(
        Engine::Templates::Get(Content::Vehicles::DriverTemplates::kDriverNpc), spot + Vector3(0, 0.2f, 0));
    ASSERT_NE(npc, nullptr);
    auto* status = npc->GetComponent<HumanoidStatusNPC>();
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(status->Ragdollable);
    RunFor(0.5);
    // Aims 1.2 m above his position as it is now, after settling, not at the spot he was asked
    // for.
    ASSERT_NO_FATAL_FAILURE(StandToShootAt(npc->transform()->position() + Vector3(0, 1.2f, 0), 90.0f));
    ShootRope();
    ASSERT_EQ(controller->ropeState, Game::Character::CharacterController::Enums::RopeShootState::DragStarting);
    ASSERT_NE(controller->target.transform(), nullptr);
    ASSERT_EQ(controller->target.transform()->gameObject(), npc->gameObject());
    RunFor(0.6);
    EXPECT_EQ(npc->CurrentControllerType(), Game::Enemy::BaseNPC::NPCControllerType::Smart);
    // The current controller is handed out as a base type; the cast gives null for another kind,
    // which the ASSERT below catches before his targets are read.
    auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->CurrentController());
    ASSERT_NE(smart, nullptr);
    EXPECT_TRUE(std::any_of(smart->targetInSightSensor.begin(), smart->targetInSightSensor.end(),
                            [this](const Engine::Ref<HitEntity>& t) { return t.Get() == hero; }))
        << "the hero is his target";
    EXPECT_TRUE(smart->changeOnDummy);
    // Tested through the hierarchy, so it also holds if a parent of his was switched off instead
    // of himself.
    EXPECT_FALSE(npc->gameObject()->activeInHierarchy()) << "his ragdoll took his place";
}
