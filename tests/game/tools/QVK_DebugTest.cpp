// The car inspector: measuring in a gizmo pass when the scale changes, the wheel group's three spellings, the
// right-hand wheels turned, the wheels replaced by copies of the first, and the body's layer one level deep.
#include "game/tools/vehiclekit/QVK_Debug.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Gizmos.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The inspector is put on a car made of cubes and run through a gizmo pass or by direct calls; the
// tests then compare the measures it stores and the changes it makes to wheels and layers. The
// wheel methods work on the group that findWheels stores, so tests calling them directly call it
// first, while a gizmo pass needs no such call. The checks go by child index: body before wheel
// group, and wheels as front left, front right, rear left, rear right.
class QVK_DebugTest : public Engine::Testing::TestWorld {
protected:
    // A car: "Body" (a 1.8 x 0.6 x 4.4 box, with a child and a grandchild) and the wheel group (FL, FR, RL, RR).
    GameObject* Car(const std::string& wheelsName = "Wheels") {
        GameObject* car = CreateObject("car");
        GameObject* body = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
        body->SetName("Body");
        body->transform()->SetParent(car->transform(), false);
        body->transform()->SetLocalScale({1.8f, 0.6f, 4.4f});
        CreateObject("Grandchild", CreateObject("Child", body));
        GameObject* wheels = CreateObject(wheelsName, car);
        // The axles lie at z 1.4 and -1.35, so the wheelbase is 1.4 + 1.35 = 2.75.
        const Vector3 at[] = {{-0.8f, 0.35f, 1.4f}, {0.8f, 0.35f, 1.4f}, {-0.8f, 0.35f, -1.35f}, {0.8f, 0.35f, -1.35f}};
        const char* names[] = {"FL", "FR", "RL", "RR"};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
            w->SetName(names[i]);
            w->transform()->SetParent(wheels->transform(), false);
            w->transform()->SetLocalPosition(at[i]);
            w->transform()->SetLocalScale({0.22f, 0.66f, 0.66f});
            // Each wheel has its own collider, so a car starts with four, and the test for surplus
            // ones has three to lose.
            w->AddComponent<Engine::WheelCollider>();
        }
        return car;
    }
};

TEST_F(QVK_DebugTest, AGizmoPassAfterAScaleChangeMeasuresTheCar) {
    GameObject* car = Car();
    auto* check = car->AddComponent<QVK_Debug>();
    // The first pass measures because the stored scale doesn't match the car's yet. The radius is
    // half the wheel's height, 0.66 / 2 = 0.33, and width and length are those of the body.
    Engine::Gizmos::RunPass(*car);
    EXPECT_NEAR(check->wheelBaseDist, 2.75f, 1e-5f);
    EXPECT_NEAR(check->wheelRadius, 0.33f, 1e-5f);
    EXPECT_NEAR(check->carWidth, 1.8f, 1e-5f);
    EXPECT_NEAR(check->carLength, 4.4f, 1e-5f);
    EXPECT_EQ(check->locScale, Vector3::one);
    // Without a chosen collider to keep, no wheel loses its own.
    EXPECT_FALSE(check->copiedWheelColliders);

    // Unchanged scale: no new measurement.
    check->wheelBaseDist = 0;
    Engine::Gizmos::RunPass(*car);
    EXPECT_EQ(check->wheelBaseDist, 0.0f);
    // A change of 0.00001 on one axis must already count, so the scales can't be compared with a
    // coarse tolerance.
    car->transform()->SetLocalScale({1.0f, 1.0f, 1.00001f});
    Engine::Gizmos::RunPass(*car);
    EXPECT_GT(check->wheelBaseDist, 2.7f);
}

TEST_F(QVK_DebugTest, TheWheelGroupIsFoundInEachOfItsThreeSpellingsOnly) {
    for (const char* name : {"Wheels", "wheels", "WHEELS", "WheelGroup"}) {
        auto* check = Car(name)->AddComponent<QVK_Debug>();
        check->findWheels();
        // Both sides are truth values, so this one line demands a find for the three spellings and
        // none for "WheelGroup".
        EXPECT_EQ(check->wheels.Get() != nullptr, std::string(name) != "WheelGroup") << name;
    }
    // OnValidate123 looks only for "Wheels".
    auto* check = Car("WHEELS")->AddComponent<QVK_Debug>();
    check->OnValidate123();
    EXPECT_EQ(check->wheels.Get(), nullptr);
    EXPECT_EQ(check->wheelBaseDist, 0.0f);
}

TEST_F(QVK_DebugTest, TheRightWheelsTurnHalfRoundAndTheLeftStay) {
    GameObject* car = Car();
    auto* check = car->AddComponent<QVK_Debug>();
    check->findWheels();
    Engine::Transform* wheels = check->wheels.Get();
    // Starting at 350 shows that the half turn is added to the wheel's angle and not simply set:
    // 350 + 180 = 530, which is 170 after a full round. Wheel 3 starts at 0 and ends at 180.
    wheels->GetChild(1)->SetLocalEulerAngles({0, 350, 0});
    check->rotateRightWheels();
    EXPECT_NEAR(wheels->GetChild(0)->localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(wheels->GetChild(1)->localEulerAngles().y, 170.0f, 1e-3f);
    EXPECT_NEAR(wheels->GetChild(2)->localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(wheels->GetChild(3)->localEulerAngles().y, 180.0f, 1e-3f);
}

TEST_F(QVK_DebugTest, ReplacingLeavesFourWheelsTheLastThreeCopiesOfTheFirstWithTheirNames) {
    GameObject* car = Car();
    auto* check = car->AddComponent<QVK_Debug>();
    check->findWheels();
    Engine::Transform* wheels = check->wheels.Get();
    // The changed scale marks the first wheel. Copies have a height of 0.8, while a wheel left
    // from before would still have 0.66.
    wheels->GetChild(0)->SetLocalScale({0.3f, 0.8f, 0.8f});
    // The position is copied out beforehand, as the wheel it belongs to is about to be replaced.
    const Vector3 rearRight = wheels->GetChild(3)->position();
    Engine::Testing::LogCapture log;
    check->replaceWheelsWithFirstOne();
    // No step is run in between, so the old wheels must be gone by the time the call returns, not
    // at the end of the frame.
    ASSERT_EQ(wheels->childCount(), 4);
    const char* names[] = {"FL", "FR", "RL", "RR"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(wheels->GetChild(i)->gameObject()->name(), names[i]);
        EXPECT_NEAR(wheels->GetChild(i)->localScale().y, 0.8f, 1e-5f) << names[i];
    }
    EXPECT_NEAR(Vector3::Distance(wheels->GetChild(3)->position(), rearRight), 0.0f, 1e-5f);
    EXPECT_TRUE(log.Contains("DONE BOSS"));
}

TEST_F(QVK_DebugTest, SurplusWheelCollidersGoOnceOneIsChosen) {
    GameObject* car = Car();
    auto* check = car->AddComponent<QVK_Debug>();
    check->findWheels();
    // The collider chosen in WC is the one that stays. The pass removes the other three and sets
    // the flag, which remains false as long as WC is empty.
    check->WC = check->wheels.Get()->GetChild(0)->GetComponent<Engine::WheelCollider>();
    Engine::Gizmos::RunPass(*car);
    EXPECT_TRUE(check->copiedWheelColliders);
    EXPECT_EQ(car->GetComponentsInChildren<Engine::WheelCollider>().size(), 1u);
}

TEST_F(QVK_DebugTest, TheBodyLayerReachesItsChildrenButNotBelow) {
    GameObject* car = Car();
    auto* check = car->AddComponent<QVK_Debug>();
    check->changeBodyLayerCM();
    Engine::Transform* body = car->transform()->GetChild(0);
    EXPECT_EQ(body->gameObject()->layer(), 13);
    EXPECT_EQ(body->Find("Child")->gameObject()->layer(), 13);
    // The grandchild still has its starting layer, 0, which shows that the change isn't passed
    // down the whole tree.
    EXPECT_EQ(body->Find("Child/Grandchild")->gameObject()->layer(), 0);
}

TEST_F(QVK_DebugTest, WithoutAWheelGroupTheMeasuresStayAsTheyWere) {
    GameObject* car = CreateObject("bare");
    auto* check = car->AddComponent<QVK_Debug>();
    // No group is found, so the three calls that follow work on a null reference and have to
    // return without touching anything.
    check->findWheels();
    check->DebugWheelBase();
    check->rotateRightWheels();
    check->replaceWheelsWithFirstOne();
    EXPECT_EQ(check->wheelBaseDist, 0.0f);
    EXPECT_EQ(check->wheelRadius, 0.0f);
}

}  // namespace
}  // namespace Game::Tools
