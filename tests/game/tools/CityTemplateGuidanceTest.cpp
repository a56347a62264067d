// The city template's guidance and displays: the route line, the tapped pin, the growing sign, the patch switch,
// the coins display, the death pose and the frame-rate text; the manager's readers do nothing without it.
#include "game/tools/citytemplate/CameraDistIcon.h"
#include "game/tools/citytemplate/CityPachController.h"
#include "game/tools/citytemplate/DeadPlayerAnimator.h"
#include "game/tools/citytemplate/FPSDisplay.h"
#include "game/tools/citytemplate/GuidanceIcon.h"
#include "game/tools/citytemplate/PathGuider.h"
#include "game/tools/citytemplate/PlayerEarning.h"

#include "game/city/world/ZudoroController.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulation.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using Game::World::ZudoroController;

namespace {

// Gives the tests a player and a ZudoroController on request, so a component can first be run
// without the manager and then with it. WithManager creates both, and the components measure their
// distances from that player. The tests move the player or the object, let steps or simulated time
// pass, and read the result from the object's active state, size, position or text. Tests that
// need no manager use TestWorld directly.
class GuidanceWorld : public Engine::Testing::TestWorld {
protected:
    ZudoroController* WithManager(const Vector3& playerAt = Vector3::zero) {
        player = CreateObject("Player");
        player->transform()->SetPosition(playerAt);
        auto* manager = CreateWith<ZudoroController>("Manager");
        // The player is set before the step, because the manager's start runs in it.
        manager->player = player->transform();
        Step();
        Engine::Log::SetEnabled(true);  // the manager's start switches the log off
        return manager;
    }
    // Null until WithManager has been called.
    GameObject* player = nullptr;
};

// Looks straight down on flat ground: the camera is 20 m up, pitched by 90 degrees, over a box
// whose top lies at y = 0 (-0.5 plus half its height of 1). A touch in the middle of the screen
// therefore hits the ground at the origin.
class GuidanceIconTest : public GuidanceWorld {
protected:
    void SetUp() override {
        GuidanceWorld::SetUp();
        GameObject* ground = CreateObject("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<Engine::BoxCollider>()->SetSize({400, 1, 400});
        GameObject* cameraObject = CreateObject("Camera");
        cameraObject->transform()->SetPosition({0, 20, 0});
        cameraObject->transform()->SetRotation(Engine::Quaternion::Euler(90, 0, 0));
        camera = cameraObject->AddComponent<Engine::Camera>();
        pin = CreateObject("Pin");
        pin->SetActive(false);
        indicator = CreateObject("Indicator");
        GameObject* holder = CreateObject("Guidance");
        // The component is added to an inactive object, so that it is enabled only once its
        // camera, indicator and pin are set.
        holder->SetActive(false);
        guidance = holder->AddComponent<Game::Tools::GuidanceIcon>();
        guidance->cam = camera;
        guidance->indicator = indicator;
        guidance->LocationIcon = pin->transform();
        holder->SetActive(true);
        Step();
    }
    Vector2 Centre() const { return Vector2(camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f); }
    // Down, move and up each get a step of their own, so the component sees them one after the
    // other. Equal points make a tap.
    void Touch(const Vector2& from, const Vector2& to) {
        Engine::InputSimulation::TouchDown(1, from);
        Step();
        Engine::InputSimulation::TouchMove(1, to);
        Step();
        Engine::InputSimulation::TouchUp(1);
        Step();
    }
    Engine::Camera* camera = nullptr;
    GameObject* pin = nullptr;
    GameObject* indicator = nullptr;
    Game::Tools::GuidanceIcon* guidance = nullptr;
};

TEST_F(GuidanceIconTest, ATapMovesThePinThereShownOnlyBeyondThirtyMetresAndADragPlacesNone) {
    // The indicator was created active; enabling the guidance has hidden it.
    EXPECT_FALSE(indicator->activeSelf());
    {
        Engine::Testing::LogCapture log;
        // Without a manager there is no player to measure from, so the tap logs one message and
        // leaves the pin hidden.
        Touch(Centre(), Centre());
        EXPECT_EQ(log.Count("no city template manager"), 1);
        EXPECT_FALSE(pin->activeSelf());
    }
    WithManager({100, 0, 0});
    // Each case starts with the pin hidden at (9, 9, 9).
    const struct {
        // The move is in pixels: {3, 4} is 5 long and still a tap, {6, 0} is already a drag.
        Vector2 move;
        bool playerNear;
        bool shown;
        Vector3 at;
    } cases[] = {{{3, 4}, false, true, {0, 0, 0}},    // 5 px: still a tap, beyond 30 m: shown
                 {{6, 0}, false, false, {9, 9, 9}},   // a drag: no pin
                 {{0, 0}, true, false, {0, 0, 0}}};   // within 30 m: moved there, hidden
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.x);
        // Hiding the pin and moving it to (9, 9, 9) lets a pin that was never moved be told from
        // one moved to the origin but kept hidden.
        pin->SetActive(false);
        pin->transform()->SetPosition({9, 9, 9});
        player->transform()->SetPosition(c.playerNear ? Vector3(10, 0, 0) : Vector3(100, 0, 0));
        Touch(Centre(), Centre() + c.move);
        EXPECT_EQ(pin->activeSelf(), c.shown);
        // Half a metre of tolerance covers the few pixels by which a tap may be off the centre.
        EXPECT_NEAR((pin->transform()->position() - c.at).magnitude(), 0.0f, 0.5f);
    }
    pin->SetActive(true);
    // Disabling does the opposite of enabling: the indicator comes back.
    guidance->SetEnabled(false);
    EXPECT_TRUE(indicator->activeSelf());
}

using CameraDistIconTest = GuidanceWorld;

TEST_F(CameraDistIconTest, TheSignFacesThePlayerAndGrowsWithHisDistanceWithinItsLimits) {
    auto texture = std::make_shared<Engine::Texture2D>(32, 32);
    auto* sprite = CreateWith<Engine::SpriteRenderer>("Sign");
    sprite->SetSprite(Engine::Sprite::Create(texture));
    auto* sign = sprite->gameObject()->AddComponent<Game::Tools::CameraDistIcon>();
    sign->sp = sprite;
    // Without a manager the size stays as it was, however many steps run.
    Step(12);
    EXPECT_EQ(sprite->size(), Vector2(0, 0));  // no manager: untouched
    WithManager();
    // The height follows the distance between the limits 3 and 10: 90 m would give more and stops
    // at 10, 6 m would give less and stops at 3, and 30 m lies between them with 5. The width
    // stays at 2.5.
    const struct {
        float distance, height;
    } cases[] = {{90, 10}, {6, 3}, {30, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        sprite->transform()->SetPosition({0, 0, c.distance});
        Step(10);
        EXPECT_FLOAT_EQ(sign->dist, c.height);
        EXPECT_EQ(sprite->size(), Vector2(2.5f, c.height));
        // The player is at the origin and the sign on the positive z axis, so facing him means
        // looking along negative z.
        EXPECT_LT(sprite->transform()->forward().z, -0.99f);
    }
}

using PathGuiderTest = GuidanceWorld;

TEST_F(PathGuiderTest, TheLineStartsAtTheGuideAndFollowsItEveryHalfSecond) {
    Engine::NavigationSystem::Get().world().SetBuildThreads(1);
    GameObject* floor = CreateObject("Floor");
    floor->transform()->SetPosition({0, -0.5f, 0});
    floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
    GameObject* wall = CreateObject("Wall");
    // The wall spans x from -10 to 10 on a floor that reaches from -20 to 20. The straight way to
    // z = 12 is blocked, but there is room to pass at either end, so the route needs at least one
    // corner between start and goal.
    wall->transform()->SetPosition({0, 1, 5});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({20, 2, 1});
    // The mesh is built from the colliders that exist at this moment, so floor and wall come
    // first.
    Engine::NavMesh::UpdateNavMesh();
    auto* line = CreateWith<Engine::LineRenderer>("Guide");
    auto* guide = line->gameObject()->AddComponent<Game::Tools::PathGuider>();
    guide->myLineRenderer = line;
    // Kept for comparison: SetPath only takes the goal and sets pathStart, and the line keeps its
    // old point count until the next refresh.
    const int unrouted = line->positionCount();
    guide->SetPath({0, 0, 12});
    EXPECT_TRUE(guide->pathStart);
    EXPECT_EQ(line->positionCount(), unrouted);  // drawn only by the refresh
    // Just over the half second between two refreshes, so one has taken place.
    RunFor(0.52);
    ASSERT_GE(line->positionCount(), 3);  // around the wall
    EXPECT_EQ(line->GetPosition(0), Vector3::zero);
    EXPECT_NEAR((line->GetPosition(line->positionCount() - 1) - Vector3(0, 0, 12)).magnitude(), 0.0f, 0.5f);
    // Only the guide moves and SetPath is not called again; the next refresh has to route anew
    // from its current position.
    line->transform()->SetPosition({1, 0, 1});
    RunFor(0.5);
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 0, 1));
}

using CityPachControllerTest = GuidanceWorld;

TEST_F(CityPachControllerTest, APatchIsActiveExactlyWhileThePlayerIsWithinItsDistance) {
    auto* patches = CreateWith<Game::Tools::CityPachController>("Patches");
    GameObject* near = CreateObject("Near");
    near->transform()->SetPosition({0, 0, 40});
    GameObject* far = CreateObject("Far");
    far->transform()->SetPosition({0, 0, 400});
    patches->patches = {near->transform(), far->transform()};
    // Entry i is the distance for patches[i], so the two lists need the same length and order.
    // With the player at the origin, 40 is within 100 and 400 is not.
    patches->distance = {100, 100};
    // Called directly without a manager: the far patch would be switched off if a player were
    // known.
    patches->UpdatePatches();
    EXPECT_TRUE(far->activeSelf());  // no manager: unchanged
    WithManager();
    // The routine is started by hand and given 1.1 s to make its check.
    patches->StartRoutine(patches->PatchRoutine());
    RunFor(1.1);
    EXPECT_TRUE(near->activeSelf());
    EXPECT_FALSE(far->activeSelf());
}

using PlayerEarningTest = Engine::Testing::TestWorld;

TEST_F(PlayerEarningTest, AFreshDeviceGetsAThousandCoinsOnceAndAKnownCountStays) {
    // A stored 0 is a known count and stays 0; only a missing key brings the 1000 coins.
    const struct {
        int stored;  // -1: no key
        int shown;
    } cases[] = {{-1, 1000}, {250, 250}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case starts from an empty store, or the coins of the case before would count as
        // known.
        Engine::Prefs::DeleteAll();
        if (c.stored >= 0) Engine::Prefs::SetInt("coins", c.stored);
        GameObject* label = Engine::UI::DefaultControls::CreateText(Engine::UI::DefaultControls::StandardResources());
        GameObject* holder = CreateObject("Earning");
        // The label has to be set before the object is activated, because activation reads the
        // coins and writes the text at once, with no step in between.
        holder->SetActive(false);
        auto* earning = holder->AddComponent<Game::Tools::PlayerEarning>();
        earning->playerEarning = label->GetComponent<Engine::UI::Text>();
        holder->SetActive(true);
        // Each pass creates another object, and the one activated last has to be the instance.
        EXPECT_EQ(Game::Tools::PlayerEarning::Instance.Get(), earning);
        // The fallback -7 matches no case, so the check also proves that the count was written to
        // the store and not just shown.
        EXPECT_EQ(Engine::Prefs::GetInt("coins", -7), c.shown);
        EXPECT_EQ(earning->playerEarning->text(), "$" + std::to_string(c.shown));
    }
}

using DeadPlayerAnimatorTest = GuidanceWorld;

TEST_F(DeadPlayerAnimatorTest, ShowingThePoseMarksThePlayerDeadAndPicksOneOfThreeDieValues) {
    GameObject* body = CreateObject("Body");
    // Kept inactive until the animator is set, because the pose is shown when the object is
    // activated.
    body->SetActive(false);
    auto* animator = body->AddComponent<Engine::Animator>();
    auto* pose = body->AddComponent<Game::Tools::DeadPlayerAnimator>();
    pose->anim = animator;
    {
        Engine::Testing::LogCapture log;
        body->SetActive(true);
        EXPECT_EQ(log.Count("no city template manager"), 1);
    }
    ZudoroController* manager = WithManager();
    // Switching off and on again shows the pose a second time, now with a manager whose player can
    // be marked dead.
    body->SetActive(false);
    body->SetActive(true);
    EXPECT_FALSE(manager->isPlayerAlive);
    // The value is picked from three, so the test accepts any of them rather than one fixed
    // result.
    const float die = animator->GetFloat("Die");
    EXPECT_TRUE(die == 0.0f || die == 0.5f || die == 1.0f) << die;
}

// ResolutionText is static and works from its arguments alone, so no scene is needed.
TEST(FPSDisplayTest, TheResolutionIsInTheEnginesTextForm) {
    EXPECT_EQ(Game::Tools::FPSDisplay::ResolutionText(1280, 720, 60), "1280 x 720 @ 60Hz");
}

using FPSDisplayWorld = Engine::Testing::TestWorld;

TEST_F(FPSDisplayWorld, TheTextHoldsTheResolutionAndTheRunsAverageFrameRate) {
    GameObject* label = Engine::UI::DefaultControls::CreateText(Engine::UI::DefaultControls::StandardResources());
    auto* display = CreateWith<Game::Tools::FPSDisplay>("FPS");
    display->display_Text = label->GetComponent<Engine::UI::Text>();
    Step(3);
    const std::string& text = display->display_Text->text();
    const auto breakAt = text.find('\n');
    // Has to stop the test here: without a line break, npos + 1 wraps to 0 and the last check
    // would compare the whole text.
    ASSERT_NE(breakAt, std::string::npos);
    EXPECT_NE(text.find(" x "), std::string::npos);
    // The rate depends on the run, so the text is compared with the display's own field instead of
    // a fixed number.
    EXPECT_EQ(text.substr(breakAt + 1), std::to_string(display->avgFrameRate) + " FPS");
}

}  // namespace
