// The hero in "GamePlay": the flow from a fresh install through the stand-in cutscene and tutorial into
// regular play, the virtual axes walking, sprinting and jumping him with the camera behind him, a drawn frame
// of him (gameplay_hero.png is kept in the test's working directory), and his set-up choosing the control
// panels' transformation and get-out buttons.
#include "content/ProjectSettings.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Config.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/camera/InputManager.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/GameFlowSt.h"
#include "game/foundation/gpStarter.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/PlayerSetuper.h"
#include "game/hero/PlayerSetuperHelper.h"

#include "tests/content/DrawnFrames.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::ControlsPanelManager;
using Game::Character::ControlsType;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::PlayerSetuper;
using Game::Character::CharacterController::PlayerSetuperHelper;
using Game::GlobalComponent::GameFlowManagerExp;
using Game::GlobalComponent::GameFlowSt;
using Game::GlobalComponent::gpStarter;
using CPIM = Engine::CrossPlatformInputManager;
using Game::Character::CharacterController::AnimationController;

namespace {

// Drives the hero in the loaded city through the virtual input. The three pointers are null until
// Load fills them, so a test calls Load for the fresh-install start, or IntoRegularPlay, which
// calls Load itself, before it uses At or CameraSet.
class HeroGamePlay : public GamePlayWorld {
protected:
    // The axes are static and outlive the scene, so a value left at 1 would walk the hero in the
    // next test. Buttons are not reset here: a test that presses one releases it itself.
    void TearDown() override {
        CPIM::SetAxis("Vertical", 0.0f);
        CPIM::SetAxis("Horizontal", 0.0f);
        GamePlayWorld::TearDown();
    }
    // Takes the hero from the player manager, then the controller from the hero, checking each
    // before the next one is read through it.
    void Load() {
        LoadCity();
        auto* players = Game::Character::CharacterController::PlayerManager::Instance();
        ASSERT_NE(players, nullptr);
        hero = players->Player.Get();
        ASSERT_NE(hero, nullptr);
        controller = hero->animController.Get();
        ASSERT_NE(controller, nullptr);
        cameras = Game::Character::CameraManager::Instance();
        ASSERT_NE(cameras, nullptr);
    }
    // Past the stand-in cutscene and tutorial, facing a direction clear for 30 m (benches stand around the
    // start) with the camera placed behind him again.
    void IntoRegularPlay() {
        // Both flags are set before the scene loads, so the flow starts with the intro and the
        // tutorial already counted as done.
        GameFlowSt::setICutscene(1);
        GameFlowSt::setTutorial(1);
        Load();
        // Lets him settle on the ground first, as the casts below start from his position.
        RunFor(0.5);
        // The mask has every layer's bit set except Character, so the spheres, which start inside
        // his own body, do not report him as the obstacle.
        const int others = ~(1 << Content::ProjectSettings::Layer("Character"));
        // Kept as the direction if none of the sixteen turns out to be clear.
        Vector3 clear = Vector3::right;
        for (int i = 0; i < 16; ++i) {
            // Sixteen steps of 22.5 degrees make a full circle. Step 0 gives (0, 0, 1) and step 4,
            // at 90 degrees, gives (1, 0, 0); the first clear direction wins.
            const float a = static_cast<float>(i) * 22.5f * Engine::Mathf::Deg2Rad;
            const Vector3 d(std::sin(a), 0, std::cos(a));
            Engine::RaycastHit hit;
            // Two spheres of radius 0.45 sweep the height of his body: the one at 0.6 covers 0.15
            // to 1.05 m and the one at 1.4 covers 0.95 to 1.85 m. The lower one stays 0.15 m above
            // his feet, so flat ground does not count as a hit. Both have to be free for 30 m.
            if (!Engine::Physics::SphereCast(At() + Vector3::up * 0.6f, 0.45f, d, hit, 30.0f, others) &&
                !Engine::Physics::SphereCast(At() + Vector3::up * 1.4f, 0.45f, d, hit, 30.0f, others)) {
                clear = d;
                break;
            }
        }
        // He is turned before the camera is reset, so the reset works from his new heading; the
        // time that follows lets both come to rest before a test measures anything.
        hero->transform()->SetRotation(Engine::Quaternion::LookRotation(clear));
        cameras->ResetCameraMode();
        cameras->GetCurrentCameraMode()->Reset();
        RunFor(1.5);
    }
    Vector3 At() const { return hero->transform()->position(); }
    // Gives the name of the camera's current setting, or an empty string without a mode or
    // configuration, so a comparison fails instead of reading through null.
    std::string CameraSet() const {
        const auto* mode = cameras->GetCurrentCameraMode();
        const auto* store = mode ? mode->Configuration() : nullptr;
        return store ? store->GetCurrentMode() : std::string();
    }

    Player* hero = nullptr;
    AnimationController* controller = nullptr;
    Game::Character::CameraManager* cameras = nullptr;
};

}  // namespace

TEST_F(HeroGamePlay, AFreshInstallPlaysTheIntroAndThenTheTutorial) {
    Load();
    EXPECT_EQ(gpStarter::instance()->CharacterIndex, 0);
    EXPECT_FLOAT_EQ(hero->Health.Max, 3500.0f);
    // The objects are fetched before the first step and kept, so the same three can be checked as
    // the flow switches them on and off.
    GameObject* cutscene = GameFlowManagerExp::instance()->cutscene.Get();
    GameObject* tutorial = GameFlowManagerExp::instance()->tutorial.Get();
    GameObject* traffic = GameFlowManagerExp::instance()->Traffic.Get();
    Step();
    EXPECT_TRUE(cutscene->activeSelf());
    EXPECT_FALSE(traffic->activeSelf());
    // Stops as soon as the cutscene is counted. The cap of 1500 steps makes a cutscene that never
    // ends fail at the next check instead of hanging the run.
    for (int i = 0; i < 1500 && GameFlowSt::getICutscene() < 1; ++i) Step();
    EXPECT_EQ(GameFlowSt::getICutscene(), 1);
    EXPECT_TRUE(tutorial->activeSelf());
    RunFor(0.2);  // its set-up runs on its first frame
    EXPECT_TRUE(traffic->activeSelf()) << "the tutorial switches the traffic on";
    EXPECT_TRUE(hero->Immortal) << "while it teaches";
    EXPECT_EQ(GameFlowSt::getTutorial(), 0) << "counted after its wave (TutorialGamePlayTest plays it)";
}

TEST_F(HeroGamePlay, TheVirtualAxesWalkSprintAndJumpHimWithTheCameraBehind) {
    IntoRegularPlay();
    EXPECT_TRUE(controller->animOnGround) << "standing on the street at " << At().x << ", " << At().y << ", " << At().z;
    const float ground = At().y;
    const Vector3 start = At();
    CPIM::SetAxis("Vertical", 1.0f);
    RunFor(2.0);
    // The height is dropped when the distance is measured, so a kerb or a slope adds nothing to
    // the walk.
    const Vector3 walked = At() - start;
    EXPECT_GT(Vector3(walked.x, 0, walked.z).magnitude(), 3.0f);
    EXPECT_NEAR(At().y, ground, 0.2f);
    EXPECT_EQ(hero->state, Player::MoveState::Default);

    CPIM::SetAxis("Vertical", 0.0f);
    RunFor(0.5);
    // Measured again after he has stopped, since the walk may have ended at a slightly different
    // height from where it began.
    const float standing = At().y;
    CPIM::SetButtonDown("Jump");
    float highest = standing;
    // The peak lies somewhere inside the thirty steps, so the height is sampled after each one;
    // reading it at the end could catch him on the way down.
    for (int i = 0; i < 30; ++i) {
        Step();
        highest = std::max(highest, At().y);
    }
    CPIM::SetButtonUp("Jump");
    EXPECT_GT(highest - standing, 1.5f);
    EXPECT_TRUE(hero->gameObject()->activeSelf()) << "a jump on flat ground lands without a knock-down";
    RunFor(2.0);
    EXPECT_TRUE(controller->animOnGround);
    EXPECT_NEAR(At().y, standing, 0.2f);

    CPIM::SetAxis("Vertical", 1.0f);
    CPIM::SetButtonDown("Sprint");
    const Vector3 before = At();
    // The same two seconds as the walk, so the two distances compare directly as speeds.
    RunFor(2.0);
    // State and camera are read while the button is still held; a second after its release the
    // camera must be back on "Default".
    EXPECT_EQ(hero->state, Player::MoveState::Sprint);
    EXPECT_EQ(CameraSet(), "Sprint");
    const Vector3 sprinted = At() - before;
    EXPECT_GT(Vector3(sprinted.x, 0, sprinted.z).magnitude(), Vector3(walked.x, 0, walked.z).magnitude());
    CPIM::SetButtonUp("Sprint");
    CPIM::SetAxis("Vertical", 0.0f);
    RunFor(1.0);
    EXPECT_EQ(CameraSet(), "Default");

    // The camera is behind him: his forward points away from it.
    const Vector3 toHero = At() - cameras->ViewCamera->transform()->position();
    // With the height removed and both directions of length 1, the dot product is the cosine of
    // the angle between them. More than 0.7 allows about 45 degrees to either side, while a camera
    // in front of him would give a negative value.
    EXPECT_GT(Vector3::Dot(Vector3(toHero.x, 0, toHero.z).normalized(), hero->transform()->forward()), 0.7f);
}

TEST_F(HeroGamePlay, TheHeroDrawnBehindHisCamera) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    IntoRegularPlay();
    RunFor(1.0);
    std::string path;
    const auto image = DrawnFrames::Capture("gameplay_hero.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    // The hero's shirt (red, in his own shade) in the middle of the view, below the centre, and his blue
    // trousers under it.
    const auto share = [&](int y0, int y1, auto&& is) {
        // Gives the part of the pixels that match in columns 560 to 719, a strip centred on the
        // 1280-wide picture, and rows y0 up to but not including y1. For the shirt that is 160 x
        // 110 = 17600 pixels, so 0.15 asks for more than 2640 red ones.
        long hits = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 560; x < 720; ++x, ++all) hits += is(image->pixels[static_cast<std::size_t>(y * image->width + x)]) ? 1 : 0;
        return static_cast<double>(hits) / static_cast<double>(all);
    };
    // Red is compared with twice the green and twice the blue, not with a fixed high value, so the
    // colour is still recognised in shade; the floor of 60 leaves out near-black pixels.
    EXPECT_GT(share(340, 450, [](const auto& p) { return p[0] > 60 && p[0] > 2 * p[1] && p[0] > 2 * p[2]; }), 0.15) << path;
    // Blue needs to be twice the red but merely above the green, which accepts a blue that leans
    // towards green.
    EXPECT_GT(share(450, 600, [](const auto& p) { return p[2] > 60 && p[2] > 2 * p[0] && p[2] > p[1]; }), 0.1) << path;
}

TEST_F(HeroGamePlay, AHerosTransformationPanelsDecideTheTransformationAndGetOutButtons) {
    Load();
    auto* helper = hero->GetComponent<PlayerSetuperHelper>();
    ASSERT_NE(helper, nullptr);
    ControlsPanelManager* panels = ControlsPanelManager::Instance();
    ASSERT_NE(panels, nullptr);
    const auto shown = [&](ControlsType kind, const char* child) {
        // The button's own switch is read, so it counts as shown even while its panel is hidden. A
        // panel without such a child counts as not showing it.
        const Engine::Transform* button = panels->GetControlPanel(kind)->Find(child);
        return button && button->gameObject()->activeSelf();
    };
    helper->TransformationControlsPanels = {ControlsType::Car};
    PlayerSetuper::SetUpUI(helper, helper);
    // Naming one panel works in two ways: the transformation button appears on that panel alone,
    // while the get-out button disappears from every panel, the unlisted ones included.
    for (ControlsType kind : PlayerSetuper::allControlsPanels) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_EQ(shown(kind, "Transformation"), kind == ControlsType::Car);
        EXPECT_FALSE(shown(kind, "GetOutButton"));
    }
    // The second set-up runs on the panels the first one changed, so it also shows that the
    // buttons are switched back and not just left at their authored state.
    helper->TransformationControlsPanels.clear();
    PlayerSetuper::SetUpUI(helper, helper);
    for (ControlsType kind : PlayerSetuper::allControlsPanels) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_FALSE(shown(kind, "Transformation"));
        EXPECT_TRUE(shown(kind, "GetOutButton"));
    }
}
