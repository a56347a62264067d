/*
 * Turns the shapes of a gizmo pass into lines over the game window, from a debug panel that can be
 * opened and closed. Open registers Draw with the debug panels; each Draw runs the pass, and
 * Outline takes every shape through WorldEdges to world-space edges and then through the camera to
 * window pixels. One PanelState holds the panel's id, the checkbox and the last count, and an id
 * of 0 means closed.
 */
#include "engine/ui/GizmosPanel.h"

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "engine/ui/DebugPanels.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>

namespace Engine {
namespace {

constexpr int kCircleSegments = 24;

struct PanelState {
    int id = 0;
    int shapes = 0;
    bool draw = true;
};

PanelState& State() {
    static PanelState s;
    // A reset clears the panels added by code, this one with them.
    static const bool forget = [] {
        Runtime::resetting().Add([] { s = PanelState{}; });
        return true;
    }();
    (void)forget;
    return s;
}

// A line gives 1 edge, a sphere 3 circles of 24 edges (72), a cube 12. The circles lie in the
// world's axis planes and do not turn towards the camera.
std::vector<std::pair<Vector3, Vector3>> WorldEdges(const GizmoShape& shape) {
    std::vector<std::pair<Vector3, Vector3>> edges;
    switch (shape.kind) {
    case GizmoKind::Line:
        edges.emplace_back(shape.from, shape.to);
        break;
    case GizmoKind::WireSphere:
    case GizmoKind::Sphere:
        for (int plane = 0; plane < 3; ++plane) {
            const auto at = [&](int i) {
                const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleSegments;
                const float c = std::cos(a) * shape.radius, s = std::sin(a) * shape.radius;
                const Vector3 d = plane == 0 ? Vector3(c, s, 0) : plane == 1 ? Vector3(c, 0, s) : Vector3(0, c, s);
                return shape.from + d;
            };
            // The last edge ends at at(24), a full turn, which closes the circle.
            for (int i = 0; i < kCircleSegments; ++i) edges.emplace_back(at(i), at(i + 1));
        }
        break;
    case GizmoKind::WireCube:
    case GizmoKind::Cube: {
        // For cubes, from is the centre and to the full size, hence the half. Bits 1, 2 and 4 of a
        // corner's index choose the positive side of x, y and z: corner 5 is +x, -y, +z.
        const Vector3 h = shape.to * 0.5f;
        const auto corner = [&](int i) {
            return shape.from + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
        };
        for (int i = 0; i < 8; ++i)
            for (int bit : {1, 2, 4})
                if (!(i & bit)) edges.emplace_back(corner(i), corner(i | bit));
        break;
    }
    }
    return edges;
}

void Draw() {
    PanelState& s = State();
    DebugUI::Checkbox("Draw gizmos", s.draw);
    if (!s.draw) {
        s.shapes = 0;
        return;
    }
    const std::vector<GizmoShape> shapes = Gizmos::RunPass();
    // Counted before the camera is looked up, so the number is that of the pass even when nothing
    // can be projected.
    s.shapes = static_cast<int>(shapes.size());
    DebugUI::Text(fmt::format("{} shapes", shapes.size()));
    const Camera* camera = Camera::main();
    if (!camera) {
        DebugUI::Text("(no main camera)");
        return;
    }
    const Vector2 window(static_cast<float>(Window::width()), static_cast<float>(Window::height()));
    for (const GizmoShape& shape : shapes) {
        const float thickness = shape.kind == GizmoKind::Sphere || shape.kind == GizmoKind::Cube ? 3.0f : 1.5f;
        for (const auto& [a, b] : GizmosPanel::Outline(shape, *camera, window.x, window.y))
            DebugUI::OverlayLine(a, b, shape.color, thickness);
    }
}

}  // namespace

void GizmosPanel::Open() {
    // A second Open would otherwise add another panel and lose the id needed to remove the first.
    if (State().id) return;
    State().id = DebugPanels::Add("Gizmos", Draw);
}

void GizmosPanel::Close() {
    if (!State().id) return;
    DebugPanels::Remove(State().id);
    // Also ticks the checkbox again and zeroes the count for the next Open.
    State() = PanelState{};
}

bool GizmosPanel::isOpen() { return State().id != 0; }
int GizmosPanel::shapesDrawn() { return State().shapes; }

std::vector<GizmosPanel::Segment> GizmosPanel::Outline(const GizmoShape& shape, const Camera& camera,
                                                      float windowWidth, float windowHeight) {
    // Scales screen pixels to window pixels; the lower bound of 1 avoids dividing by a zero screen
    // size.
    const float sx = windowWidth / static_cast<float>(std::max(Screen::width(), 1));
    const float sy = windowHeight / static_cast<float>(std::max(Screen::height(), 1));
    const float h = static_cast<float>(Screen::height());
    std::vector<Segment> out;
    for (const auto& [a, b] : WorldEdges(shape)) {
        const Vector3 pa = camera.WorldToScreenPoint(a), pb = camera.WorldToScreenPoint(b);
        // An edge with one end behind the camera is dropped whole, not clipped at the camera.
        if (pa.z <= 0 || pb.z <= 0) continue;
        // Flips y, as screen points count up from the bottom and segments down from the top. With
        // a screen 1080 high and a window 540 high, y = 270 becomes (1080 - 270) * 0.5 = 405.
        out.emplace_back(Vector2(pa.x * sx, (h - pa.y) * sy), Vector2(pb.x * sx, (h - pb.y) * sy));
    }
    return out;
}

}  // namespace Engine
