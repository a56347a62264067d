// The robots in "GamePlay": the robot hero folds into his car at the Action control and back (one change for
// two presses within a second, none beside a wall or under a low ceiling, the car's damage his own, the pooled
// car no longer sharing it); the spider mech parked past the heavy vehicles walks 100 m and lets him out; frames
// of the robot hero, of him half-way into his car and of the spider are kept (robot_hero.png, robot_changing.png,
// spider_mech.png in the test's working directory).
#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/templates/hero/HeroTemplate.h"
#include "content/templates/hero/RobotForms.h"
#include "content/templates/vehicles/HeavyVehicles.h"
#include "content/templates/vehicles/ParkedCars.h"
#include "content/templates/vehicles/RobotCarTemplates.h"

#include "tests/content/DrawnFrames.h"
#include "tests/content/GamePlayRoadsWorld.h"
#include "tests/content/GamePlayWorld.h"

#include "game/camera/CameraManager.h"
#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/combat/powers/Transformer.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/PlayerManager.h"
#include "game/vehicles/DrivableCarForTransformer.h"
#include "game/vehicles/DrivableMech.h"
#include "game/vehicles/TransformerAutopilot.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/MechAnimationController.h"
#include "game/vehicles/controllers/MechController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <cmath>

using Game::Character::CharacterController::Transformer;
using Game::Character::CharacterController::TransformerForm;

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;
using CPIM = Engine::CrossPlatformInputManager;

namespace {

// Shared setup for the tests that play the robot hero or the spider. Load has to run first,
// because it finds the hub and the parked row. BecomeRobot builds on that and fills robot,
// transformer and lane, which PlaceRobot and Car read. The spider test needs Load alone, as the
// ordinary hero gets into the mech.
class RobotsScene : public GamePlayWorld {
protected:
    // Returns nothing because the ASSERT macros need a void function, so what it finds is left in
    // the fixture's fields.
    void Load() {
        SkipIntro();
        LoadCity();
        Step(2);
        hub = PlayerInteractionsManager::Instance();
        ASSERT_NE(hub, nullptr);
        parked = nullptr;
        // The row is picked by object name, since the scene may hold several ParkedCars
        // components.
        for (auto* row : Engine::Object::FindObjectsOfType<Content::Vehicles::ParkedCars>())
            if (row->gameObject()->name() == "ParkedRobots") parked = row;
        ASSERT_NE(parked, nullptr);
        // The order in the row matters as well as the count: the tests take the spider mech from
        // index 0 and the robot car from index 1.
        ASSERT_EQ(parked->spawned.size(), 2u);
    }
    // The hero switched to the robot hero, standing in the lane beside the parked row facing west.
    void BecomeRobot() {
        // Taken from the hero's position before the switch. The lane point is then offset from
        // this spot: a kerb at x 100, z 50 gives a lane at x 92, z 44.
        const Vector3 kerb = Content::ParkingSpots(hub->Player()->transform()->position(), 1).front();
        Game::Character::CharacterController::PlayerManager::Instance()->SwitchPlayer(Engine::Templates::Get(Content::Hero::HeroTemplate::kRobotName));
        Step(2);
        // Asked for again after the switch and two steps, because the hub now has a different
        // Player and a pointer taken earlier would mean the old hero.
        robot = hub->Player();
        ASSERT_NE(robot, nullptr);
        ASSERT_TRUE(robot->IsTransformer);
        transformer = robot->Transformer.Get();
        ASSERT_NE(transformer, nullptr);
        lane = {kerb.x - 8.0f, 0.0f, kerb.z - 6.0f};
        PlaceRobot(lane);
    }
    // Needs robot to be set already. At a yaw of 270 degrees he looks along negative x, which puts
    // his right side towards positive z; the wall test counts on that. The wait of 1.2 s outlasts
    // the one second for which a try blocks the next.
    void PlaceRobot(const Vector3& at) {
        PlaceHero(at);
        robot->transform()->SetRotation(Engine::Quaternion::Euler(0, 270, 0));
        RunFor(1.2);  // settled, and past the try gate
    }
    // Makes a box centred on the given point, so a block 3 m high placed at y 1.5 reaches from 0
    // to 3. The step afterwards lets the world run once with the new collider before a test
    // presses a button. The pointer is returned for tests that remove the obstacle again.
    GameObject* Block(const Vector3& at, const Vector3& size) {
        GameObject* block = GameObject::Create("Block");
        block->SetLayer(Content::ProjectSettings::Layer("SimpleStaticObject"));
        block->transform()->SetPosition(at);
        block->AddComponent<Engine::BoxCollider>()->SetSize(size);
        Step();
        return block;
    }
    // Point sounds of that clip playing now.
    static int Playing(const char* clip) {
        // Sources that hold the clip but have finished or not started are left out. An unchanged
        // count after a second press therefore shows that no further sound began, and a count of 0
        // that the last one has ended.
        int count = 0;
        for (auto* source : Engine::Object::FindObjectsOfType<Engine::AudioSource>())
            if (source->isPlaying() && source->clip() == Content::Audio::SoundLibrary::Get(clip)) ++count;
        return count;
    }
    // Gives null while the transformer holds no car, so callers check the result or first assert
    // that the form is Car.
    Game::Vehicle::DrivableCarForTransformer* Car() const {
        GameObject* car = transformer->car.Get();
        return car ? car->GetComponent<Game::Vehicle::DrivableCarForTransformer>() : nullptr;
    }
    // The time a test lets pass after an accepted press before it expects the new form. It is
    // longer than ChangeSeconds by 0.4 s in all, so the check does not fall on the very step at
    // which the change ends.
    static constexpr double kChange = 0.3 + Content::Hero::RobotForms::ChangeSeconds + 0.1;

    // The hub and parked pointers are valid after Load, the robot and transformer pointers after
    // BecomeRobot. They are plain pointers and own nothing; the scene's objects belong to the
    // engine.
    PlayerInteractionsManager* hub = nullptr;
    Content::Vehicles::ParkedCars* parked = nullptr;
    Game::Character::CharacterController::Player* robot = nullptr;
    ::Transformer* transformer = nullptr;
    Vector3 lane;
};

// On the roads, for the robot car's chase.
using RobotCarChase = GamePlayRoadsWorld;

}  // namespace

TEST_F(RobotsScene, TheRobotHeroFoldsIntoHisCarDrivesItAndUnfoldsAgain) {
    Load();
    BecomeRobot();
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    // Starts him at 80 % health, so a car that brought full health of its own would not match him
    // when the two are compared after the hit.
    robot->Health.Setup(robot->Health.Max * 0.8f, robot->Health.Max);
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("robot_hero.png", [this] { Step(); }, &path).has_value()) << path;

    Press("Action");
    ASSERT_TRUE(transformer->transformating);
    EXPECT_EQ(Playing("Transformation"), 1);
    // The time of the accepted try is kept because an ignored press must leave it alone. If
    // ignored presses moved it, pressing again and again would keep pushing the end of the
    // one-second block further away.
    const float accepted = transformer->transformationTryTime;
    RunFor(0.4);
    Press("Action");
    EXPECT_FLOAT_EQ(transformer->transformationTryTime, accepted) << "the second press within a second is ignored";
    EXPECT_EQ(Playing("Transformation"), 1) << "silently";
    RunFor(1.3);
    // About 1.7 s after the first press (0.4 + 1.3) the change is still under way: the folding
    // model is shown in place of the robot's own.
    EXPECT_TRUE(transformer->transformationModel->activeSelf());
    EXPECT_FALSE(transformer->robotModel->activeSelf());
    // Drawn from further back, the camera following a point behind him.
    auto* cameras = Game::Character::CameraManager::Instance();
    GameObject* viewpoint = GameObject::Create("Viewpoint");
    const Engine::Transform* view = cameras->GetViewCamera()->transform();
    Vector3 back = view->forward();
    back.y = 0.0f;
    // Despite its name, back holds the camera's forward direction, so subtracting it moves the
    // point towards the camera. With the view along positive x and the robot at x 10, the point
    // lies at x 5, then 1.5 m to the right. Clearing y first keeps a camera that looks down from
    // lifting the point above his height.
    viewpoint->transform()->SetPosition(robot->transform()->position() - back.normalized() * 5.0f + view->right() * 1.5f);
    cameras->SetCameraTarget(viewpoint->transform());
    RunFor(0.2);
    ASSERT_TRUE(DrawnFrames::Capture("robot_changing.png", [this] { Step(); }, &path).has_value()) << path;
    // The camera goes back to the robot before the change ends, so the rest of the test runs with
    // its usual target.
    cameras->SetCameraTarget(robot->transform());
    // Waits out the remainder of the change: 0.4 + 1.3 + 0.2 = 1.9 s have already been run since
    // the press.
    RunFor(kChange - 1.9);

    ASSERT_EQ(transformer->currentForm, TransformerForm::Car);
    auto* car = Car();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(hub->inVehicle);
    EXPECT_EQ(hub->LastDrivableVehicle.Get(), car);
    EXPECT_EQ(robot->transform()->parent(), car->transform()) << "he rides inside";
    EXPECT_NE(car->Controller(), nullptr) << "and drives it";
    EXPECT_FALSE(robot->enabled()) << "his own control is off while he is the car";

    const Vector3 start = car->transform()->position();
    CPIM::SetAxis("Vertical", 1.0f);
    RunFor(3.0);
    CPIM::SetAxisZero("Vertical");
    // Measured before the second wait, so distance rolled after the throttle is released does not
    // count towards the 5 m.
    EXPECT_GT(Vector3::Distance(car->transform()->position(), start), 5.0f);
    RunFor(3.0);

    // Damage to the car is damage to the robot.
    const float before = robot->Health.Current;
    car->GetVehicleStatus()->OnHit(HitEntity::DamageType::Bullet, nullptr, 200.0f, car->transform()->position(), Vector3::forward, 0.0f);
    EXPECT_LT(robot->Health.Current, before);
    // Equal values, beyond the robot merely losing health, show that both sides read the same
    // amount after the hit.
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, robot->Health.Current);

    Press("Action");
    ASSERT_TRUE(transformer->transformating);
    RunFor(kChange);
    EXPECT_EQ(transformer->currentForm, TransformerForm::Robot);
    EXPECT_FALSE(hub->inVehicle);
    // While he was the car he was its child. He has to be detached by now, or he would go into the
    // pool along with it.
    EXPECT_EQ(robot->transform()->parent(), nullptr);
    EXPECT_TRUE(transformer->robotModel->activeSelf());
    EXPECT_FALSE(robot->rigidbody->isKinematic());
    EXPECT_TRUE(robot->enabled()) << "his own control is back";
    // Uses the pointer taken while he was the car. The object goes back to the pool and is not
    // destroyed, so its state can still be read here and below.
    EXPECT_FALSE(Game::GlobalComponent::PoolManager::Instance().IsInUse(car->gameObject())) << "the car went back to its pool";

    // The pooled car keeps its own health from now on.
    const float carHealth = car->GetVehicleStatus()->Health.Current;
    // The hit now goes the other way, to the robot. Were the health still shared, a car handed out
    // again by the pool would lose health whenever he is shot.
    robot->OnHit(HitEntity::DamageType::Bullet, nullptr, 100.0f, robot->transform()->position(), Vector3::forward, 0.0f);
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Current, carHealth);
}

TEST_F(RobotsScene, AWallBesideTheRobotOrALowCeilingOverTheCarRefusesTheChange) {
    Load();
    BecomeRobot();
    // Along his right side, clear of his own body but inside the car he would become.
    GameObject* wall = Block(lane + Vector3(0, 1.5f, 0.8f), {8.0f, 3.0f, 0.4f});
    // The wall is 0.4 m thick and centred 0.8 m to his side, so it fills the strip from 0.6 to 1.0
    // m, from the ground up to 3 m.
    Press("Action");
    EXPECT_FALSE(transformer->transformating) << "no room for the car";
    EXPECT_EQ(Playing("Fail"), 1);
    EXPECT_EQ(transformer->currentForm, TransformerForm::Robot);
    const float refused = transformer->transformationTryTime;
    // Removed at once, so when the next press is refused the wall can no longer be the cause; what
    // remains is the one-second block.
    Engine::Object::DestroyImmediate(wall);
    RunFor(0.5);
    Press("Action");
    EXPECT_FALSE(transformer->transformating) << "a refusal also holds further tries for a second";
    EXPECT_EQ(Playing("Fail"), 0) << "silently";
    EXPECT_FLOAT_EQ(transformer->transformationTryTime, refused);
    // This makes 1.1 s since the refusal (0.5 + 0.6). It is enough only because the silent press
    // in between did not restart the second.
    RunFor(0.6);
    Press("Action");
    ASSERT_TRUE(transformer->transformating);
    RunFor(kChange);
    ASSERT_EQ(transformer->currentForm, TransformerForm::Car);

    // The slab is 0.3 m thick and centred 2.6 m above the car's position, so its underside is 2.45
    // m up: clear of the car, too low for the robot.
    Block(Car()->transform()->position() + Vector3(0, 2.6f, 0), {6.0f, 0.3f, 8.0f});
    RunFor(1.1);
    Press("Action");
    EXPECT_FALSE(transformer->transformating) << "no headroom for the robot";
    // The sound tells the two refusals apart. A press inside the one-second block is silent, so
    // hearing it means the room check turned him down.
    EXPECT_GE(Playing("Fail"), 1);
    EXPECT_EQ(transformer->currentForm, TransformerForm::Car);
    EXPECT_TRUE(hub->inVehicle);
}

TEST_F(RobotsScene, TheHeroWalksTheSpiderMechAHundredMetresAndGetsOut) {
    Load();
    auto* spider = parked->spawned[0].Get() ? parked->spawned[0]->GetComponent<Game::Mech::DrivableMech>() : nullptr;
    ASSERT_NE(spider, nullptr);
    ASSERT_TRUE(spider->AnimationController->isSpider);
    // Out of the row into the lane, facing east along the street.
    const Vector3 at = spider->transform()->position() + Vector3(0, 0, -5.0f);
    // Both the body and the transform get the new position, so physics and scene agree on where
    // the mech stands before the next step.
    spider->MainRigidbody()->SetPosition(at);
    spider->transform()->SetPositionAndRotation(at, Engine::Quaternion::Euler(0, 90, 0));
    RunFor(1.0);
    GetInThroughOffer(spider, BesideDoor(*spider));
    // The cast yields null for any other controller type, so this checks that the spider is driven
    // by its own kind of controller.
    ASSERT_NE(dynamic_cast<Game::Mech::MechSpiderController*>(spider->Controller()), nullptr);
    RunFor(2.0);  // stands up
    const Vector3 start = spider->transform()->position();
    CPIM::SetAxis("Vertical", 1.0f);
    // Stops at 100 m or after 2000 steps, so a stuck mech fails the check below instead of hanging
    // the test. The distance is a straight line from the start, so walking in circles does not add
    // up.
    for (int i = 0; i < 50 * 40 && Vector3::Distance(spider->transform()->position(), start) < 100.0f; ++i) Step();
    CPIM::SetAxisZero("Vertical");
    EXPECT_GE(Vector3::Distance(spider->transform()->position(), start), 100.0f);
    // An up vector with a dot product of 0.98 is tilted by about 11 degrees, the most that is
    // allowed here.
    EXPECT_GT(Vector3::Dot(spider->transform()->up(), Vector3::up), 0.98f) << "level on the flat street";
    RunFor(1.0);

    // The turret follows the camera: its guns point where the camera looks.
    const Engine::Transform* view = Game::Character::CameraManager::Instance()->GetViewCamera()->transform();
    EXPECT_LT(Vector3::Dot(spider->rotatedPart->forward(), view->forward()), -0.95f) << "the turret's back faces the view";
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    std::string path;
    ASSERT_TRUE(DrawnFrames::Capture("spider_mech.png", [this] { Step(); }, &path).has_value()) << path;

    hub->GetOutFromVehicle(false);
    EXPECT_FALSE(hub->inVehicle);
    // Gives the mech time to sit down; its animator being switched off is what the test takes as
    // the sign that it has.
    RunFor(3.0);
    EXPECT_FALSE(spider->AnimationController->animator()->enabled()) << "sat down";
}

TEST_F(RobotCarChase, TheParkedRobotCarChasesTheHeroStopsBesideHimAndUnfoldsARobotThatTargetsHim) {
    LoadRoads();
    Step(2);
    auto* hub = PlayerInteractionsManager::Instance();
    ASSERT_NE(hub, nullptr);
    Game::Character::CharacterController::Player* hero = hub->Player();
    ASSERT_NE(hero, nullptr);
    Content::Vehicles::ParkedCars* parked = nullptr;
    for (auto* row : Engine::Object::FindObjectsOfType<Content::Vehicles::ParkedCars>())
        if (row->gameObject()->name() == "ParkedRobots") parked = row;
    ASSERT_NE(parked, nullptr);
    // Index 1 is the robot car. The at() call throws if the row is shorter, as this test has no
    // separate check of its size.
    GameObject* carObject = parked->spawned.at(1).Get();
    ASSERT_NE(carObject, nullptr);
    auto* car = carObject->GetComponent<Game::Vehicle::DrivableVehicle>();
    ASSERT_NE(car, nullptr);
    EXPECT_FALSE(car->IsAbleToEnter()) << "a robot car is no car for the hero";
    EXPECT_FLOAT_EQ(car->GetVehicleStatus()->Health.Max, Content::Vehicles::RobotCarTemplates::RobotHealth) << "it has its robot's health";
    auto& pools = Game::GlobalComponent::PoolManager::Instance();

    // The far lane of the street with the parked rows, the hero standing in it 90 m ahead of the robot car.
    const Vector3 kerb = Content::ParkingSpots(hero->transform()->position(), 1)[0];
    const float farLane = FarLane(kerb);
    hero->transform()->SetPosition({kerb.x + 40.0f, 0.0f, farLane});
    const Vector3 carAt{kerb.x - 50.0f, 0.3f, farLane};
    car->MainRigidbody()->SetPosition(carAt);
    car->MainRigidbody()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // Body and transform are given the same pose. A yaw of 90 degrees points the car along
    // positive x, straight at the hero.
    carObject->transform()->SetPositionAndRotation(carAt, Engine::Quaternion::Euler(0, 90, 0));
    Step(2);

    // As the traffic manager starts a robot car's chase.
    auto* autopilot = pools.GetFromPool<Game::Vehicle::TransformerAutopilot>(
        Engine::Templates::Get(Content::Vehicles::RobotCarTemplates::kAutopilot));
    ASSERT_NE(autopilot, nullptr);
    autopilot->transform()->SetParent(car->transform(), false);
    autopilot->InitChase(car->MainRigidbody());

    const double t = RunWhileChasing(*autopilot, 40.0);
    // A fatal check, because the robot looked at below appears only once the chase has ended.
    ASSERT_FALSE(autopilot->isWorking) << "still chasing after 40 s, " << Flat(car->transform()->position(), hero->transform()->position())
                                       << " m away";
    EXPECT_TRUE(autopilot->DriverExit);
    // The car began 90 m away, so more than 50 m covered rules out a robot that unfolded near the
    // start. The 25 m check below then ties the robot to the hero's position.
    EXPECT_GT(Flat(car->transform()->position(), carAt), 50.0f) << "it drove up to the hero, " << t << " s";
    ASSERT_NE(autopilot->transformer.Get(), nullptr) << "its robot came out";
    GameObject* robotObject = autopilot->transformer.Get();
    EXPECT_LT(Flat(robotObject->transform()->position(), hero->transform()->position()), 25.0f);
    EXPECT_FALSE(pools.IsInUse(carObject)) << "the car went back to its pool as the robot unfolded";
    EXPECT_FALSE(pools.IsInUse(autopilot->gameObject()));

    auto* npcRobot = robotObject->GetComponent<::Transformer>();
    ASSERT_NE(npcRobot, nullptr);
    // He comes out in the middle of his change, so the Robot form is checked only after
    // ChangeSeconds and a margin of 0.2 s.
    EXPECT_TRUE(npcRobot->transformating);
    RunFor(Content::Hero::RobotForms::ChangeSeconds + 0.2);
    EXPECT_EQ(npcRobot->currentForm, TransformerForm::Robot);
    EXPECT_TRUE(npcRobot->robotModel->activeSelf());
    auto* npc = robotObject->GetComponent<Game::Enemy::BaseNPC>();
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(npc->CurrentControllerType(), Game::Enemy::BaseNPC::NPCControllerType::Smart);
    auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->CurrentController());
    ASSERT_NE(smart, nullptr);
    // Checked first because calling front() on an empty container is undefined.
    ASSERT_FALSE(smart->targetInSightSensor.empty());
    EXPECT_EQ(smart->targetInSightSensor.front().Get(), hero) << "the robot turns on the hero";
}
