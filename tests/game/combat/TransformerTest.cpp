// The robot-car transformer through the player loop: the 1 s gate on requests, the timed change both ways with
// its growing collider and shared health, the room checks that refuse with Fail, a change stopped by death, and
// an NPC robot unfolding from a robot car to attack the hero.
#include "tests/game/vehicles/VehicleWorld.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/combat/powers/CarTransformer.h"
#include "game/combat/powers/Transformer.h"
#include "game/vehicles/DrivableCarForTransformer.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <algorithm>

using Game::Enemy::HumanoidStatusNPC;
using Game::Character::CharacterController::Transformer;
using Game::Character::CharacterController::TransformerForm;

using Game::Character::CharacterController::CarTransformer;

using Game::Character::CharacterController::HitEntity;

using namespace VehicleTest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Vehicle::DrivableCarForTransformer;

namespace {

class TransformerTest : public VehicleWorld {
protected:
    void SetUp() override {
        VehicleWorld::SetUp();
        for (auto [type, name] : {std::pair{TypeOfSound::TransformationMain, "TransformationMain"}, std::pair{TypeOfSound::Fail, "Fail"}}) {
            Game::GlobalComponent::AudioClipConfig config;
            config.name = name;
            config.type = type;
            // The name doubles as the key by which SoundCount finds the sound.
            config.clip = Clip(name, 5.0f);  // still playing when counted
            sounds->AudioClips.push_back(config);
        }
        Engine::Templates::Register("TestRobotCar", [](GameObject& root) {
            BuildCar<DrivableCarForTransformer>(root, true);
            root.GetComponent<DrivableCarForTransformer>()->VehicleSpecificPrefab =
                Engine::Templates::Get("TestCarParts")->GetComponent<Game::Vehicle::CarSpecific>();
        });
        robot = MakeRobot(hero->gameObject(), true);
    }

    // The robot parts under a robot object: its model, the transformation model with its animator and the box
    // that grows while it folds into a car.
    Transformer* MakeRobot(GameObject* object, bool isHero) {
        auto* body = object->GetComponent<Engine::RigidBody>();
        // The hero may already have a body and an animator, so those are reused; a bare NPC object
        // gets new ones.
        if (!body) body = object->AddComponent<Engine::RigidBody>();
        body->SetMass(200.0f);
        body->SetFreezeRotation(true);
        if (!object->GetComponent<Engine::Animator>()) object->AddComponent<Engine::Animator>();
        GameObject* model = CreateObject("RobotModel", object);
        GameObject* shape = CreateObject("TransformationModel", object);
        auto controller = std::make_shared<Engine::AnimatorController>("Transformation");
        controller->AddParameter("Transformating", Engine::AnimatorControllerParameterType::Bool);
        controller->AddParameter("SpeedMultipler", Engine::AnimatorControllerParameterType::Float);
        controller->AddLayer("Base Layer").AddState("Folded");
        shape->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(controller);
        GameObject* box = CreateObject("TransformationCollider", object);
        box->SetLayer(kBigDynamic);
        auto* collider = box->AddComponent<Engine::BoxCollider>();
        // This is the box at full size, to which it grows during folding. It reaches 0.9 m to each
        // side and from 0.1 to 1.3 m in height, and the walls in the tests are placed by these
        // numbers.
        collider->SetSize({1.8f, 1.2f, 4.4f});
        collider->SetCenter({0, 0.7f, 0});
        auto* transformer = object->AddComponent<Transformer>();
        transformer->robotModel = model;
        transformer->transformationModel = shape;
        transformer->transformationCollider = collider;
        transformer->carPrefab = Engine::Templates::Get("TestRobotCar");
        transformer->isPlayer = isHero;
        // Terrain is in the mask, yet a later test shows that it does not block the change.
        transformer->SpaceCheckMask.value = (1 << kTerrain) | (1 << kSimpleStatic) | (1 << kBigDynamic);
        // The parts exist only now: set up again as after a resurrection.
        transformer->DeInit();
        transformer->Init(TransformerForm::Robot);
        return transformer;
    }

    // The list is kept in a local because begin and end must come from the same container. The
    // clips last 5 s, so within that time the count is the number of times a sound was started.
    int SoundCount(const std::string& name) const {
        const auto playing = PlayingSounds();
        return static_cast<int>(std::count(playing.begin(), playing.end(), name));
    }

    // Robot to car and the change played out.
    void ToCar() {
        robot->Transform();
        // Delay, change and a margin of 0.1 s make 3.94 s. Nothing here checks that the change
        // went through, so callers assert the form themselves where they depend on it.
        RunFor(0.3 + 3.54 + 0.1);
    }

    GameObject* Wall(const Vector3& at, const Vector3& size, int layer = kSimpleStatic) {
        GameObject* wall = CreateObject("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition(at);
        wall->AddComponent<Engine::BoxCollider>()->SetSize(size);
        return wall;
    }

    Transformer* robot = nullptr;
};

}  // namespace

// The second press comes at 0.5 s, inside the one-second gate. An ignored press plays neither
// sound, unlike a refused one, which plays Fail. The first change is due at 3.84 s, so by 4.34 s
// it is over.
TEST_F(TransformerTest, TwoPressesWithinASecondStartOneChange) {
    robot->Transform();
    EXPECT_TRUE(robot->transformating);
    EXPECT_EQ(SoundCount("TransformationMain"), 1);
    RunFor(0.5);
    robot->Transform();
    EXPECT_EQ(SoundCount("TransformationMain"), 1) << "ignored silently";
    EXPECT_EQ(SoundCount("Fail"), 0);
    RunFor(0.3 + 3.54);
    EXPECT_EQ(robot->currentForm, TransformerForm::Car);
    EXPECT_FALSE(robot->transformating);
}

TEST_F(TransformerTest, RobotFoldsIntoACarThatTheHeroDrivesAndUnfoldsBeside) {
    // A value below the maximum makes sharing visible: a car with full health of its own would not
    // show 70.
    hero->Health.Setup(70, 100);
    robot->Transform();
    // Just past the 0.3 s delay: the robot model gives way to the transformation model, whose clip
    // runs backwards for folding, hence the speed of -1.
    RunFor(0.3 + 0.02);
    EXPECT_FALSE(robot->robotModel->activeSelf());
    EXPECT_TRUE(robot->transformationModel->activeSelf());
    auto* shape = robot->transformationModel->GetComponent<Engine::Animator>();
    EXPECT_TRUE(shape->GetBool("Transformating"));
    EXPECT_FLOAT_EQ(shape->GetFloat("SpeedMultipler"), -1.0f);
    EXPECT_TRUE(hero->GetComponent<Engine::RigidBody>()->isKinematic());
    // By now about 1.79 s of the 3.54 s have gone, so the box is about 4.4 × 0.506 = 2.2 m long.
    RunFor(3.54 * 0.5);
    const Vector3 half = robot->transformationCollider->size();
    EXPECT_NEAR(half.z, 4.4f * 0.5f, 0.1f) << "the box grows with the change";
    EXPECT_TRUE(robot->transformationCollider->gameObject()->activeSelf());
    RunFor(3.54 * 0.5 + 0.1);

    ASSERT_EQ(robot->currentForm, TransformerForm::Car);
    // The conditional keeps a missing car from being dereferenced, so the assertion below reports
    // the failure instead of a crash.
    auto* car = robot->car.Get() ? robot->car->GetComponent<DrivableCarForTransformer>() : nullptr;
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(hero->transform()->parent(), car->transform()) << "the robot rides inside";
    EXPECT_FALSE(robot->robotModel->activeSelf());
    EXPECT_FALSE(robot->transformationCollider->gameObject()->activeSelf());
    EXPECT_TRUE(hub->inVehicle);
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), car);
    EXPECT_NE(car->Controller(), nullptr) << "the hero drives it";
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, 70.0f) << "the car has the robot's health";

    // Damage to the car is damage to the robot.
    car->GetVehicleStatus()->OnHit(HitEntity::DamageType::Bullet, nullptr, 5.0f, car->transform()->position(), Vector3::forward, 0.0f);
    EXPECT_LT(hero->Health.Current, 70.0f);
    const float shared = hero->Health.Current;
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, shared);

    // The car is moved away from where the robot folded, so that the hero's position afterwards
    // can come from just the car and not from his old place.
    car->MainRigidbody()->SetPosition({10, 0, 5});
    RunFor(1.0);
    const Vector3 carAt = car->transform()->position();
    // Unfolding has no 0.3 s delay: leaving the car, detaching the hero and pooling the car happen
    // inside this call, before a frame runs.
    robot->Transform();
    ASSERT_TRUE(robot->transformating);
    EXPECT_FALSE(hub->inVehicle) << "unfolding takes the hero out";
    EXPECT_EQ(hero->transform()->parent(), nullptr);
    EXPECT_LT(Vector3::Distance(hero->transform()->position(), carAt), 0.5f) << "where the car was";
    EXPECT_FALSE(car->gameObject()->activeSelf()) << "the car went back to its pool";
    RunFor(3.54 + 0.1);
    EXPECT_EQ(robot->currentForm, TransformerForm::Robot);
    EXPECT_TRUE(robot->robotModel->activeSelf());
    EXPECT_FALSE(hero->GetComponent<Engine::RigidBody>()->isKinematic());

    // The pooled car has its own record again.
    car->GetVehicleStatus()->OnHit(HitEntity::DamageType::Bullet, nullptr, 5.0f, Vector3::zero, Vector3::forward, 0.0f);
    EXPECT_FLOAT_EQ(hero->Health.Current, shared) << "the pooled car stops sharing";
}

TEST_F(TransformerTest, AWallBesideTheRobotRefusesWithFailAndBlocksRetriesForASecond) {
    // The wall starts 0.8 m to the side while the car's box needs 0.9 m, so they overlap by 0.1 m.
    Wall(hero->transform()->position() + Vector3(1.0f, 1.0f, 0), {0.4f, 2.0f, 6.0f});
    robot->Transform();
    EXPECT_FALSE(robot->transformating);
    EXPECT_EQ(SoundCount("Fail"), 1);
    RunFor(0.6);
    robot->Transform();
    // The sum of both sounds is checked because a try at 0.6 s must neither fail aloud nor start a
    // change.
    EXPECT_EQ(SoundCount("Fail") + SoundCount("TransformationMain"), 1) << "the refusal started the cooldown";
    // This is 1.1 s after the refusal but just 0.5 s after the ignored try, so an ignored try does
    // not restart the cooldown.
    RunFor(0.5);
    robot->Transform();
    EXPECT_EQ(SoundCount("Fail"), 2) << "a try a second later is heard again";
    EXPECT_EQ(robot->currentForm, TransformerForm::Robot);
}

TEST_F(TransformerTest, TerrainNeverBlocksTheCar) {
    Wall(hero->transform()->position() + Vector3(0, 0.3f, 0), {4, 0.6f, 8}, kTerrain);
    robot->Transform();
    EXPECT_TRUE(robot->transformating);
}

TEST_F(TransformerTest, TheRoomCheckTurnsTheBoxCentreWithTheRobot) {
    // The box lies 3 m ahead of a robot facing +x: a wall there blocks, one 3 m along +z does not.
    robot->transformationCollider->SetCenter({0, 0.7f, 3.0f});
    robot->DeInit();
    // The centre has moved, so the robot is set up again with the remembered size cleared in
    // between. Both steps come before the turn and the room checks.
    robot->trColSize = Vector3::zero;
    robot->Init(TransformerForm::Robot);
    hero->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    const Vector3 at = hero->transform()->position();
    // Turned by 90 degrees, the box spans x 0.8 to 5.2 and z -0.9 to 0.9 around the robot, clear
    // of this wall at z 2.5 to 3.5. With the centre left unturned it would span z 2.1 to 3.9 and
    // strike it.
    GameObject* sideWall = Wall(at + Vector3(0, 1.0f, 3.0f), {1, 1, 1});
    // The room check is called directly, so neither the cooldown nor a running change gets in the
    // way of the two answers.
    EXPECT_TRUE(robot->EnoughSpaceForCar()) << "the unrotated centre is not where the box is";
    Engine::DestroyImmediate(sideWall);
    Wall(at + Vector3(3.0f, 1.0f, 0), {1, 1, 1});
    EXPECT_FALSE(robot->EnoughSpaceForCar());
}

TEST_F(TransformerTest, ALowCeilingKeepsTheCarACar) {
    ToCar();
    ASSERT_EQ(robot->currentForm, TransformerForm::Car);
    const Vector3 at = robot->car->transform()->position();
    // The underside is 2.85 m above the car's origin. The car fits below it, but the robot needs
    // more height to unfold.
    Wall(at + Vector3(0, 3.0f, 0), {6, 0.3f, 8});
    RunFor(1.1);
    robot->Transform();
    EXPECT_FALSE(robot->transformating);
    EXPECT_EQ(SoundCount("Fail"), 1);
    EXPECT_EQ(robot->currentForm, TransformerForm::Car);
    EXPECT_TRUE(hub->inVehicle);
}

// DeInit stands for the death and Init for the resurrection. One second in, the change is past its
// delay and the robot model is hidden, so there is something to undo.
TEST_F(TransformerTest, DeathMidChangeThenResurrectionBringsTheRobotBack) {
    robot->Transform();
    RunFor(1.0);
    ASSERT_FALSE(robot->robotModel->activeSelf());
    robot->DeInit();
    EXPECT_FALSE(robot->transformating);
    EXPECT_FALSE(robot->transformationModel->activeSelf());
    EXPECT_EQ(robot->currentForm, TransformerForm::Robot);
    // Together with the first second this is 5 s, past the 3.84 s at which an unstopped change
    // would have produced a car.
    RunFor(4.0);
    EXPECT_EQ(robot->car.Get(), nullptr) << "the stopped change never took a car";
    robot->Init(TransformerForm::Robot);
    EXPECT_TRUE(robot->robotModel->activeSelf());
    EXPECT_FALSE(hero->GetComponent<Engine::RigidBody>()->isKinematic());
    EXPECT_TRUE(hero->GetComponent<Engine::Animator>()->enabled());
    RunFor(1.0);
    robot->Transform();
    EXPECT_TRUE(robot->transformating) << "and it can change again";
}

TEST_F(TransformerTest, AnNpcRobotUnfoldsFromItsCarAndTurnsOnTheHero) {
    GameObject* npcObject = CreateObject("NpcRobot");
    npcObject->SetLayer(kCharacter);
    npcObject->AddComponent<Engine::CapsuleCollider>()->SetHeight(2.0f);
    npcObject->AddComponent<HumanoidStatusNPC>()->Health.Setup(300, 300);
    auto* npc = npcObject->AddComponent<Game::Enemy::BaseNPC>();
    auto* quiet = CreateObject("Quiet", npcObject)->AddComponent<Game::Enemy::BaseControllerNPC>();
    auto* smart = CreateObject("Smart", npcObject)->AddComponent<Game::Enemy::SmartHumanoidController>();
    npc->Controllers = {{Game::Enemy::BaseNPC::NPCControllerType::Simple, quiet}, {Game::Enemy::BaseNPC::NPCControllerType::Smart, smart}};
    // The NPC starts under the simple controller, so that the switch to the smart one can be seen
    // as the work of the change.
    npc->ChangeController(Game::Enemy::BaseNPC::NPCControllerType::Simple);
    Transformer* npcRobot = MakeRobot(npcObject, false);

    // A yaw of 90 degrees makes the car face +x, which the heading check below relies on.
    DrivableCar* car = TakeCar({20, 0, 0}, 90.0f, "TestRobotCar");
    RunFor(0.5);
    // Passing false keeps the local pose instead of the world pose, so the NPC rides with the car.
    // Setting the form by hand then skips the folding and starts the test at the car stage.
    npcObject->transform()->SetParent(car->transform(), false);
    npcRobot->currentForm = TransformerForm::Car;
    // This overload is given the car to leave and the entity to attack. The NPC is detached at
    // once, but it turns on its target after the change is over.
    npcRobot->Transform(car->gameObject(), hero);
    ASSERT_TRUE(npcRobot->transformating);
    EXPECT_FALSE(car->gameObject()->activeSelf()) << "the car goes back to its pool at once";
    EXPECT_EQ(npcObject->transform()->parent(), nullptr);
    EXPECT_NEAR(npcObject->transform()->forward().x, 1.0f, 1e-3f) << "facing along the car";
    EXPECT_FALSE(quiet->enabled());
    RunFor(3.54 + 0.1);
    EXPECT_EQ(npcRobot->currentForm, TransformerForm::Robot);
    EXPECT_EQ(npc->CurrentControllerType(), Game::Enemy::BaseNPC::NPCControllerType::Smart);
    ASSERT_EQ(smart->targetInSightSensor.size(), 1u);
    EXPECT_EQ(smart->targetInSightSensor.front().Get(), hero) << "it targets the hero";
    EXPECT_TRUE(smart->changeOnDummy);
}

TEST_F(TransformerTest, ARobotCarTakesItsRobotsHealthAndTheHeroDrownsInItDeepUnderWater) {
    // The robot's template is registered first because the car's builder looks it up. The maximum
    // of 450 is then seen on a car that was given no health here, so it comes from the robot
    // prefab.
    Engine::Templates::Register("TestNpcRobot", [](GameObject& root) { root.AddComponent<HumanoidStatusNPC>()->Health.Setup(450, 450); });
    Engine::Templates::Register("TestTrafficRobotCar", [](GameObject& root) {
        BuildCar<DrivableCarForTransformer>(root, true);
        root.AddComponent<CarTransformer>()->NPCRobotPrefab = Engine::Templates::Get("TestNpcRobot");
    });
    DrivableCar* traffic = TakeCar({0, 0, 30}, 0.0f, "TestTrafficRobotCar");
    EXPECT_FLOAT_EQ(traffic->GetVehicleStatus()->Health.Max, 450.0f);

    struct Case {
        float y;
        bool drains;
    };
    // The two depths lie on either side of the limit. With the middle 1 m above the origin, they
    // put it at -14.5, where the hero loses health, and at -13.5, where he does not.
    for (const Case& c : {Case{-15.5f, true}, Case{-14.5f, false}}) {
        SCOPED_TRACE(c.y);
        // Each row takes another car at its own x, -62 and -58, so the second does not appear on
        // top of the first.
        DrivableCar* car = TakeCar({c.y * 4.0f, 0, 0}, 0.0f, "TestRobotCar");
        EnterAsHero(car);
        // The seat stands for a hero folded into his robot car: armour keeps nothing from him.
        heroSeat->vulnerable = true;
        // A kinematic body stays at the depth it is given; otherwise it would sink or fall during
        // the measured second.
        car->MainRigidbody()->SetIsKinematic(true);
        car->MainRigidbody()->SetPosition({c.y * 4.0f, c.y, 0});
        Step();
        // Read after one frame at depth, so the second that follows is measured from a settled
        // start.
        const float before = heroSeat->Health.Current;
        RunFor(1.0);
        // MaxHeight 2: the middle is 1 m above the origin.
        if (c.drains) {
            EXPECT_NEAR(before - heroSeat->Health.Current, 10.0f * 2.0f, 1.0f) << "10 water damage a second, doubled by the hit road";
        } else {
            EXPECT_FLOAT_EQ(heroSeat->Health.Current, before);
        }
        // The hero leaves and the flag is cleared so that the next row can enter its car from a
        // clean state.
        car->GetOut();
        hub->inVehicle = false;
    }
}
