// The vehicle kit's world box and collider fitting: a cube off the origin, a turned mesh, the one box left on
// the target, the fitted centre and size, the scale division, and an object without meshes.
#include "game/tools/vehiclekit/QVK_centerPivot.h"
#include "tests/support/TestWorld.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::Vector3;

// Checks the world box around an object's meshes and the box colliders fitted to it. The tests
// place primitive cubes under small hierarchies, so each expected corner is the cube's centre plus
// or minus half its size. Vectors are compared axis by axis within 1e-4, because the values pass
// through float transforms, and the label tells which vector failed. Further tests cover the
// reduction of corner pairs to one box, an object without meshes, and the component's log line.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class QVK_centerPivotTest : public Engine::Testing::TestWorld {
protected:
    // A cube mesh of the given size (the primitive is 1 m) under parent.
    Engine::GameObject* Cube(Engine::GameObject* parent, const Vector3& at, float size = 2.0f) {
        Engine::GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
        // Without a parent the cube stays at the top level, and its local scale is then its world
        // size.
        if (parent) cube->transform()->SetParent(parent->transform(), false);
        // Set after parenting, so the position is in world space whatever the parent's own
        // position.
        cube->transform()->SetPosition(at);
        cube->transform()->SetLocalScale(Vector3::one * size);
        return cube;
    }
};

TEST_F(QVK_centerPivotTest, ACubeOfSizeTwoAtFiveGivesItsCornersAndCentre) {
    Engine::GameObject* model = CreateObject("model");
    Cube(model, {5, 0, 0});
    const QVK_MinMaxPoints box = QVK_centerPivot::getMinMaxPoints(model);
    // Centre 5 and half size 1 give 4 to 6 on x and -1 to 1 on the other axes.
    ExpectNear(box.min, {4, -1, -1}, "min");
    ExpectNear(box.max, {6, 1, 1}, "max");
    ExpectNear(QVK_centerPivot::centerPoint(model), {5, 0, 0}, "centre");
    ExpectNear(QVK_centerPivot::getWorldPointCenter(model), {5, 0, 0}, "world centre");
}

TEST_F(QVK_centerPivotTest, AMeshTurnedHalfRoundStillGivesMinBelowMax) {
    Engine::GameObject* model = CreateObject("model");
    // Half a turn about y carries the mesh's lowest x and z corner to the highest. The box
    // therefore has to be ordered per axis after the corners are in world space.
    Cube(model, {0, 0, 0})->transform()->SetEulerAngles({0, 180, 0});
    const QVK_MinMaxPoints box = QVK_centerPivot::getMinMaxPoints(model);
    EXPECT_LT(box.min.x, box.max.x);
    EXPECT_LT(box.min.y, box.max.y);
    EXPECT_LT(box.min.z, box.max.z);
}

TEST_F(QVK_centerPivotTest, FittingLeavesOneBoxOnTheTargetAndNoneAddedOnTheMeshes) {
    Engine::GameObject* car = CreateObject("car");
    // The target inherits this position, so it stands at x = 1 while the meshes' centre is at x =
    // 5; the fitted centre is 5 - 1 = 4.
    car->transform()->SetPosition({1, 0, 0});
    Engine::GameObject* target = CreateObject("Collider", car);
    // A collider of another type and an old box are both put on the target. The count below goes
    // by the base type, so it proves that both were cleared.
    target->AddComponent<Engine::SphereCollider>();
    target->AddComponent<Engine::BoxCollider>();
    Engine::GameObject* meshes = CreateObject("Body", car);
    Cube(meshes, {5, 0, 0});
    Engine::BoxCollider* fitted = QVK_centerPivot::getBoxColliderOnOtherTransform(target, meshes);
    EXPECT_EQ(target->GetComponents<Engine::Collider>().size(), 1u);
    EXPECT_EQ(target->GetComponent<Engine::BoxCollider>(), fitted);
    // A box used for measuring on the meshes' object must not stay behind there.
    EXPECT_EQ(meshes->GetComponent<Engine::BoxCollider>(), nullptr);
    // Unturned and unscaled: the meshes' world centre less the target's position, and their world extent.
    ExpectNear(fitted->center(), {4, 0, 0}, "centre");
    ExpectNear(fitted->size(), {2, 2, 2}, "size");
}

TEST_F(QVK_centerPivotTest, SizesAreInTheObjectsOwnScale) {
    Engine::GameObject* model = CreateObject("model");
    model->transform()->SetLocalScale({2, 2, 2});
    // Scaled to 4 before it has a parent. Made under the model it would take on the model's scale
    // too and span 8 m.
    Engine::GameObject* cube = Cube(nullptr, {0, 0, 0}, 4.0f);
    cube->transform()->SetParent(model->transform(), true);  // spans 4 m in the world
    // Collider sizes are in local units: 4 m in the world divided by the model's scale of 2 gives
    // 2.
    ExpectNear(QVK_centerPivot::AddBoxCollider(model)->size(), {2, 2, 2}, "size");
}

TEST_F(QVK_centerPivotTest, NoMeshGivesAZeroBoxAndAWarning) {
    Engine::GameObject* empty = CreateObject("empty");
    Engine::Testing::LogCapture log;
    const QVK_MinMaxPoints box = QVK_centerPivot::getMinMaxPoints(empty);
    ExpectNear(box.min, Vector3::zero, "min");
    ExpectNear(box.max, Vector3::zero, "max");
    EXPECT_TRUE(log.Contains("no mesh under \"empty\"", Engine::LogLevel::Warning));
    EXPECT_EQ(QVK_centerPivot::resultantBound(empty).size(), Vector3::zero);
    EXPECT_TRUE(log.Contains("total mesh count: 0"));
    // Even without a mesh this returns an object, placed at the origin, and not null.
    EXPECT_EQ(QVK_centerPivot::getCenterPointOLD(empty)->transform()->position(), Vector3::zero);
}

TEST_F(QVK_centerPivotTest, TheTwoReductionsDifferWhenCornersComeSwapped) {
    // The first pair has its larger corner in the min place, the second is in order.
    const std::vector<QVK_MinMaxPoints> pairs{{{1, 1, 1}, {-1, -1, -1}}, {{0, 0, 0}, {2, 2, 2}}};
    const QVK_MinMaxPoints mixed = QVK_centerPivot::filterateTheList2(pairs);
    // This reduction looks at both corners of each pair, so the -1 stored as a max still becomes
    // the minimum.
    ExpectNear(mixed.min, {-1, -1, -1}, "mixed min");
    ExpectNear(mixed.max, {2, 2, 2}, "mixed max");
    const QVK_MinMaxPoints apart = QVK_centerPivot::filterateTheList(pairs);
    // Here mins are compared with mins only: the lower of 1 and 0 is 0, and the -1 in the first
    // pair's max is not considered.
    ExpectNear(apart.min, {0, 0, 0}, "min of mins");
    ExpectNear(apart.max, {2, 2, 2}, "max of maxes");
}

TEST_F(QVK_centerPivotTest, TheComponentLogsTheCentreOfItsMesh) {
    Engine::Testing::LogCapture log;
    Engine::GameObject* cube = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    // Adding the component is enough to produce the line; no frame is stepped.
    cube->AddComponent<QVK_centerPivot>();
    EXPECT_TRUE(log.Contains("Center of Mesh: (0.00, 0.00, 0.00)"));
}

}  // namespace
}  // namespace Game::Tools
