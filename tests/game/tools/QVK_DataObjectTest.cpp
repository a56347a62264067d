// The vehicle kit's assembly: traffic cars on the plain template and on an override template, the wheels rebuilt
// (names, lift, steering), the extras left out, wrecks with their wheel sides and burnt paint, specific cars, and
// the play test that stops in the game.
#include "game/tools/vehiclekit/QVK_DataObject.h"
#include "game/tools/vehiclekit/QVK_Extensions.h"
#include "game/tools/vehiclekit/QVK_PlayTesting.h"
#include "game/vehicles/DestroyedCar.h"
#include "game/vehicles/DrivableCar.h"
#include "game/vehicles/SteeringWheels.h"
#include "game/vehicles/VehicleSpecific.h"
#include "game/vehicles/VehicleStatus.h"
#include "game/vehicles/controllers/SimpleWheelController.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Models made of cubes are run through the kit's assembly, and the hierarchy, components and
// measures that come out are checked. SetUp fills the traffic data with detached templates, Model
// supplies the object to convert, and a test calls InstallCopier when components have to be copied
// from templates. The copier, modelBottomPositionCOM and template_DrivableVehicle are static and
// outlive a test: TearDown resets the first two, and the test that sets the third clears it
// itself. Child order matters throughout: body, wheel group, then extras.
class QVK_DataObjectTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        data_ = CreateWith<QVK_DataObject>("QVK_DataObject");
        auto& traffic = data_->mainTrafficCar_data;
        traffic.trPrefix = "Traffic";
        traffic.pointsOffset = 0.3f;
        traffic.comOffset = {0, 0.45f, 0.1f};
        traffic.carColMat = std::make_shared<Engine::PhysicMaterial>("CarBody");
        traffic.mainTrDefaultprefab = TemplateCar("KitCar");
        traffic.frontWheelRef = WheelTemplate("Front");
        traffic.rearWheelRef = WheelTemplate("Rear");
        // Set by hand, as a fixed bottom point makes the results predictable. Its 0.05 comes back
        // as the height of the collider parts and, added to the 0.45 of comOffset, as a centre of
        // mass at 0.5.
        QVK_DataObject::modelBottomPositionCOM = {0, 0.05f, 0};
    }
    void TearDown() override {
        QVK_Extensions::copier() = nullptr;
        QVK_DataObject::modelBottomPositionCOM = Vector3::zero;
        TestWorld::TearDown();
    }
    // The kit copies components through this hook, and here it adds a clone to the target. While
    // the hook is null nothing is copied, so cars get no wheel colliders and wrecks no rigid
    // bodies. Tests that expect either must call this before the assembly.
    static void InstallCopier() {
        QVK_Extensions::copier() = [](const Engine::Component& c, GameObject& target) { target.AddComponent(c.EngineClone()); };
    }

    // The smallest car that the traffic assembly is tested with. The tests find its parts by these
    // names, so a rename has to be made in both places. "Source" and "Collider" each start with a
    // box, so that a check for exactly one box per part also shows that none was added beside the
    // old one.
    static GameObject* TemplateCar(const std::string& name) {
        GameObject* root = Engine::Templates::CreateDetached(name);
        root->AddComponent<Vehicle::DrivableCar>();
        root->AddComponent<Vehicle::SteeringWheels>();
        GameObject::Create("Source", root->transform())->AddComponent<Engine::BoxCollider>();
        GameObject* collider = GameObject::Create("Collider", root->transform());
        collider->AddComponent<Engine::BoxCollider>();
        collider->AddComponent<Vehicle::VehicleStatus>();
        GameObject* points = GameObject::Create("Points", root->transform());
        GameObject::Create("TrafficDriver", points->transform());
        GameObject::Create("COM", points->transform());
        return root;
    }
    // The collider sits on a detached object outside the scene, and tires receive clones of it
    // through the copier.
    static Engine::WheelCollider* WheelTemplate(const std::string& name) {
        return Engine::Templates::CreateDetached(name)->AddComponent<Engine::WheelCollider>();
    }
    // A cube mesh object of the given size under parent, at a local position.
    static GameObject* Mesh(GameObject* parent, const std::string& name, const Vector3& at, const Vector3& size) {
        // The cube is one unit wide, so its local scale is its size in units as long as its
        // parents are unscaled. It also brings a BoxCollider of its own, which the wreck test
        // builds on.
        GameObject* m = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
        m->SetName(name);
        m->transform()->SetParent(parent->transform(), false);
        m->transform()->SetLocalPosition(at);
        m->transform()->SetLocalScale(size);
        return m;
    }
    // A pivoted model: "Body", the wheel group (FL, FR, RL, RR, then more), and the extra groups.
    GameObject* Model(const std::string& name, int wheels = 4, int extras = 1) {
        GameObject* model = CreateObject(name);
        // Away from the origin, world and local positions differ, so a mix-up of the two shows in
        // the results.
        model->transform()->SetPosition({10, 0, 20});
        GameObject* body = CreateObject("Body", model);
        Mesh(body, "Shell", {0, 0.6f, 0}, {1.8f, 0.6f, 4.4f});
        GameObject* group = CreateObject("WheelGroup", model);
        // Even indices stand on the left at x -0.8, odd ones on the right at 0.8. The integer
        // division i / 2 gives the axle: wheels 0 and 1 are at z 1.38, 2 and 3 at 0.38, and a
        // fifth wheel stands alone on the left at -0.62.
        for (int i = 0; i < wheels; ++i)
            Mesh(group, "Wheel_" + std::to_string(i), {i % 2 == 0 ? -0.8f : 0.8f, 0.33f, 1.38f - 1.0f * (i / 2)}, {0.22f, 0.66f, 0.66f});
        // Each extra is a child of the model in its own right, behind the wheel group. Two extras
        // therefore make a model with four children.
        for (int i = 0; i < extras; ++i) Mesh(CreateObject("Extra" + std::to_string(i), model), "Light", {0, 0.7f, 2.2f}, {1, 0.1f, 0.1f});
        return model;
    }

    QVK_DataObject* data_ = nullptr;
};

TEST_F(QVK_DataObjectTest, ATrafficCarIsNamedAfterTheModelAndKeepsOnlyItsBody) {
    InstallCopier();
    GameObject* model = Model("Sedan_Blue_LOD0", 4, 2);
    GameObject* car = QVK_DataObject::makeTrafficMain(model, *data_, nullptr, nullptr);
    ASSERT_NE(car, nullptr);
    // The name is cut at its first underscore: "Sedan_Blue_LOD0" gives "Sedan", to which the car
    // adds trPrefix and the model its own ending.
    EXPECT_EQ(car->name(), "Sedan_Traffic");
    EXPECT_EQ(model->name(), "Sedan_simpleModel");
    EXPECT_EQ(model->transform()->parent(), car->transform());
    EXPECT_EQ(car->transform()->position(), Vector3(10, 0, 20));
    ASSERT_EQ(model->transform()->childCount(), 1);  // the wheel group and both extras are gone
    GameObject* body = model->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(body->name(), "Body");

    auto* vehicle = car->GetComponent<Vehicle::DrivableCar>();
    // SimpleModel refers to the body object, not to the model's root. The single renderer is the
    // shell's, so neither the wheels nor the extras were counted as bodywork.
    EXPECT_EQ(vehicle->SimpleModel.Get(), body);
    EXPECT_EQ(vehicle->BodyRenderers.size(), 1u);
    ASSERT_EQ(vehicle->BodyMaterials.size(), 1u);
    EXPECT_EQ(vehicle->BodyMaterials[0], body->GetComponentInChildren<Engine::MeshRenderer>()->sharedMaterial());

    // One box each on "Source" and "Collider", at the model's bottom, round the body; the damage box gets the material.
    for (const char* part : {"Source", "Collider"}) {
        Engine::Transform* t = car->transform()->Find(part);
        // The part's world position is the bottom point itself, not an offset from the car at (10,
        // 0, 20). The box centre therefore has to carry the distance to the body, which is why its
        // x is 10.
        EXPECT_EQ(t->position(), Vector3(0, 0.05f, 0)) << part;
        ASSERT_EQ(t->gameObject()->GetComponents<Engine::Collider>().size(), 1u) << part;
        auto* box = t->GetComponent<Engine::BoxCollider>();
        EXPECT_NEAR(box->size().z, 4.4f, 1e-4f) << part;
        EXPECT_NEAR(box->center().x, 10.0f, 1e-4f) << part;
    }
    EXPECT_EQ(car->transform()->Find("Collider")->GetComponent<Engine::BoxCollider>()->sharedMaterial(), data_->mainTrafficCar_data.carColMat);
    EXPECT_EQ(body->GetComponent<Engine::BoxCollider>(), nullptr);

    Engine::Transform* points = car->transform()->Find("Points");
    // The group is lowered by pointsOffset and the driver point raised by the same amount: -0.3 +
    // 0.3 = 0. The driver thus stays level with the car's root.
    EXPECT_FLOAT_EQ(points->localPosition().y, -0.3f);
    EXPECT_FLOAT_EQ(points->Find("TrafficDriver")->localPosition().y, 0.3f);
    // In world space again: the bottom point (0, 0.05, 0) plus comOffset (0, 0.45, 0.1) gives y
    // 0.5 and z 0.1.
    const Vector3 com = points->Find("COM")->position();
    EXPECT_NEAR(com.y, 0.5f, 1e-5f);
    EXPECT_NEAR(com.z, 0.1f, 1e-5f);
    // The assembly works through this static reference and has to leave it empty, so that no
    // finished car is carried into the next run.
    EXPECT_EQ(mainTrafficCarStruct::tempNewInstanCopy.Get(), nullptr);
}

TEST_F(QVK_DataObjectTest, FiveWheelsGetTheirTiresAndPivotsAndOnlyTheFrontTwoSteer) {
    InstallCopier();
    GameObject* model = Model("Truck", 5, 0);
    std::vector<Vector3> meshesAt;
    // The positions are taken before the assembly, because it moves the meshes to new parents.
    // Child 1 of the model is the wheel group.
    for (int i = 0; i < 5; ++i) meshesAt.push_back(model->transform()->GetChild(1)->GetChild(i)->position());
    GameObject* car = QVK_DataObject::makeTrafficMain(model, *data_, nullptr, nullptr);
    Engine::Transform* wheels = car->transform()->Find("Wheels");
    ASSERT_NE(wheels, nullptr);
    ASSERT_EQ(wheels->childCount(), 5);
    // The first four wheels are named by their place in the order. From the fifth on the number
    // counts from 1, so index 4 gives "Tire_5", just as its pivot is "wPivot_5".
    const char* names[] = {"Tire_FL", "Tire_FR", "Tire_RL", "Tire_RR", "Tire_5"};
    for (int i = 0; i < 5; ++i) {
        Engine::Transform* tire = wheels->GetChild(i);
        EXPECT_EQ(tire->gameObject()->name(), names[i]);
        // Each wheel becomes a chain of tire, pivot and mesh, with one pivot to a tire.
        ASSERT_EQ(tire->childCount(), 1);
        Engine::Transform* pivot = tire->GetChild(0);
        EXPECT_EQ(pivot->gameObject()->name(), "wPivot_" + std::to_string(i + 1));
        // The mesh stays where it was; the tire's centre rises by the tire offset.
        const Vector3 mesh = pivot->GetChild(0)->position();
        EXPECT_NEAR(Vector3::Distance(mesh, meshesAt[static_cast<std::size_t>(i)]), 0.0f, 1e-5f) << names[i];
        // With the mesh centre at a height of 0.33, the tire's centre lies at 0.33 + 0.1065 =
        // 0.4365.
        EXPECT_NEAR(tire->position().y - mesh.y, 0.1065f, 1e-5f) << names[i];
        EXPECT_NE(tire->GetComponent<Vehicle::SimpleWheelController>(), nullptr);
        auto* collider = tire->GetComponent<Engine::WheelCollider>();
        ASSERT_NE(collider, nullptr);
        // The radius comes from the mesh, half of its height of 0.66, and not from the wheel
        // template.
        EXPECT_NEAR(collider->radius(), 0.33f, 1e-5f);
    }
    const auto& steering = car->GetComponent<Vehicle::SteeringWheels>()->Wheels;
    ASSERT_EQ(steering.size(), 2u);
    EXPECT_EQ(steering[0]->gameObject()->name(), "Tire_FL");
    EXPECT_EQ(steering[1]->gameObject()->name(), "Tire_FR");
}

// In the game nothing copies the template colliders: no tire gets one and nothing steers.
TEST_F(QVK_DataObjectTest, WithoutAnEditorCopierNoTireGetsAWheelCollider) {
    GameObject* car = QVK_DataObject::makeTrafficMain(Model("Sedan_Blue_LOD0"), *data_, nullptr, nullptr);
    // The loop passes by having nothing to go through; a collider that does turn up is reported
    // under its object's name.
    for (Engine::WheelCollider* c : car->GetComponentsInChildren<Engine::WheelCollider>(true)) ADD_FAILURE() << c->gameObject()->name();
    EXPECT_TRUE(car->GetComponent<Vehicle::SteeringWheels>()->Wheels.empty());
}

TEST_F(QVK_DataObjectTest, TheWreckAndSpecificTemplatesAreLinkedWhenGiven) {
    GameObject* wreck = Engine::Templates::CreateDetached("Wreck");
    GameObject* specific = Engine::Templates::CreateDetached("Specific");
    // The car keeps a reference to this component, not to the object that carries it, so the
    // template needs one for the link to be made.
    auto* sheet = specific->AddComponent<Vehicle::VehicleSpecific>();
    GameObject* car = QVK_DataObject::makeTrafficMain(Model("Sedan_Blue_LOD0"), *data_, wreck, specific);
    EXPECT_EQ(car->transform()->Find("Collider")->GetComponent<Vehicle::VehicleStatus>()->DestroyReplace.Get(), wreck);
    EXPECT_EQ(car->GetComponent<Vehicle::DrivableCar>()->VehicleSpecificPrefab.Get(), sheet);
}

TEST_F(QVK_DataObjectTest, TheOverrideTemplateLosesItsWheelsAndTheDefaultTemplateKeepsThem) {
    InstallCopier();
    // The default template already carries a "Wheels" group: it stays beside the new one.
    GameObject* plain = data_->mainTrafficCar_data.mainTrDefaultprefab.Get();
    GameObject::Create("Wheels", plain->transform());
    GameObject* car = QVK_DataObject::makeTrafficMain(Model("Plain_A"), *data_, nullptr, nullptr);
    int groups = 0;
    // The comparison adds 1 for each matching direct child. Find returns a single object, so it
    // couldn't tell one group from two.
    for (int i = 0; i < car->transform()->childCount(); ++i) groups += car->transform()->GetChild(i)->gameObject()->name() == "Wheels";
    EXPECT_EQ(groups, 2);

    // The override: its model, renderers and wheels go, its wheel colliders are the ones copied, and the
    // damage collider's first child moves up to the root.
    GameObject* full = TemplateCar("FullCar");
    auto* fullCar = full->GetComponent<Vehicle::DrivableCar>();
    GameObject* oldModel = GameObject::Create("OldModel", full->transform());
    // This reference tells the assembly which child is the old model, and that child must be gone
    // from the finished car.
    fullCar->SimpleModel = oldModel;
    GameObject* oldWheels = GameObject::Create("Wheels", full->transform());
    for (const char* tire : {"Tire_FL", "Tire_FR", "Tire_RL", "Tire_RR"})
        GameObject::Create(tire, oldWheels->transform())->AddComponent<Engine::WheelCollider>()->SetRadius(0.42f);
    GameObject::Create("Cabin", full->transform()->Find("Collider"));
    // While this static is set, the assembly starts from it instead of the default template. It is
    // cleared straight after the call, since TearDown doesn't do so and a later test would
    // otherwise build on this car.
    QVK_DataObject::template_DrivableVehicle = full;
    GameObject* override = QVK_DataObject::makeTrafficMain(Model("Override_B"), *data_, nullptr, nullptr);
    QVK_DataObject::template_DrivableVehicle = nullptr;
    EXPECT_EQ(override->transform()->Find("OldModel"), nullptr);
    EXPECT_NE(override->transform()->Find("Cabin"), nullptr);
    EXPECT_EQ(override->transform()->Find("Collider")->childCount(), 0);
    // The old wheels are set aside under a temporary name during the assembly. Both spellings are
    // looked for, so no such group may stay in the scene with or without the clone suffix.
    EXPECT_EQ(Engine::GameObject::Find("Wheels(Clone)_TempWheels"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("Wheels_TempWheels"), nullptr);
    // Four children mean that the group holds the new tires alone; with the template's tires still
    // in it there would be eight.
    EXPECT_EQ(override->transform()->Find("Wheels")->childCount(), 4);
    EXPECT_EQ(override->GetComponent<Vehicle::SteeringWheels>()->Wheels.size(), 2u);
}

TEST_F(QVK_DataObjectTest, AWreckPushesWheelsZeroAndTwoLeftAndOneAndThreeRightAndIsBurnt) {
    auto& wreckData = data_->destruction_data;
    wreckData.destroyedBlackMat = std::make_shared<Engine::Material>("Standard");
    // Both bodies stand on detached templates. The copier clones one onto the model's root and the
    // other onto the wheels.
    wreckData.body_rb = Engine::Templates::CreateDetached("BodyRb")->AddComponent<Engine::RigidBody>();
    wreckData.wheel_rb = Engine::Templates::CreateDetached("WheelRb")->AddComponent<Engine::RigidBody>();
    wreckData.wheelPushStrength = 14.0f;
    GameObject* model = Model("Wreck_A", 4, 0);
    model->transform()->GetChild(1)->GetChild(3)->gameObject()->AddComponent<Engine::BoxCollider>();  // a second box to lose

    // In the game nothing copies bodies: no wheel has a body, so there is nothing to push.
    wreckData.convertCar(model);
    auto* wreck = model->GetComponent<Vehicle::DestroyedCar>();
    ASSERT_NE(wreck, nullptr);
    EXPECT_TRUE(wreck->LeftWheels.empty());

    InstallCopier();
    // The same model is converted again, this time with the copier. The second run must leave one
    // DestroyedCar, not two, and the pointer is fetched anew because the first component may have
    // been replaced.
    wreckData.convertCar(model);
    EXPECT_EQ(model->GetComponents<Vehicle::DestroyedCar>().size(), 1u);
    wreck = model->GetComponent<Vehicle::DestroyedCar>();
    EXPECT_FLOAT_EQ(wreck->WheelPushStrength, 14.0f);
    EXPECT_NE(model->GetComponent<Engine::RigidBody>(), nullptr);
    // The wheels alternate between the sides: 0 and 2 stand at x -0.8, 1 and 3 at 0.8. Within each
    // list they keep the order of the group, front before rear.
    ASSERT_EQ(wreck->LeftWheels.size(), 2u);
    ASSERT_EQ(wreck->RightWheels.size(), 2u);
    EXPECT_EQ(wreck->LeftWheels[0]->gameObject()->name(), "Wheel_0");
    EXPECT_EQ(wreck->LeftWheels[1]->gameObject()->name(), "Wheel_2");
    EXPECT_EQ(wreck->RightWheels[0]->gameObject()->name(), "Wheel_1");
    EXPECT_EQ(wreck->RightWheels[1]->gameObject()->name(), "Wheel_3");
    // One box per wheel is expected even after two conversions, and also on wheel 3, which was
    // given a second one above.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(model->transform()->GetChild(1)->GetChild(i)->gameObject()->GetComponents<Engine::BoxCollider>().size(), 1u) << i;
    // Every material slot is compared, not just the first, as a renderer with several would
    // otherwise keep some of its paint. Child 0 is the body, so the wheels' materials aren't
    // checked.
    for (Engine::Renderer* r : model->transform()->GetChild(0)->gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        for (const auto& m : r->sharedMaterials()) EXPECT_EQ(m, wreckData.destroyedBlackMat);
}

TEST_F(QVK_DataObjectTest, ASpecificCarTakesTheModelItsNameRenderersAndAnimatedDoor) {
    GameObject* model = Model("Coupe_Red", 4, 0);
    // The door hangs two levels below the model's root, inside the body, so the renderer search
    // has to go down the whole tree to count it.
    GameObject* doors = CreateObject("Doors", model->transform()->GetChild(0)->gameObject());
    GameObject* door = Mesh(doors, "Door_L", {-0.9f, 0.6f, 0.3f}, {0.04f, 0.5f, 1.1f});
    GameObject* hingeTemplate = Engine::Templates::CreateDetached("DoorHinge");
    hingeTemplate->AddComponent<Engine::Animator>();
    GameObject* car = CreateObject("Coupe_Specific");
    car->AddComponent<Vehicle::CarSpecific>();
    QVK_DataObject::makeThisSpecific_optimized(model, car, door->transform(), hingeTemplate);
    EXPECT_EQ(model->name(), "Coupe_Red_Model");
    EXPECT_EQ(model->transform()->parent(), car->transform());
    auto* spec = car->GetComponent<Vehicle::CarSpecific>();
    // The specific car keeps the model's full former name, "Coupe_Red", whereas a traffic car's
    // name is cut at the underscore. The model object itself gets an added "_Model".
    EXPECT_EQ(spec->NameStr, "Coupe_Red");
    EXPECT_EQ(spec->BodyRenderers.size(), 6u);  // shell, four wheels, the door
    // The hinge goes in between, giving Doors, DoorHinge, Door_L from the top down, so the group
    // still has one child. The hinge bears the template's name with no clone suffix, and its
    // animator is the one that the car refers to.
    ASSERT_EQ(doors->transform()->childCount(), 1);
    Engine::Transform* hinge = doors->transform()->GetChild(0);
    EXPECT_EQ(hinge->gameObject()->name(), "DoorHinge");
    EXPECT_EQ(door->transform()->parent(), hinge);
    EXPECT_EQ(spec->CarAnimator.Get(), hinge->GetComponent<Engine::Animator>());

    // Without a CarSpecific only the model moves.
    GameObject* other = Model("Van_White", 4, 0);
    GameObject* bare = CreateObject("Bare");
    // The door and the hinge template may both be null; the model is still moved under the car.
    QVK_DataObject::makeThisSpecific_optimized(other, bare, nullptr, nullptr);
    EXPECT_EQ(other->transform()->parent(), bare->transform());
}

TEST_F(QVK_DataObjectTest, ThePlayTestStopsAtTheMissingDataObjectAndRunsOnce) {
    GameObject* model = Model("Sedan_Blue_LOD0");
    auto* test = CreateWith<QVK_PlayTesting>("PlayTest");
    test->origObject = model;
    Engine::Testing::LogCapture log;
    // The run starts by itself after a delay, and 5.1 seconds are enough for it to have happened.
    // It logs message 0 and then stops with the error, as QVKD is still unset.
    RunFor(5.1);
    EXPECT_TRUE(log.Contains("ye b thk hai 0"));
    EXPECT_TRUE(log.Contains("QVK_DataObject not found!", Engine::LogLevel::Error));
    // Clearing the log makes sure that the messages below come from the direct call alone. With
    // QVKD set, that call gets as far as message 1 and ends before message 2.
    log.Clear();
    test->QVKD = data_;
    test->processT();
    EXPECT_TRUE(log.Contains("ye b thk hai 1"));
    EXPECT_FALSE(log.Contains("ye b thk hai 2"));
}

}  // namespace
}  // namespace Game::Tools
