/*
 * Answers what the groups above an object add up to by walking from it towards the root on each
 * call. Nothing is cached, so changes to a group or to the hierarchy count at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentCast.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

bool CanvasGroup::IsRaycastLocationValid(const Vector2&, const Camera*) const { return blocksRaycasts_; }

float CanvasGroup::AlphaAt(const GameObject* go) {
    float a = 1.0f;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const Component* c : t->gameObject()->components()) {
            const auto* g = UI::ComponentCast<CanvasGroup>(c);
            if (!g || !g->isActiveAndEnabled()) continue;
            a *= g->alpha_;
            if (g->ignoreParentGroups_) stop = true;
        }
        // Checked after the whole component loop, so other groups on the same object still count.
        // Nested alphas of 0.5 and 0.5 give 0.25.
        if (stop) break;
    }
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (const Component* c : t->gameObject()->components()) {
            const auto* g = UI::ComponentCast<CanvasGroup>(c);
            if (!g || !g->isActiveAndEnabled()) continue;
            // Tested before the ignore flag: a group that ignores its parents can still refuse
            // interaction itself.
            if (!g->interactable_) return false;
            if (g->ignoreParentGroups_) stop = true;
        }
        if (stop) break;
    }
    return true;
}

}  // namespace Engine
