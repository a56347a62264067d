// The demo's character controllers and waypoint marker: clicked and stick targets of the humanoid driver, the
// plain body under each camera mode (the RTS and RPG modes and presets are stand-ins: the game has none), and
// the marker's pulse.
#include "game/tools/demo/AIController.h"
#include "game/tools/demo/DummyPlayer.h"
#include "game/tools/demo/RTSProjector.h"

#include "game/camera/CameraManager.h"
#include "game/camera/CameraMode.h"
#include "game/camera/GameInput.h"
#include "game/camera/InputManager.h"
#include "game/city/npc/EntityManager.h"
#include "game/hero/Human.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Projector.h"

#include <gtest/gtest.h>

#include <optional>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CameraManager;
using Game::Character::CharacterController::AIController;
using Game::Character::CharacterController::DummyPlayer;
using Game::Character::CharacterController::Human;
using Game::Character::Extras::EntityManager;
using Game::Character::Extras::RTSProjector;
using Game::Character::Input::InputManager;
using Game::Character::Input::InputPreset;
using Game::Character::Input::InputType;
namespace Modes = Game::Character::Modes;

namespace {

// A preset of any kind that writes the waypoint and stick it is given.
class StandInPreset : public Game::Character::Input::GameInput {
    ENGINE_COMPONENT(StandInPreset)
public:
    InputPreset kind = InputPreset::ThirdPerson;
    // An empty optional means that UpdateInput writes nothing for that input, which differs from
    // writing a zero position or a centred stick.
    std::optional<Vector3> waypoint;
    std::optional<Engine::Vector2> stick;
    InputPreset PresetType() const override { return kind; }
    void UpdateInput(Game::Character::Input::InputArray& inputs) override {
        if (waypoint) SetInput(inputs, InputType::WaypointPos, *waypoint);
        if (stick) SetInput(inputs, InputType::Move, *stick);
    }
};

class StandInMode : public Modes::CameraMode {
    ENGINE_COMPONENT(StandInMode)
public:
    Modes::Type kind = Modes::Type::RTS;
    Modes::Type Type() const override { return kind; }
};

// The marker's object must carry a projector with a material, as the one built in SetUp does;
// there is no null check.
Engine::Color MarkerColor(const RTSProjector& marker) {
    return marker.GetComponent<Engine::Projector>()->material()->color();
}

// A navmesh floor, the input hub with one preset of each kind, and a waypoint marker.
class DemoControllerWorld : public Engine::Testing::TestWorld {
protected:
    // The order matters. The agent type and the floor's collider have to exist before the navmesh
    // is built, and the base class has to set up the world before any object is created.
    void SetUp() override {
        TestWorld::SetUp();
        Engine::NavMeshBuildSettings settings;
        // The voxel size set on the next line takes effect only with this override switched on.
        settings.overrideVoxelSize = true;
        settings.voxelSize = 0.25f;
        Engine::NavMesh::RegisterAgentType(settings, "Humanoid");
        Engine::NavigationSystem::Get().world().SetBuildThreads(1);
        GameObject* floor = CreateObject("Floor");
        // The box is 1 high and centred at -0.5, so its top is at y = 0, the height of the test
        // clicks. It reaches 20 m from the origin in x and z, which covers all of them.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<Engine::BoxCollider>()->SetSize({40, 1, 40});
        Engine::NavMesh::UpdateNavMesh();

        GameObject* hub = CreateObject("CameraInput");
        // Kept inactive while the presets and the input manager are added, so the manager wakes up
        // with all three presets already on its object.
        hub->SetActive(false);
        for (InputPreset kind : {InputPreset::ThirdPerson, InputPreset::RTS, InputPreset::RPG}) {
            auto* preset = hub->AddComponent<StandInPreset>();
            preset->kind = kind;
            presets.push_back(preset);
        }
        input = hub->AddComponent<InputManager>();
        hub->SetActive(true);

        GameObject* markerObject = CreateObject("Marker");
        auto* projector = markerObject->AddComponent<Engine::Projector>();
        projector->SetMaterial(Engine::Material::Create("Projector/Decal"));
        marker = markerObject->AddComponent<RTSProjector>();
        // With a timeout of 1 the pulse's progress equals the seconds elapsed. The distance of 5
        // is the height above the projected point, so a marker for (6, 0, 0) stands at (6, 5, 0).
        marker->AnimTimeout = 1.0f;
        marker->Distance = 5.0f;
    }
    // The agent type was registered through a static call and would outlive this world, so it is
    // cleared after the world itself is gone.
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }

    // Returns null for a kind that SetUp did not create. Click uses the result unchecked, so the
    // current preset must be one of the three.
    StandInPreset* Preset(InputPreset kind) {
        for (StandInPreset* p : presets)
            if (p->kind == kind) return p;
        return nullptr;
    }
    // One frame in which the current preset reports a click at w.
    void Click(const Vector3& w) {
        // The first GameUpdate carries the waypoint into the input slots and the Step lets the
        // controllers act on it. Removing it and updating again keeps the next frame from seeing
        // the same click. The preset is looked up twice, so Click suits controllers that leave the
        // current preset alone during the step.
        Preset(input->InputPreset)->waypoint = w;
        input->GameUpdate();
        Step();
        Preset(input->InputPreset)->waypoint.reset();
        input->GameUpdate();
    }

    std::vector<StandInPreset*> presets;
    InputManager* input = nullptr;
    RTSProjector* marker = nullptr;
};

class AIControllerTest : public DemoControllerWorld {
protected:
    // The base fixture comes first because the agent needs a navmesh to stand on. The agent, the
    // Human and its registration as the player precede the controller, and the final Step lets the
    // components start before the first click.
    void SetUp() override {
        DemoControllerWorld::SetUp();
        GameObject* body = CreateObject("Humanoid");
        body->AddComponent<Engine::NavMeshAgent>();
        human = body->AddComponent<Human>();
        EntityManager::Instance().RegisterPlayer(human);
        controller = body->AddComponent<AIController>();
        Step();
    }
    Human* human = nullptr;
    AIController* controller = nullptr;
};

TEST_F(AIControllerTest, AClickSetsTheTargetAndAWhiteMarkerAndASecondWithinAMetreChangesNothing) {
    Click({6, 0, 0});
    EXPECT_EQ(controller->targetPos, Vector3(6, 0, 0));
    EXPECT_EQ(MarkerColor(*marker), Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(marker->transform()->position(), Vector3(6, 5, 0));
    const Vector3 destination = controller->GetComponent<Engine::NavMeshAgent>()->destination();
    // The agent's destination is fitted to the navmesh, which was built with 0.25 m voxels, so it
    // may differ slightly from the clicked point.
    EXPECT_NEAR(destination.x, 6.0f, 0.3f);

    // This click is sqrt(0.8 x 0.8 + 0.3 x 0.3), about 0.85 m, from the first target, so it falls
    // within the metre that is ignored. The next one, at x = 9, is 3 m away and is accepted.
    Click({6.8f, 0, 0.3f});
    EXPECT_EQ(controller->targetPos, Vector3(6, 0, 0));
    EXPECT_EQ(marker->transform()->position(), Vector3(6, 5, 0));
    EXPECT_NEAR(controller->GetComponent<Engine::NavMeshAgent>()->destination().x, destination.x, 1e-4f);

    Click({9, 0, 0});
    EXPECT_EQ(controller->targetPos, Vector3(9, 0, 0));
    EXPECT_EQ(marker->transform()->position(), Vector3(9, 5, 0));
}

TEST_F(AIControllerTest, AClickNearAnEnemySelectsItAndTheMarkerTurnsRedOnIt) {
    GameObject* enemyObject = CreateObject("Enemy");
    enemyObject->transform()->SetPosition({8, 0, 2});
    enemyObject->AddComponent<Engine::CapsuleCollider>();
    auto* enemy = enemyObject->AddComponent<Game::Character::CharacterController::HitEntity>();
    enemy->Health.Setup(100, 100);
    EntityManager::Instance().Register(enemy);
    // The click lands 1 m from the enemy at (8, 0, 2). The marker is then expected above the enemy
    // and not above the clicked point, which shows that the selection replaced the click.
    Click({8, 0, 1});
    EXPECT_EQ(controller->enemyTarget.Get(), enemy);
    EXPECT_EQ(MarkerColor(*marker), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(marker->transform()->position(), Vector3(8, 5, 2));
    EXPECT_FALSE(controller->attackEnemy);  // 8 m away, beyond 5

    enemy->Die();
    // The controller notices the death on its next update: it drops the target and also the path,
    // so the humanoid does not go on walking towards the body.
    Step();
    EXPECT_EQ(controller->enemyTarget.Get(), nullptr);
    EXPECT_FALSE(controller->GetComponent<Engine::NavMeshAgent>()->hasPath());
}

TEST_F(AIControllerTest, AStickTargetShowsNoMarkerAndARemoteHumanoidIgnoresInput) {
    input->SetInputPreset(InputPreset::RPG);
    GameObject* cameraObject = CreateObject("Camera");
    // The stick is read relative to the main camera. This one has no rotation and looks along +z,
    // so pushing forward puts the target 10 m ahead at z = 10.
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    Preset(InputPreset::RPG)->stick = Engine::Vector2(0, 1);
    input->GameUpdate();
    Step();
    Preset(InputPreset::RPG)->stick.reset();
    input->GameUpdate();
    EXPECT_TRUE(controller->stickMove);
    EXPECT_NEAR(controller->targetPos.z, 10.0f, 1e-3f);
    EXPECT_EQ(marker->transform()->position(), Vector3::zero);  // never projected

    human->SetRemote(true);
    // This click has z = 0, so a target still at z = 10 shows that the remote humanoid did not
    // take it.
    Click({-7, 0, 0});
    EXPECT_NEAR(controller->targetPos.z, 10.0f, 1e-3f);
}

class DummyPlayerTest : public DemoControllerWorld {
protected:
    // A camera rig whose only mode is a stand-in of that type, and the body.
    void Build(Modes::Type type) {
        GameObject* root = CreateObject("GameCamera");
        // The root stays inactive until the mode's type, the view camera and the starting mode are
        // set, because the camera manager picks up its starting mode when it comes alive.
        root->SetActive(false);
        GameObject* modeObject = GameObject::Create("Mode", root->transform());
        auto* mode = modeObject->AddComponent<StandInMode>();
        mode->kind = type;
        GameObject* rig = GameObject::Create("CameraRig", root->transform());
        GameObject* cameraObject = GameObject::Create("MainCamera", rig->transform());
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        auto* manager = rig->AddComponent<CameraManager>();
        manager->ViewCamera = camera;
        manager->ActivateModeOnStart = mode;
        root->SetActive(true);
        body = CreateObject("Dummy");
        // A kinematic body is not moved by gravity or collisions, so any change of position comes
        // from the controller.
        body->AddComponent<Engine::RigidBody>()->SetIsKinematic(true);
        player = body->AddComponent<DummyPlayer>();
        Step();
    }
    GameObject* body = nullptr;
    DummyPlayer* player = nullptr;
};

TEST_F(DummyPlayerTest, UnderRtsEachStepEndsWithTheRpgPresetAndClosesThatShareOfTheGap) {
    Build(Modes::Type::RTS);
    // The current preset changes during a step under this mode, so all three carry the same
    // waypoint and the target does not depend on which one is read.
    Preset(InputPreset::ThirdPerson)->waypoint = Vector3(10, 0, 0);
    Preset(InputPreset::RTS)->waypoint = Vector3(10, 0, 0);
    Preset(InputPreset::RPG)->waypoint = Vector3(10, 0, 0);
    // The camera manager refreshes the slots after the physics steps: the step after sees the waypoint.
    Step(2);
    EXPECT_EQ(input->InputPreset, InputPreset::RPG);
    EXPECT_EQ(player->targetPos, Vector3(10, 0, 0));
    // The move shrinks with the remaining gap, so it is measured from here and not from the
    // origin. With the full 10 m left a step covers 0.2 m; with 9.8 m left it covers 0.196 m.
    const float x = body->transform()->position().x;
    Step();
    // 0.02 of the gap per physics step.
    EXPECT_NEAR(body->transform()->position().x - x, (10.0f - x) * 0.02f, 1e-3f);
    EXPECT_EQ(input->InputPreset, InputPreset::RPG);
}

TEST_F(DummyPlayerTest, UnderThirdPersonItWalksATenthOfAMetrePerStepAlongTheStick) {
    Build(Modes::Type::ThirdPerson);
    Preset(InputPreset::ThirdPerson)->stick = Engine::Vector2(0, 1);
    // A first step gets the stick into the input slots, so the five measured steps all move the
    // body: 5 x 0.1 = 0.5 m. Comparing the length of the move leaves its direction out of the
    // check.
    Step();
    const Vector3 before = body->transform()->position();
    Step(5);
    EXPECT_EQ(input->InputPreset, InputPreset::ThirdPerson);
    EXPECT_NEAR((body->transform()->position() - before).magnitude(), 0.5f, 1e-3f);
}

// The same stick moves the body under the third person mode, so the missing movement here comes
// from the mode type alone.
TEST_F(DummyPlayerTest, UnderAnotherModeOrWithoutValidInputItStands) {
    Build(Modes::Type::Orbit);
    Preset(InputPreset::ThirdPerson)->stick = Engine::Vector2(0, 1);
    Step(5);
    EXPECT_EQ(body->transform()->position(), Vector3::zero);
}

using RTSProjectorTest = DemoControllerWorld;

TEST_F(RTSProjectorTest, TheMarkerPulsesTwiceFromMaxToMinThenStaysAtMax) {
    marker->FovMax = 40;
    marker->FovMin = 20;
    auto* projector = marker->GetComponent<Engine::Projector>();
    // Switched off first, so the check below shows that Project turns the projector on by itself.
    projector->SetEnabled(false);
    marker->Project({1, 0, 2}, {0, 1, 0, 1});
    EXPECT_TRUE(projector->enabled());
    EXPECT_FLOAT_EQ(projector->fieldOfView(), 40.0f);
    EXPECT_EQ(marker->transform()->position(), Vector3(1, 5, 2));
    EXPECT_EQ(MarkerColor(*marker), Engine::Color(0, 1, 0, 1));
    // Frames of these lengths and the field of view after each: t = timeout / AnimTimeout, u = t or t - 0.5.
    const struct {
        double dt;
        float fov;
    } frames[] = {{0.25, 30}, {0.3, 38}, {0.3, 26}, {0.2, 40}, {0.3, 40}};
    // The elapsed time runs 0.25, 0.55, 0.85, 1.05, 1.35. Each half of the timeout sweeps from 40
    // down to 20, so the field of view is 40 - 20 x 2u: u = 0.25 gives 30, u = 0.05 gives 38 and u
    // = 0.35 gives 26. Past 1 it rests at 40.
    for (const auto& f : frames) {
        Frame(f.dt);
        EXPECT_NEAR(projector->fieldOfView(), f.fov, 1e-3f) << marker->timeout;
    }
    // The end of the pulse does not hide the marker; it stays visible until Disable is called.
    EXPECT_TRUE(projector->enabled());
    marker->Disable();
    EXPECT_FALSE(projector->enabled());
}

}  // namespace
