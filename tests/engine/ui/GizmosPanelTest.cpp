// The "Gizmos" panel: while open and shown in a window it runs a pass each frame and draws what the camera sees;
// closed, or without a window, no pass runs.
#include "engine/core/GizmoDrawer.h"
#include "engine/core/Gizmos.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/DebugPanels.h"
#include "engine/ui/GizmosPanel.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Counts the passes it is asked to draw in, and hands over two shapes in each: a sphere in front
// of the test camera and a line behind it.
class Ring : public Behaviour, public GizmoDrawer {
    ENGINE_COMPONENT(Ring)
public:
    int passes = 0;
    void OnDrawGizmos() override {
        ++passes;
        Gizmos::SetColor(Color(1, 0, 0, 1));
        Gizmos::DrawWireSphere(Vector3::zero, 2);
        Gizmos::DrawLine(Vector3(0, 0, -20), Vector3(0, 0, -30));  // behind the camera
    }
};

class GizmosPanelTest : public Testing::TestWorld {
protected:
    // Placed at z = -10 with no rotation, it looks along +z, so the origin is 10 units ahead and
    // anything below z = -10 is behind it.
    Camera* MakeCamera() {
        auto* cam = CreateWith<Camera>("Main Camera");
        cam->gameObject()->SetTag("MainCamera");
        cam->transform()->SetPosition(Vector3(0, 0, -10));
        return cam;
    }
};

TEST_F(GizmosPanelTest, OpenInAWindowItRunsAPassEachFrameAndClosedItRunsNone) {
    WindowSettings settings;
    settings.title = "gizmos";
    settings.width = 320;
    settings.height = 240;
    // The panel needs a window to run in, but nothing has to appear on the desktop.
    settings.hidden = true;
    ASSERT_TRUE(Window::Open(settings));
    MakeCamera();
    auto* ring = CreateWith<Ring>("ring");
    // Showing the debug panels is not enough by itself: the two frames that follow run no pass.
    DebugPanels::SetVisible(true);
    Step(2);
    EXPECT_EQ(ring->passes, 0);  // not open yet

    GizmosPanel::Open();
    GizmosPanel::Open();  // once is enough
    EXPECT_EQ(DebugPanels::panelCount(), 1);
    Step(3);
    // Three frames give three passes, so the second Open did not make the panel run twice per
    // frame.
    EXPECT_EQ(ring->passes, 3);
    // The count includes the line behind the camera, although such a line yields no outline.
    EXPECT_EQ(GizmosPanel::shapesDrawn(), 2);
    bool listed = false;
    for (const auto& p : DebugPanels::drawnPanels()) listed = listed || p.title == "Gizmos";
    EXPECT_TRUE(listed);

    GizmosPanel::Close();
    // Two more frames leave the counter at 3.
    Step(2);
    EXPECT_EQ(ring->passes, 3);
    EXPECT_FALSE(GizmosPanel::isOpen());
}

TEST_F(GizmosPanelTest, OutlinesAreWhereTheCameraSeesThemAndWhatIsBehindItIsLeftOut) {
    Camera* cam = MakeCamera();
    Step();
    // The result is a list of screen segments, each a pair of end points.
    const auto sphere = GizmosPanel::Outline(GizmoShape{GizmoKind::WireSphere, Vector3::zero, {}, 2, Color::white}, *cam,
                                             static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    ASSERT_EQ(sphere.size(), 72u);  // three circles of 24
    const Vector3 centre = cam->WorldToScreenPoint(Vector3::zero);
    for (const auto& [a, b] : sphere) {
        EXPECT_NEAR(a.x, centre.x, Screen::width() * 0.5f);
        // WorldToScreenPoint measures y up from the bottom while outlines measure it down from the
        // top, hence the height minus centre.y.
        EXPECT_NEAR(a.y, static_cast<float>(Screen::height()) - centre.y, Screen::height() * 0.5f);
    }
    // One segment for each of a cube's 12 edges.
    EXPECT_EQ(GizmosPanel::Outline(GizmoShape{GizmoKind::WireCube, Vector3::zero, Vector3::one, 0, Color::white}, *cam, 100, 100).size(), 12u);
    EXPECT_TRUE(GizmosPanel::Outline(GizmoShape{GizmoKind::Line, Vector3(0, 0, -20), Vector3(0, 0, -30), 0, Color::white}, *cam, 100, 100).empty());
}

}  // namespace
}  // namespace Engine
