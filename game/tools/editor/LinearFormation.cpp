/*
 * Spaces children evenly in local space and can shuffle their sibling order. The first child is
 * the anchor and is not moved, so after a shuffle the next gizmo pass lines the others up from
 * wherever the new first child stands.
 */
#include "game/tools/editor/LinearFormation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"

#include <vector>

namespace Game::Tools {

void LinearFormation::OnDrawGizmos() {
    if (!operateInGizmo) return;
    count = transform()->childCount();
    if (count < 2) return;
    const Engine::Vector3 first = transform()->GetChild(0)->localPosition();
    for (int i = 1; i < count; ++i) {
        Engine::Transform* child = transform()->GetChild(i);
        // Measured from the first child, not the previous one: with it at x 1 and an x offset of
        // 2, child 2 lands at 5.
        child->SetLocalPosition(first + offset * static_cast<float>(i));
        if (rotate) child->SetLocalEulerAngles(locEulerAngle);
    }
}

void LinearFormation::randomizeOrder() {
    // Collected up front because SetAsFirstSibling changes the child indices during the shuffle.
    std::vector<Engine::Transform*> left;
    for (int i = 0; i < transform()->childCount(); ++i) left.push_back(transform()->GetChild(i));
    while (!left.empty()) {
        const int pick = Engine::Random::Range(0, static_cast<int>(left.size()));
        // Each pick goes to the front, so the last one picked ends up first; erasing it ensures
        // that each child is moved once.
        left[static_cast<std::size_t>(pick)]->SetAsFirstSibling();
        left.erase(left.begin() + pick);
    }
    Engine::Log::Info("randomized");
}

void LinearFormation::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("offset", &LinearFormation::offset);
    t.Field("rotate", &LinearFormation::rotate);
    t.Field("locEulerAngle", &LinearFormation::locEulerAngle);
    t.Field("operateInGizmo", &LinearFormation::operateInGizmo);
    t.ContextMenu("Randomize:", "randomizeOrder");
}

}  // namespace Game::Tools

using Game::Tools::LinearFormation;
ENGINE_INSPECTOR(LinearFormation)
