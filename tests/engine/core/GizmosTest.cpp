// The gizmo recorder: shapes are kept only during a pass, in the colour set before them; a pass visits enabled
// behaviours of active objects only.
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Gizmos.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using Engine::Testing::TestWorld;

namespace {

class Marker : public Behaviour, public GizmoDrawer {
    ENGINE_COMPONENT(Marker)
public:
    Color color = Color::white;
    float radius = 1;
    // Counts the visits themselves, so a test can tell which behaviours a pass reached apart from
    // the shapes it returned.
    int passes = 0;
    void OnDrawGizmos() override {
        ++passes;
        Gizmos::SetColor(color);
        Gizmos::DrawWireSphere(transform()->position(), radius);
        Gizmos::DrawLine(transform()->position(), transform()->position() + Vector3(0, 0, 5));
    }
};

class GizmosTest : public TestWorld {};

TEST_F(GizmosTest, APassRecordsTheShapesInTheirColourAndOutsideOneNothingIsKept) {
    auto* m = CreateWith<Marker>("m");
    m->transform()->SetPosition({1, 2, 3});
    m->color = Color(1, 0, 0, 1);
    m->radius = 30;
    Gizmos::DrawCube({0, 0, 0}, {1, 1, 1});  // outside a pass: dropped
    EXPECT_FALSE(Gizmos::inPass());

    const std::vector<GizmoShape> shapes = Gizmos::RunPass();
    // One marker gives two shapes, in the order it drew them. The assertion stops the test before
    // the indexing below could run past the end.
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0].kind, GizmoKind::WireSphere);
    EXPECT_EQ(shapes[0].from, Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(shapes[0].radius, 30);
    EXPECT_EQ(shapes[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(shapes[1].kind, GizmoKind::Line);
    // The line ends at the position plus its offset: (1, 2, 3) + (0, 0, 5).
    EXPECT_EQ(shapes[1].to, Vector3(1, 2, 8));
    // Each pass starts white again and empty.
    m->color = Color::white;
    // Two and not four: the shapes of the previous pass are not carried over.
    EXPECT_EQ(Gizmos::RunPass().size(), 2u);
    EXPECT_EQ(m->passes, 2);
}

TEST_F(GizmosTest, DisabledBehavioursAndInactiveObjectsDrawNothingAndAPassCanBeLimitedToASubtree) {
    auto* on = CreateWith<Marker>("on");
    auto* off = CreateWith<Marker>("off");
    off->SetEnabled(false);
    GameObject* parent = CreateObject("parent");
    // This marker's own switch stays on; only the inactive parent keeps it from drawing.
    auto* hidden = CreateObject("hidden", parent)->AddComponent<Marker>();
    parent->SetActive(false);

    // Three markers exist, but only "on" is both enabled and active, and it draws two shapes.
    EXPECT_EQ(Gizmos::RunPass().size(), 2u);
    EXPECT_EQ(on->passes, 1);
    EXPECT_EQ(off->passes, 0);
    EXPECT_EQ(hidden->passes, 0);

    parent->SetActive(true);
    // Limited to the parent's tree, the pass reaches "hidden" alone, so the count of "on" stays at
    // 1.
    EXPECT_EQ(Gizmos::RunPass(*parent).size(), 2u);
    EXPECT_EQ(hidden->passes, 1);
    EXPECT_EQ(on->passes, 1);
}

}  // namespace
