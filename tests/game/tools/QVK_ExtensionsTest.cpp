// The hierarchy, component and vector helpers the game uses in play: the search orders, the component fetch,
// the clone, the mirrored offset and the squared distance.
#include "game/tools/vehiclekit/ExtensionMethods2.h"
#include "game/tools/vehiclekit/QVK_Extensions.h"

#include "tests/support/TestWorld.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Tools::ExtensionMethods2;
using Game::Tools::QVK_Extensions;

namespace {

// Checks static hierarchy, component and vector helpers against one small tree, built anew before
// each test. The tree holds two names containing "IK", one deep under the first child and one
// directly under the root, so a depth-first and a breadth-first search give different answers.
// Searches and component fetches are checked by pointer identity, so an equal-looking object
// elsewhere would not pass. The vector tests turn, move or scale Body and compare with numbers
// worked out by hand.
class QVK_ExtensionsTest : public Engine::Testing::TestWorld {
protected:
    // Protester (root) > [Body > [Arm > LEFT IK target], Right IK]
    void SetUp() override {
        TestWorld::SetUp();
        root = CreateObject("Protester");
        // Body is created before Right IK, which makes it the earlier sibling. Both search-order
        // tests depend on that.
        body = CreateObject("Body", root);
        arm = CreateObject("Arm", body);
        leftIk = CreateObject("LEFT IK target", arm);
        rightIk = CreateObject("Right IK", root);
    }
    GameObject *root = nullptr, *body = nullptr, *arm = nullptr, *leftIk = nullptr, *rightIk = nullptr;
};

TEST_F(QVK_ExtensionsTest, ContainmentSearchesGoDepthFirstAndIgnoreCase) {
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContainsZ(root->transform(), "left ik"), leftIk->transform());
    // Both "LEFT IK target" and "Right IK" contain the text. The walk goes Protester, Body, Arm,
    // LEFT IK target, and so meets the deep one first.
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContainsZ(root->transform(), "ik"), leftIk->transform())
        << "a match under an earlier sibling wins over a later direct child";
    // The Z variant tests the transform it is given before going down; "protest" is part of
    // "Protester".
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContainsZ(root->transform(), "protest"), root->transform());
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContainsZ(root->transform(), ""), root->transform());
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContains(root->transform(), "protest"), nullptr) << "never the parent";
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContains(root->transform(), ""), body->transform());
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContainsZ(root->transform(), "tail"), nullptr);
    EXPECT_EQ(QVK_Extensions::FindChildRecursive(root->transform(), "Arm"), arm->transform());
    // A null start yields null, so a caller may pass on the result of a failed search.
    EXPECT_EQ(QVK_Extensions::FindChildRecursiveContainsZ(nullptr, "x"), nullptr);
}

TEST_F(QVK_ExtensionsTest, BreadthFirstFindsAChildBeforeAnEarlierSiblingsGrandchild) {
    // One sphere sits two levels down and one a single level down. Level order is Protester, Body,
    // Right IK, Arm, so Right IK is reached first.
    arm->AddComponent<Engine::SphereCollider>();
    rightIk->AddComponent<Engine::SphereCollider>();
    EXPECT_EQ(QVK_Extensions::findFirstBFS<Engine::SphereCollider>(root), rightIk->GetComponent<Engine::SphereCollider>());
    EXPECT_EQ(QVK_Extensions::findFirstBFS<Engine::BoxCollider>(root), nullptr);
}

TEST_F(QVK_ExtensionsTest, ComponentsAreFetchedOrAddedAndReplacedByOneFreshOne) {
    // Body has no box yet, so this call adds one. The next call, through the transform, has to
    // find that same box and not add a second.
    auto* first = QVK_Extensions::getSetComponent<Engine::BoxCollider>(body);
    EXPECT_EQ(QVK_Extensions::getSetComponent<Engine::BoxCollider>(body->transform()), first);
    // A second box is added by hand, so two exist before the helper reduces them to one.
    body->AddComponent<Engine::BoxCollider>();
    auto* fresh = QVK_Extensions::getSingleCompOnGO<Engine::BoxCollider>(body->transform());
    // No frame is stepped in between: the old boxes must be gone as soon as the call returns.
    EXPECT_EQ(body->GetComponents<Engine::BoxCollider>().size(), 1u);
    EXPECT_EQ(body->GetComponent<Engine::BoxCollider>(), fresh);
}

TEST_F(QVK_ExtensionsTest, ACloneIsASiblingOfTheSameNameAndPose) {
    GameObject* car = CreateObject("Car_A", root);
    car->transform()->SetPosition({3, 1, 2});
    GameObject* copy = QVK_Extensions::cloneGo(car);
    EXPECT_EQ(copy->name(), "Car_A");
    EXPECT_EQ(copy->transform()->parent(), root->transform());
    EXPECT_LT(Vector3::Distance(copy->transform()->position(), {3, 1, 2}), 1e-4f);
    EXPECT_EQ(QVK_Extensions::cloneGo(nullptr), nullptr);
}

TEST_F(QVK_ExtensionsTest, ChangeDirMirrorsAHorizontalOffsetWhenTheTurnFlipsOneAxis) {
    const Vector3 v(1, 2, 3);
    EXPECT_LT(Vector3::Distance(QVK_Extensions::changeDir(v, *body->transform()), v), 1e-4f);
    body->transform()->SetEulerAngles({0, 90, 0});
    // On a quarter turn x and z change sign and y stays. This is not a rotation of the offset,
    // which would give (3, 2, -1).
    EXPECT_LT(Vector3::Distance(QVK_Extensions::changeDir(v, *body->transform()), {-1, 2, -3}), 1e-4f);
    body->transform()->SetEulerAngles({0, 180, 0});
    // A half turn gives the offset back unchanged, where a rotation would give (-1, 2, -3).
    EXPECT_LT(Vector3::Distance(QVK_Extensions::changeDir(v, *body->transform()), v), 1e-4f);
}

TEST_F(QVK_ExtensionsTest, DistanceRawIsTheSquaredDistance) {
    // 3² + 4² = 25, with no square root taken. Small whole numbers are exact in a float, so plain
    // equality holds.
    EXPECT_EQ(ExtensionMethods2::DistanceRaw({0, 0, 0}, {3, 4, 0}), 25.0f);
    body->transform()->SetPosition({5, 5, 5});
    body->transform()->SetLocalScale({2, 2, 2});
    ExtensionMethods2::ResetTransformation(*body->transform());
    EXPECT_EQ(body->transform()->position(), Vector3::zero);
    EXPECT_EQ(body->transform()->localScale(), Vector3::one);
}

}  // namespace
