/*
 * Collects the shapes that components draw during a gizmo pass into one shared recorder. RunPass
 * opens the pass, Visit walks the active object trees and calls their drawers, the Draw calls
 * append through Record, and the closing pass hands the list to its caller. Roots and children are
 * held by Ref and resolved again before each visit, since a drawer runs component code that may
 * destroy them.
 */
#include "engine/core/Gizmos.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/GizmoDrawer.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

struct Recorder {
    bool inPass = false;
    Color color = Color::white;
    std::vector<GizmoShape> shapes;
};

Recorder& Rec() {
    static Recorder r;
    return r;
}

void Record(GizmoKind kind, const Vector3& from, const Vector3& to, float radius) {
    Recorder& r = Rec();
    // This check is what makes drawing outside a pass a no-op. SetColor has no such check, but a
    // new outermost pass starts from white anyway.
    if (!r.inPass) return;
    r.shapes.push_back(GizmoShape{kind, from, to, radius, r.color});
}

void Visit(GameObject& object) {
    // Returning here also skips the children of an inactive object.
    if (!object.activeInHierarchy()) return;
    for (Component* c : object.GetComponents<Component>()) {
        auto* drawer = dynamic_cast<GizmoDrawer*>(c);
        if (!drawer) continue;
        // Only a Behaviour can be switched off; a drawer that is another kind of Component draws
        // whenever its object is active.
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->enabled()) continue;
        GuardedCall(c, "OnDrawGizmos", [drawer] { drawer->OnDrawGizmos(); });
    }
    // Children taken first: a gizmo may not reorder them, but it may destroy one.
    std::vector<Ref<GameObject>> children;
    for (int i = 0; i < object.transform()->childCount(); ++i) children.emplace_back(object.transform()->GetChild(i)->gameObject());
    for (const Ref<GameObject>& child : children)
        if (GameObject* c = child.Get()) Visit(*c);
}

// The pass's frame: a pass inside a pass (a gizmo that asks for one) records into the outer one.
template <typename F>
std::vector<GizmoShape> Pass(F&& visit) {
    Recorder& r = Rec();
    if (r.inPass) {
        visit();
        // The shapes went into the outer pass's list, so the inner caller gets none. The colour is
        // not reset either: one set during the inner walk carries on in the outer pass.
        return {};
    }
    r.inPass = true;
    r.color = Color::white;
    r.shapes.clear();
    visit();
    r.inPass = false;
    // A moved-from vector has no specified contents, so the next pass clears it before recording.
    return std::move(r.shapes);
}

}  // namespace

Color Gizmos::color() { return Rec().color; }
void Gizmos::SetColor(const Color& color) { Rec().color = color; }

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) { Record(GizmoKind::Line, from, to, 0); }
void Gizmos::DrawWireSphere(const Vector3& center, float radius) { Record(GizmoKind::WireSphere, center, {}, radius); }
void Gizmos::DrawSphere(const Vector3& center, float radius) { Record(GizmoKind::Sphere, center, {}, radius); }
void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size) { Record(GizmoKind::WireCube, center, size, 0); }
void Gizmos::DrawCube(const Vector3& center, const Vector3& size) { Record(GizmoKind::Cube, center, size, 0); }

bool Gizmos::inPass() { return Rec().inPass; }

std::vector<GizmoShape> Gizmos::RunPass() {
    return Pass([] {
        for (int i = 0; i < SceneManager::sceneCount(); ++i) {
            std::vector<Ref<GameObject>> roots;
            for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) roots.emplace_back(root);
            for (const Ref<GameObject>& root : roots)
                if (GameObject* g = root.Get()) Visit(*g);
        }
    });
}

std::vector<GizmoShape> Gizmos::RunPass(GameObject& root) {
    Ref<GameObject> keep(&root);
    return Pass([&] {
        if (GameObject* g = keep.Get()) Visit(*g);
    });
}

}  // namespace Engine
