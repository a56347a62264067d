// Transform: world and local poses, the hierarchy, change tracking.
#include "tests/support/TestWorld.h"

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

class TransformTest : public TestWorld {
protected:
    // A null parent takes the one-argument Create, so the object starts as a root. With a parent
    // it is created already in place, and the tests of SetParent do not depend on SetParent for
    // their setup.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return (parent ? GameObject::Create(name, parent) : GameObject::Create(name))->transform();
    }
};

// The tolerance is absolute and applies to each axis alone, so a failure names the component that
// is off. It absorbs the float rounding that quarter turns leave, such as a tiny value where zero
// is expected.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, WorldPoseComposesDownTheTree) {
    Transform* p = Make("p");
    Transform* c = Make("c", p);
    // The parent moves, turns and scales at once, so a wrong order of composition shows. The
    // child's local (1,0,0) is scaled to (2,0,0), turned to (0,0,-2), then moved to (10,0,-2).
    p->SetPosition({10, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    c->SetLocalPosition({1, 0, 0});
    // Yaw 90 turns +X into -Z (left-handed, Y up).
    ExpectNear(c->position(), {10, 0, -2});
    ExpectNear(c->forward(), {1, 0, 0});
    ExpectNear(c->right(), {0, 0, -1});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    // A point takes scale, rotation and translation: (0,0,1) becomes (0,0,2), then (2,0,0), then
    // (12,0,0). The inverse undoes these steps in reverse order.
    ExpectNear(p->TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(p->InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction is only rotated, so it keeps its length of 1. A vector is rotated and scaled,
    // hence the 2 below. Neither takes the parent's position of 10.
    ExpectNear(p->TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(p->TransformVector({0, 0, 1}), {2, 0, 0});
    ExpectNear(p->InverseTransformVector({2, 0, 0}), {0, 0, 1});
    ExpectNear(p->InverseTransformDirection({1, 0, 0}), {0, 0, 1});
    // The matrices must agree with the pose getters: the child's local position through the
    // parent's matrix is its world position, and the inverse leads back to (1,0,0).
    ExpectNear(p->localToWorldMatrix().MultiplyPoint3x4({1, 0, 0}), c->position());
    ExpectNear(p->worldToLocalMatrix().MultiplyPoint3x4(c->position()), {1, 0, 0});

    // Setting a world position has to solve for the local one. The offset from the parent is
    // (-10,5,0); undoing the yaw gives (0,5,-10), and halving for the scale gives (0,2.5,-5).
    c->SetPosition({0, 5, 0});
    ExpectNear(c->position(), {0, 5, 0});
    ExpectNear(c->localPosition(), {0, 2.5f, -5.0f});
    // To face along the world axes under a parent turned by 90, the child must hold the opposite
    // turn locally.
    c->SetRotation(Quaternion::identity);
    EXPECT_EQ(c->localRotation(), Quaternion::Euler(0, -90, 0));
}

TEST_F(TransformTest, EulerAnglesInDegrees) {
    Transform* t = Make("t");
    t->SetEulerAngles({30, 45, 0});
    ExpectNear(t->eulerAngles(), {30, 45, 0});
    // 270 and -90 are the same turn, but the getter has to report 270.
    t->SetLocalEulerAngles({0, 270, 0});
    ExpectNear(t->localEulerAngles(), {0, 270, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocal) {
    Transform* p = Make("p");
    p->SetPosition({5, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    Transform* a = Make("a");
    a->SetPosition({1, 1, 1});
    // The local position is worked out anew: the offset (-4,1,1) with the parent's yaw undone is
    // (-1,1,-4).
    a->SetParent(p);  // keeps world
    ExpectNear(a->position(), {1, 1, 1});
    EXPECT_EQ(a->parent(), p);

    Transform* b = Make("b");
    b->SetPosition({1, 1, 1});
    // The same numbers now count from the parent: (1,1,1) turns to (1,1,-1), and adding 5 on X
    // gives (6,1,-1).
    b->SetParent(p, false);  // keeps local
    ExpectNear(b->localPosition(), {1, 1, 1});
    ExpectNear(b->position(), {6, 1, -1});

    // Detaching uses the default, which keeps the world pose, so the object stays put though its
    // local position was (1,1,1).
    b->SetParent(nullptr);
    ExpectNear(b->position(), {6, 1, -1});
    EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(TransformTest, CannotParentUnderOwnDescendant) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    Transform* c = Make("c", b);
    // c is two levels below a, so the check has to go up the whole chain and not just compare
    // direct parents. A loop would leave these transforms without a root.
    EXPECT_THROW(a->SetParent(c), Error);
    EXPECT_THROW(a->SetParent(a), Error);
    // Both refused calls must leave the hierarchy as it was.
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(TransformTest, HierarchyQueries) {
    Transform* root = Make("root");
    // The colon is an ordinary character in a name; only the slash splits a path given to Find.
    Transform* hips = Make("mixamorig:Hips", root);
    Transform* spine = Make("Spine", hips);
    Transform* legs = Make("Legs", hips);
    EXPECT_EQ(root->childCount(), 1);
    EXPECT_EQ(hips->GetChild(1), legs);
    // With two children the valid indices are 0 and 1, so an index equal to the count already
    // throws.
    EXPECT_THROW(hips->GetChild(2), Error);
    EXPECT_EQ(root->Find("mixamorig:Hips/Spine"), spine);
    EXPECT_EQ(root->Find("Spine"), nullptr) << "Find looks at children, not deeper, without a path";
    EXPECT_EQ(root->Find("mixamorig:Hips/Nope"), nullptr);
    EXPECT_EQ(spine->root(), root);
    EXPECT_TRUE(spine->IsChildOf(root));
    // A transform counts as a child of itself, so callers who need a strict descendant must
    // exclude that case themselves.
    EXPECT_TRUE(spine->IsChildOf(spine));
    EXPECT_FALSE(root->IsChildOf(spine));

    EXPECT_EQ(legs->GetSiblingIndex(), 1);
    // Moving one sibling shifts the others: Spine, Legs becomes Legs, Spine, so Spine's index goes
    // from 0 to 1.
    legs->SetAsFirstSibling();
    EXPECT_EQ(hips->GetChild(0), legs);
    EXPECT_EQ(spine->GetSiblingIndex(), 1);
    legs->SetAsLastSibling();
    EXPECT_EQ(hips->GetChild(1), legs);
    // A negative index is clamped to the first place and does not throw, unlike GetChild with a
    // bad index.
    legs->SetSiblingIndex(-5);
    EXPECT_EQ(legs->GetSiblingIndex(), 0);

    int visited = 0;
    for (Transform* child : *hips) visited += child != nullptr;
    EXPECT_EQ(visited, 2);

    // Detached children live on as roots; they are not destroyed with the link.
    hips->DetachChildren();
    EXPECT_EQ(hips->childCount(), 0);
    EXPECT_EQ(spine->parent(), nullptr);
}

TEST_F(TransformTest, RootSiblingOrderIsTheScenesRootOrder) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    Transform* c = Make("c");
    // A root has no parent to hold its order, so the move acts on the scene's list: a, b, c
    // becomes c, a, b.
    c->SetAsFirstSibling();
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    // This has to be an ASSERT, since the lines below index into the list.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0], c->gameObject());
    EXPECT_EQ(roots[1], a->gameObject());
    EXPECT_EQ(roots[2], b->gameObject());
    EXPECT_EQ(b->GetSiblingIndex(), 2);
}

TEST_F(TransformTest, LookAtRotateTranslate) {
    Transform* t = Make("t");
    t->SetPosition({0, 0, 0});
    t->LookAt(Vector3(10, 0, 0));
    ExpectNear(t->forward(), {1, 0, 0});

    t->SetRotation(Quaternion::identity);
    t->Rotate(0, 90, 0);
    ExpectNear(t->forward(), {1, 0, 0});
    // A quarter turn back about the world's up axis cancels the one before, so forward is +Z
    // again.
    t->Rotate(Vector3::up, -90.0f, Space::World);
    ExpectNear(t->forward(), {0, 0, 1});

    t->Translate(0, 0, 2);  // along its own forward
    ExpectNear(t->position(), {0, 0, 2});
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    // The object now faces +X, so one step along its own forward changes x from 0 to 1 and leaves
    // z at 2.
    t->Translate(0, 0, 1);
    ExpectNear(t->position(), {1, 0, 2});
    // In world space the facing is ignored, and the step goes along +Z.
    t->Translate(Vector3(0, 0, 1), Space::World);
    ExpectNear(t->position(), {1, 0, 3});

    t->SetPositionAndRotation({1, 0, 0}, Quaternion::identity);
    // The position orbits the origin, from (1,0,0) to (0,0,-1), and the object turns by the same
    // angle, so its forward goes from +Z to +X.
    t->RotateAround(Vector3::zero, Vector3::up, 90.0f);
    ExpectNear(t->position(), {0, 0, -1});
    ExpectNear(t->forward(), {1, 0, 0});

    t->SetForward({0, 0, -1});
    ExpectNear(t->forward(), {0, 0, -1});
    t->SetUp({1, 0, 0});
    ExpectNear(t->up(), {1, 0, 0});
}

TEST_F(TransformTest, ChangeTrackingReachesDescendants) {
    Transform* p = Make("p");
    Transform* c = Make("c", p);
    Transform* other = Make("other");
    // The flags are cleared before the move, so only the move can set them again.
    p->SetHasChanged(false);
    c->SetHasChanged(false);
    other->SetHasChanged(false);
    const auto pc = p->changeCount(), cc = c->changeCount(), oc = other->changeCount();

    p->SetPosition({1, 0, 0});
    EXPECT_TRUE(p->hasChanged());
    EXPECT_TRUE(c->hasChanged());
    EXPECT_FALSE(other->hasChanged());
    EXPECT_GT(p->changeCount(), pc);
    EXPECT_GT(c->changeCount(), cc);
    EXPECT_EQ(other->changeCount(), oc);

    const auto cc2 = c->changeCount();
    (void)c->position();  // reading changes nothing
    EXPECT_EQ(c->changeCount(), cc2);
    // Reparenting counts as a change even though the world pose is kept.
    c->SetParent(other);
    EXPECT_GT(c->changeCount(), cc2);
}

// A move marks the subtree stale only down to what is stale already, so every mix of reads between moves
// must still leave each transform with its right pose and a grown change count.
TEST_F(TransformTest, MovesReachTransformsLeftStaleByEarlierMoves) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", a);
    Transform* leaf = Make("leaf", b);
    for (Transform* t : {a, b, leaf}) t->SetLocalPosition({0, 1, 0});
    // Each row is one round and names the transforms read just before the root moves. Seven rounds
    // take x from 1 to 7.
    const std::vector<Transform*> readBeforeMove[] = {{}, {leaf}, {a}, {b}, {}, {root, leaf}, {a, b}};
    float x = 0.0f;
    for (const auto& reads : readBeforeMove) {
        for (Transform* t : reads) (void)t->position();
        std::vector<std::uint64_t> before;
        // Flags and counts are taken after the reads and before the move, so whatever grows
        // afterwards comes from the move alone.
        for (Transform* t : {root, a, b, leaf}) {
            t->SetHasChanged(false);
            before.push_back(t->changeCount());
        }
        x += 1.0f;
        root->SetPosition({x, 0, 0});
        std::size_t i = 0;
        // The order must match the loop that filled the counts, because i pairs each transform
        // with its own earlier value.
        for (Transform* t : {root, a, b, leaf}) {
            EXPECT_TRUE(t->hasChanged()) << t->name();
            EXPECT_GT(t->changeCount(), before[i++]) << t->name();
        }
        // Three local steps of 1 up add to 3, while x comes from the root alone.
        ExpectNear(leaf->position(), {x, 3, 0});
        ExpectNear(b->position(), {x, 2, 0});
    }
    // A change below leaves what is above alone.
    const auto rootCount = root->changeCount(), aCount = a->changeCount();
    a->SetHasChanged(false);
    b->SetLocalPosition({0, 2, 0});
    EXPECT_EQ(root->changeCount(), rootCount);
    EXPECT_EQ(a->changeCount(), aCount);
    EXPECT_FALSE(a->hasChanged());
    // The steps are now 1, 2 and 1, so the leaf stands at height 4 with x still 7.
    ExpectNear(leaf->position(), {x, 4, 0});
}

// Counts are summed up the chain: moving under a parent with fewer changes must not make them go back, or
// physics and renderers would take a moved object for one they already saw.
TEST_F(TransformTest, ReparentingKeepsChangeCountsGrowing) {
    Transform* busy = Make("busy");
    Transform* quiet = Make("quiet");
    Transform* c = Make("c", busy);
    Transform* grandchild = Make("grandchild", c);
    // Fifty moves drive up the count under busy and leave it, and so the child, at x = 49.
    for (int i = 0; i < 50; ++i) busy->SetPosition({static_cast<float>(i), 0, 0});
    grandchild->SetHasChanged(false);
    const auto cBefore = c->changeCount(), gBefore = grandchild->changeCount();
    // quiet has hardly changed, so a plain sum up the new chain could fall below the old one. The
    // grandchild must not go back either, though its own parent stays the same.
    c->SetParent(quiet);
    EXPECT_GT(c->changeCount(), cBefore);
    EXPECT_GT(grandchild->changeCount(), gBefore);
    EXPECT_TRUE(grandchild->hasChanged());

    const auto cUnder = c->changeCount();
    busy->SetPosition({-1, 0, 0});  // the old parent no longer counts
    EXPECT_EQ(c->changeCount(), cUnder);
    // The child kept x = 49 when it was reparented, so this move takes the grandchild to (49,5,0).
    quiet->SetPosition({0, 5, 0});
    EXPECT_GT(c->changeCount(), cUnder);
    ExpectNear(grandchild->position(), {49, 5, 0});

    const auto cUnderQuiet = c->changeCount();
    c->SetParent(nullptr);
    EXPECT_GT(c->changeCount(), cUnderQuiet);
    ExpectNear(grandchild->position(), {49, 5, 0});
}

TEST_F(TransformTest, ParentingAcrossScenesMovesTheObject) {
    SceneManager::RegisterScene("Extra", [] {});
    Scene extra = SceneManager::LoadSceneImmediate("Extra", LoadSceneMode::Additive);
    GameObject* inExtra = nullptr;
    // New objects go into the active scene, so it is switched to place inExtra and switched back
    // before mover is created.
    SceneManager::SetActiveScene(extra);
    inExtra = CreateObject("inExtra");
    SceneManager::SetActiveScene(SceneManager::GetSceneAt(0));
    GameObject* mover = CreateObject("mover");
    GameObject* moverChild = CreateObject("moverChild", mover);
    EXPECT_NE(mover->scene(), extra);
    // The whole subtree changes scene with its top object, so moverChild must follow without a
    // call of its own.
    mover->transform()->SetParent(inExtra->transform());
    EXPECT_EQ(mover->scene(), extra);
    EXPECT_EQ(moverChild->scene(), extra);
    mover->transform()->SetParent(nullptr);
    EXPECT_EQ(mover->scene(), extra) << "stays in the scene it was moved to";
    auto roots = extra.GetRootGameObjects();
    // The two roots are inExtra and mover; moverChild sits below mover and is not counted.
    EXPECT_EQ(roots.size(), 2u);
}

TEST_F(TransformTest, ParentActivationRecomputedOnReparent) {
    GameObject* off = CreateObject("off");
    off->SetActive(false);
    GameObject* child = CreateObject("child");
    EXPECT_TRUE(child->activeInHierarchy());
    // The child's own active flag is never touched. Its state in the hierarchy follows from the
    // parents above it, so it goes off under an inactive parent and comes back when detached.
    child->transform()->SetParent(off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}

}  // namespace
