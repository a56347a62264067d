// The copy and conversion tools: a copied box collider stays on its object wherever the destination stands, the
// price table and its edges, the objects of some layers (inactive too), the materials copied in step, a static
// mesh made a skinned one.
#include "game/economy/GameItem.h"
#include "game/tools/editor/Editor_AssignPrices.h"
#include "game/tools/editor/FindSpecificLayerObjects.h"
#include "game/tools/editor/copyMatsRendererToR.h"
#include "game/tools/editor/MeshToSkin.h"
#include "game/tools/editor/expBoxCollider.h"
#include "game/tools/editor/RuvoNgScript.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Inspector.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

namespace Game::Tools {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Each editor tool is set up on live objects, triggered as its user would trigger it, and judged
// by what it leaves in the scene and the log. Tools that change components are checked for what
// they must keep as well: the shared mesh, the materials, the prices beyond the table. Several
// cases also confirm that a tool whose input doesn't fit changes nothing. Vectors are compared per
// axis with a small tolerance, because transforms round.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

using expBoxColliderTest = Engine::Testing::TestWorld;

// The copy used to take the source's centre through the destination's transform into the world and keep that as
// its local centre, so it landed off its object unless the destination stood at the origin.
TEST_F(expBoxColliderTest, ACopiedColliderOnAMovedObjectStaysWhereTheOriginalIs) {
    struct Case {
        const char* name;
        Vector3 at, euler, scale;
    };
    for (const Case& c : {Case{"at the origin", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, Case{"moved", {12, 0, 5}, {0, 0, 0}, {1, 1, 1}},
                          Case{"moved and turned", {12, 0, 5}, {0, 90, 0}, {1, 1, 1}}, Case{"moved and scaled", {-3, 2, 8}, {0, 0, 0}, {2, 2, 2}}}) {
        GameObject* source = CreateObject("Source");
        // With the centre one unit up, the box's centre lies at (2, 1, -4) in the world, the point
        // each copy has to hit.
        source->transform()->SetPosition({2, 0, -4});
        auto* box = source->AddComponent<Engine::BoxCollider>();
        box->SetCenter({0, 1, 0});
        box->SetSize({2, 2, 4});
        box->SetIsTrigger(true);
        GameObject* moved = CreateObject("Moved");
        moved->transform()->SetPosition(c.at);
        moved->transform()->SetEulerAngles(c.euler);
        moved->transform()->SetLocalScale(c.scale);
        auto* tool = CreateWith<expBoxCollider>("tool");
        tool->SetEnds(source->transform(), moved->transform());
        // The field works as a button: setting it through the inspector runs the copy and clears
        // it again. Both ends must therefore be set before this line.
        Engine::Inspector::SetField(*tool, "copyCol", "true");
        EXPECT_FALSE(tool->copyCol) << c.name;
        auto* copy = moved->GetComponent<Engine::BoxCollider>();
        ASSERT_NE(copy, nullptr) << c.name;
        // The copy's centre is local to its own object. For the moved case it is (2, 1, -4) - (12,
        // 0, 5) = (-10, 1, -9), and with scale 2 at (-3, 2, 8) it is (2.5, -0.5, -6).
        ExpectNear(moved->transform()->TransformPoint(copy->center()), {2, 1, -4}, c.name);
        // Size is local too, so it is divided by the scale: at scale 2, (2, 2, 4) becomes (1, 1,
        // 2). Dividing by x alone is enough because the cases scale evenly.
        ExpectNear(copy->size(), Vector3(2, 2, 4) / c.scale.x, c.name);
        EXPECT_TRUE(copy->isTrigger()) << c.name;
    }
}

using Editor_AssignPricesTest = Engine::Testing::TestWorld;

TEST_F(Editor_AssignPricesTest, TheTableAlongAStraightCurveAndItsEdges) {
    auto* prices = CreateWith<Editor_AssignPrices>("prices");
    // Entry i lies i / 10 along the way from 100 to 1000, so entry 8 is 100 + 0.8 x 900 = 820. The
    // last one is set to the full 1000, where the formula would give 910.
    EXPECT_EQ(prices->Prices(10), (std::vector<int>{100, 190, 280, 370, 460, 550, 640, 730, 820, 1000}));
    // A single value is also the last one, so it gets the top price and not the bottom one.
    EXPECT_EQ(prices->Prices(1), (std::vector<int>{1000}));
    EXPECT_TRUE(prices->Prices(0).empty());
    // The last digit: 0 to 5 down, 6 to 9 up (a raw 196 becomes 200, a raw 195 190).
    struct Case {
        float along;
        int price;
    };
    for (const Case& c : {Case{0.107f, 200}, Case{0.1061f, 190}, Case{0.1f, 190}}) {
        // A constant curve gives the same height everywhere, which lets one number choose the raw
        // price: 0.107 gives 196.3 and 0.1061 gives 195.49. Two prices are asked for because the
        // last would be 1000 in any case.
        prices->priceCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, c.along);
        EXPECT_EQ(prices->Prices(2)[0], c.price) << c.along;  // 100 + along x 900
    }
}

TEST_F(Editor_AssignPricesTest, ItemsGetThePricesInOrderAndThoseBeyondTheTableKeepTheirs) {
    GameObject* row = CreateObject("Row");
    std::vector<Items::GameItem*> items;
    for (int i = 0; i < 4; ++i) {
        auto* item = CreateObject("item" + std::to_string(i), row)->AddComponent<Items::GameItem>();
        item->ShopVariables.price = 7;
        items.push_back(item);
    }
    // This child has no item component. It gets no price, but it does count as a child further
    // down.
    CreateObject("not an item", row);
    GameObject* holder = CreateObject("holder");
    auto* prices = holder->AddComponent<Editor_AssignPrices>();
    holder->AddComponent<RuvoNgScript>();
    prices->toApplyT = row->transform();
    prices->totalValues = 3;
    Engine::Testing::LogCapture log;
    // The script reaches the price tool through their shared object, so pressing it does the same
    // work as RUVO.
    holder->GetComponent<RuvoNgScript>()->RuvoNg();
    EXPECT_TRUE(log.Contains("success!"));
    EXPECT_EQ(items[0]->ShopVariables.price, 100);
    // With three values, entry 1 is 100 + 900 / 3 = 400, and the last is again 1000. The fourth
    // item has no entry and keeps its 7.
    EXPECT_EQ(items[1]->ShopVariables.price, 400);
    EXPECT_EQ(items[2]->ShopVariables.price, 1000);
    EXPECT_EQ(items[3]->ShopVariables.price, 7);

    prices->totalValues = 0;  // no values: nothing applied
    prices->RUVO();
    EXPECT_EQ(items[0]->ShopVariables.price, 100);

    prices->onChildCountBasis = true;  // five children, four of them items
    // The child count now replaces totalValues, which is still 0. Five entries are made, and the
    // last goes unused because the fifth child is no item.
    prices->RUVO();
    EXPECT_EQ(prices->array.size(), 5u);
    EXPECT_EQ(items[3]->ShopVariables.price, prices->array[3]);
}

using FindSpecificLayerObjectsTest = Engine::Testing::TestWorld;

TEST_F(FindSpecificLayerObjectsTest, ObjectsOnTheLayersAreFoundInOrderInactiveOnesToo) {
    GameObject* a = CreateObject("a");
    a->SetLayer(8);
    GameObject* hidden = CreateObject("hidden", a);
    hidden->SetLayer(9);
    hidden->SetActive(false);
    CreateObject("other", a)->SetLayer(10);
    GameObject* b = CreateObject("b");
    b->SetLayer(9);
    b->SetActive(false);
    auto* finder = CreateWith<FindSpecificLayerObjects>("finder");
    // Bit n stands for layer n, so layers 8 and 9 match while layer 10 does not.
    finder->layerMask = (1 << 8) | (1 << 9);
    Engine::Testing::LogCapture log;
    finder->Find();
    ASSERT_EQ(finder->lObjects.size(), 3u);
    // The order is depth first: a root, then its children, then the next root. Both inactive
    // objects have to be in the list, one a child and one a root.
    EXPECT_EQ(finder->lObjects[0].Get(), a);
    EXPECT_EQ(finder->lObjects[1].Get(), hidden);
    EXPECT_EQ(finder->lObjects[2].Get(), b);
    EXPECT_TRUE(log.Contains("success 3"));
}

using copyMatsRendererToRTest = Engine::Testing::TestWorld;

TEST_F(copyMatsRendererToRTest, MaterialsGoAcrossInStepOrNotAtAllWhenTheListsDiffer) {
    auto* tool = CreateWith<copyMatsRendererToR>("tool");
    std::vector<std::shared_ptr<Engine::Material>> mats;
    for (int i = 0; i < 4; ++i) {
        auto* s = Engine::CreatePrimitive(Engine::PrimitiveType::Cube)->GetComponent<Engine::MeshRenderer>();
        mats.push_back(std::make_shared<Engine::Material>("Standard"));
        // Each source gets its own material object, so the pointer comparison below also notices a
        // wrong order.
        s->SetSharedMaterial(mats.back());
        tool->target.emplace_back(Engine::CreatePrimitive(Engine::PrimitiveType::Cube)->GetComponent<Engine::MeshRenderer>());
        // The source list stops at three while the target list gets four, which makes the first
        // run refuse.
        if (i < 3) tool->source.emplace_back(s);
    }
    Engine::Testing::LogCapture log;
    tool->RUVO();
    EXPECT_TRUE(log.Contains("length not same!"));
    // The lengths are checked before any copying, so not even the first pair, which has a partner,
    // is changed.
    EXPECT_NE(tool->target[0]->sharedMaterial(), mats[0]);
    tool->target.pop_back();
    tool->RUVO();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tool->target[static_cast<std::size_t>(i)]->sharedMaterial(), mats[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(log.Contains("changed!"));
}

using MeshToSkinTest = Engine::Testing::TestWorld;

TEST_F(MeshToSkinTest, AStaticMeshBecomesSkinnedOnOneBoneWithItsOwnMeshAndMaterials) {
    GameObject* crate = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    // The object is moved and turned so that its matrix differs from the identity; at the origin a
    // wrong bind pose could pass unnoticed.
    crate->transform()->SetPosition({4, 1, -2});
    crate->transform()->SetRotation(Engine::Quaternion::Euler(0, 30, 0));
    // The mesh and the materials are read before the conversion, because it removes the components
    // that hold them.
    const std::shared_ptr<Engine::Mesh> shared = crate->GetComponent<Engine::MeshFilter>()->sharedMesh();
    const auto materials = crate->GetComponent<Engine::MeshRenderer>()->sharedMaterials();
    auto* tool = crate->AddComponent<MeshToSkin>();
    // Validation fills in the object to work on, so it has to run before the conversion.
    tool->OnValidate();
    ASSERT_EQ(tool->meshObjectMain.Get(), crate) << "with none set it works on its own object";

    tool->funcc();
    auto* skin = crate->GetComponent<Engine::SkinnedMeshRenderer>();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(crate->GetComponent<Engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(crate->GetComponent<Engine::MeshFilter>(), nullptr);
    ASSERT_NE(skin->sharedMesh(), nullptr);
    EXPECT_NE(skin->sharedMesh(), shared) << "its own copy: the cube's other users keep theirs";
    EXPECT_EQ(skin->sharedMesh()->vertexCount(), shared->vertexCount());
    // The bind pose must go into the copy: written to the shared mesh, it would reach every other
    // cube.
    EXPECT_TRUE(shared->bindposes().empty());
    EXPECT_EQ(skin->sharedMaterials(), materials) << "it draws as before";
    ASSERT_EQ(skin->bones().size(), 1u);
    Engine::Transform* bone = skin->bones()[0].Get();
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->gameObject()->name(), "BONE");
    EXPECT_EQ(bone->parent(), crate->transform());
    ExpectNear(bone->localPosition(), Vector3::zero, "bone at the origin");
    ASSERT_EQ(skin->sharedMesh()->bindposes().size(), 1u);
    const Vector3 probe{1, 2, 3};
    // The matrix is compared by its effect on one point. The three coordinates differ, so swapped
    // axes would show as well as a lost offset.
    ExpectNear(skin->sharedMesh()->bindposes()[0].MultiplyPoint(probe), crate->transform()->InverseTransformPoint(probe),
               "the bind pose is the object's world-to-local matrix");
}

TEST_F(MeshToSkinTest, WithoutAMeshFilterNothingChangesAndItSaysSo) {
    GameObject* empty = CreateObject("Empty");
    auto* tool = empty->AddComponent<MeshToSkin>();
    tool->OnValidate();
    Engine::Testing::LogCapture log;
    tool->funcc();
    // The missing filter is noticed before anything is added, so there is neither a skinned
    // renderer nor a bone child left behind.
    EXPECT_EQ(empty->GetComponent<Engine::SkinnedMeshRenderer>(), nullptr);
    EXPECT_EQ(empty->transform()->childCount(), 0);
    EXPECT_TRUE(log.Contains("no mesh filter", Engine::LogLevel::Warning));
}


}  // namespace
}  // namespace Game::Tools
