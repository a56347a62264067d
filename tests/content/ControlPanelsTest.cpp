// The authored on-screen controls and camera rig: every panel kind is there with the children the hero's
// set-up looks for, the foot panel's widgets work under a finger, the vehicle panels switch in, and the rig
// registers its modes and starts behind its target.
#include "content/templates/camera/GameCameraRig.h"
#include "content/templates/interface/ControlPanels.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/camera/ControlsPanelManager.h"
#include "game/camera/ThirdPersonCameraModeBIG.h"

#include "engine/core/Screen.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/InputSimulation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using Game::Vehicle::VehicleType;

using Engine::InputSimulation;
using Engine::Vector2;
using Game::Character::Controls;
using Game::Character::ControlsPanelManager;
using Game::Character::ControlsType;
using Game::Character::SubPanelsController;

// Builds the panels on a 1280 x 720 canvas, puts simulated fingers on them and reads the outcome
// back through Controls. The display size is set before the canvas is made, since the touch
// positions in the tests are pixels of that size. SetUp ends with one Step, so the components have
// had a frame before a test uses them. A second fixture needs none of this interface: it builds
// the camera rig round a target and lets time pass before measuring.
class ControlPanelsTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Engine::Screen::SetDisplaySize(1280, 720);
        Engine::RectTransform* canvas = Engine::RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Engine::Canvas>();
        // A touch needs three parts to reach a widget: the input module that reads it, the event
        // system that passes it on and this raycaster, which finds the widget under the finger.
        canvas->gameObject()->AddComponent<Engine::UI::GraphicRaycaster>();
        auto* events = CreateObject("EventSystem");
        events->AddComponent<Engine::EventSystems::EventSystem>();
        events->AddComponent<Engine::EventSystems::StandaloneInputModule>();
        objects = Content::ControlPanels::Build(canvas);
        manager = objects.controls->GetComponent<ControlsPanelManager>();
        Step();
    }
    Content::ControlPanelsObjects objects;
    ControlsPanelManager* manager = nullptr;
};

TEST_F(ControlPanelsTest, EveryKindHasItsPanelAndTheVehiclePanelsTheirButtons) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(ControlsPanelManager::Instance(), manager);
    EXPECT_EQ(objects.controls->transform()->parent()->gameObject()->name(), "Game");
    EXPECT_EQ(manager->activePanelNow()->GetPanelType(), ControlsType::Character);
    for (ControlsType kind : {ControlsType::Car, ControlsType::Moto, ControlsType::Bike, ControlsType::Tank, ControlsType::Copter,
                              ControlsType::Mech}) {
        // The lookup has to return a panel while it is switched off, as all six vehicle panels are
        // at the start.
        Engine::Transform* panel = manager->GetControlPanel(kind);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << panel->gameObject()->name();
        EXPECT_NE(panel->gameObject()->GetComponent<Engine::Animator>(), nullptr);
        for (const char* child : {"Transformation", "GetOutButton"}) {
            Engine::Transform* found = panel->Find(child);
            ASSERT_NE(found, nullptr) << panel->gameObject()->name() << "/" << child;
            // Both children start switched off on their own account, so showing the panel does not
            // yet show them; the get-out button comes later by itself.
            EXPECT_FALSE(found->gameObject()->activeSelf());
        }
    }
    auto* character = dynamic_cast<SubPanelsController*>(manager->activePanelNow());
    ASSERT_NE(character, nullptr);
    // The order matters as well as the number: SetControlsSubPanel picks by index, 0 for "OnFoot"
    // and 1 for "OnFly".
    ASSERT_EQ(character->ControlPanels.size(), 2u);
    EXPECT_EQ(character->ControlPanels[0]->name(), "OnFoot");
    EXPECT_EQ(character->ControlPanels[1]->name(), "OnFly");
    // The axes must exist before any finger has touched the screen, since nothing has been pressed
    // at this point.
    EXPECT_TRUE(Engine::CrossPlatformInputManager::AxisExists("Horizontal"));
    EXPECT_TRUE(Engine::CrossPlatformInputManager::AxisExists("Horizontal_R"));
}

TEST_F(ControlPanelsTest, TheFootPanelWorksUnderAFinger) {
    // The move stick's centre is 30 + 150 px from the bottom-left corner.
    InputSimulation::TouchDown(1, {180, 180});
    // Press and move get a frame each, so that the stick has taken the finger before it is
    // dragged.
    Step();
    InputSimulation::TouchMove(1, {230, 180});
    Step();
    // The finger went from x = 180 to x = 230, and those 50 px to the right read as half of the
    // full deflection.
    EXPECT_NEAR(Controls::GetAxis("Horizontal"), 0.5f, 1e-3f);
    InputSimulation::TouchUp(1);
    Step();
    // Letting go must bring the axis back to 0, or the hero would keep walking.
    EXPECT_FLOAT_EQ(Controls::GetAxis("Horizontal"), 0.0f);

    // The jump button at the bottom-right corner.
    InputSimulation::TouchDown(2, {1280 - 62, 62});
    Step();
    EXPECT_TRUE(Controls::GetButton("Jump"));
    InputSimulation::TouchUp(2);
    Step();
    EXPECT_FALSE(Controls::GetButton("Jump"));

    // The aim pad: aims and fires while held.
    InputSimulation::TouchDown(3, {1280 - 350 - 85, 280 + 85});
    Step();
    EXPECT_TRUE(Controls::GetButton("Aim"));
    EXPECT_TRUE(Controls::GetButton("Fire"));
    InputSimulation::TouchUp(3);
    Step();
    EXPECT_FALSE(Controls::GetButton("Aim"));

    // The look area elsewhere on the right turns the camera.
    InputSimulation::TouchDown(4, {800, 600});
    Step();
    InputSimulation::TouchMove(4, {864, 600});
    Step();
    // The look axis is the drag as a share of the screen's width: 864 - 800 = 64 px of 1280, which
    // is 0.05.
    EXPECT_NEAR(Controls::GetAxis("Horizontal_R"), 64.0f / 1280.0f, 1e-5f);
    InputSimulation::TouchUp(4);
    Step();
}

TEST_F(ControlPanelsTest, VehiclePanelsSwitchInAndTheirGetOutButtonFollows) {
    Controls::SetControlsByVehicle(VehicleType::Bicycle);
    Engine::Transform* bike = manager->GetControlPanel(ControlsType::Bike);
    // The panel is there at once, with no frame in between, while its get-out button is only
    // looked for after 1.1 s.
    EXPECT_TRUE(bike->gameObject()->activeSelf());
    RunFor(1.1);
    EXPECT_TRUE(bike->Find("GetOutButton")->gameObject()->activeSelf());
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    // Choosing a character sub-panel also puts the vehicle's panel away; the caller does not hide
    // it separately.
    EXPECT_FALSE(bike->gameObject()->activeSelf());
    EXPECT_TRUE(manager->GetControlPanel(ControlsType::Character)->Find("OnFly")->gameObject()->activeSelf());
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
}

class GameCameraRigTest : public Engine::Testing::TestWorld {};

TEST_F(GameCameraRigTest, TheRigFollowsItsTargetInTheThirdPersonMode) {
    Engine::GameObject* target = CreateObject("Target");
    target->transform()->SetPosition({5, 0, 5});
    const Content::GameCameraRigObjects rig = Content::GameCameraRig::Build(target->transform(), {5, 3, 0});
    EXPECT_EQ(rig.root->name(), "GameCamera");
    EXPECT_EQ(rig.camera->name(), "MainCamera");
    EXPECT_EQ(Engine::Camera::main(), rig.camera->GetComponent<Engine::Camera>());
    ASSERT_EQ(Game::Character::CameraManager::Instance(), rig.manager);
    // The lookup is tried for each of these four modes, and a throw for one of them means the rig
    // did not register it.
    for (auto type : {Game::Character::Modes::Type::ThirdPersonBig, Game::Character::Modes::Type::Dead,
                      Game::Character::Modes::Type::Shop, Game::Character::Modes::Type::None})
        EXPECT_NO_THROW(rig.manager->GetCameraModeByType(type));
    EXPECT_EQ(rig.manager->GetCurrentCameraMode()->Type(), Game::Character::Modes::Type::ThirdPersonBig);
    // Gives the camera time to settle, as the position is compared to within centimetres.
    RunFor(2.5);
    const Engine::Vector3 camera = rig.camera->transform()->position();
    // The target stands at z = 5, so the camera is expected at z = 1.5, and at the target's own x
    // = 5.
    EXPECT_NEAR(camera.z, 5.0f - 3.5f, 0.1f) << "3.5 m (the shipped \"Distance\") behind the target, which faces +z";
    EXPECT_NEAR(camera.x, 5.0f, 0.05f);
}
