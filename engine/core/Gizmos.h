#pragma once
// The gizmo recorder: editor-style shapes (lines, spheres, cubes in a colour) that components draw from
// OnDrawGizmos (GizmoDrawer.h). Shapes are kept only while a gizmo pass runs; outside one the draw calls do
// nothing, so no component's gizmos cost anything in play. A pass calls OnDrawGizmos on every gizmo drawer (an
// enabled one, for behaviours) whose object is active in the hierarchy, in the loaded scenes (or under one
// object), and answers what they drew.
//
//     void OnDrawGizmos() override {
//         Gizmos::SetColor(Color::yellow);
//         Gizmos::DrawWireSphere(transform()->position(), range);
//     }
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {

class GameObject;

enum class GizmoKind { Line, WireSphere, Sphere, WireCube, Cube };

struct GizmoShape {
    GizmoKind kind = GizmoKind::Line;
    Vector3 from;   // a line's start; a sphere's or cube's centre
    Vector3 to;     // a line's end; a cube's size
    float radius = 0;  // spheres
    Color color;
};

class Gizmos {
public:
    // The colour of the shapes drawn next; white at the start of each pass.
    static Color color();
    static void SetColor(const Color& color);

    static void DrawLine(const Vector3& from, const Vector3& to);
    static void DrawWireSphere(const Vector3& center, float radius);
    static void DrawSphere(const Vector3& center, float radius);
    static void DrawWireCube(const Vector3& center, const Vector3& size);
    static void DrawCube(const Vector3& center, const Vector3& size);

    // Whether a pass is running (draw calls are recorded).
    static bool inPass();
    // One pass over the loaded scenes, or over root and everything under it.
    static std::vector<GizmoShape> RunPass();
    static std::vector<GizmoShape> RunPass(GameObject& root);
};

}  // namespace Engine
