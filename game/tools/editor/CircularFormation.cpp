/*
 * Arranges child transforms in a ring, on request or on each gizmo pass. Both routes gather a list
 * of children and hand it to Place, which sets world positions and rotations. With ignoreHidden
 * the list holds active children only, so they share the full circle without gaps.
 */
#include "game/tools/editor/CircularFormation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace Game::Tools {

void CircularFormation::Place(const std::vector<Engine::Transform*>& children) {
    count = static_cast<int>(children.size());
    pivot = transform()->position();
    for (int i = 0; i < count; ++i) {
        // Four children get 0, 90, 180 and 270 degrees. An empty list never reaches this division.
        const Engine::Quaternion turn = Engine::Quaternion::Euler(0.0f, static_cast<float>(i) * 360.0f / static_cast<float>(count), 0.0f);
        children[static_cast<std::size_t>(i)]->SetPosition(pivot + turn * Engine::Vector3::forward * radius);
        children[static_cast<std::size_t>(i)]->SetRotation(turn);
    }
}

void CircularFormation::circulateNow() {
    std::vector<Engine::Transform*> children;
    for (int i = 0; i < transform()->childCount(); ++i) children.push_back(transform()->GetChild(i));
    Place(children);
}

void CircularFormation::OnDrawGizmos() {
    if (!operateInGizmo) return;
    if (!ignoreHidden) {
        circulateNow();
        return;
    }
    // The active children are cached between passes; while none is active the list stays empty and
    // the search runs again each time.
    if (transform()->hasChanged() || activeTransforms.empty()) {
        activeTransforms.clear();
        for (int i = 0; i < transform()->childCount(); ++i)
            if (transform()->GetChild(i)->gameObject()->activeSelf()) activeTransforms.emplace_back(transform()->GetChild(i));
    }
    std::vector<Engine::Transform*> children;
    // References that no longer resolve are dropped before the count is taken, so the spacing
    // closes up.
    for (const auto& t : activeTransforms)
        if (t.Get()) children.push_back(t.Get());
    Place(children);
}

void CircularFormation::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("radius", &CircularFormation::radius);
    t.Field("operateInGizmo", &CircularFormation::operateInGizmo);
    t.Field("ignoreHidden", &CircularFormation::ignoreHidden);
    t.ShowOnly("count");
}

}  // namespace Game::Tools

using Game::Tools::CircularFormation;
ENGINE_INSPECTOR(CircularFormation)
