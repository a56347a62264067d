/*
 * Sizes its own rect one axis at a time, as the horizontal and vertical layout calls reach Fit
 * with axis 0 or 1. It takes part in layout only while enabled, through its registration with the
 * interface system.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/detail/UISystem.h"

#include <cmath>

namespace Engine::UI {

void ContentSizeFitter::OnEngineAttached() { RectTransform::Ensure(gameObject()); }
void ContentSizeFitter::OnEngineEnable() { Detail::UISystem::Get().AddLayoutController(this); }
void ContentSizeFitter::OnEngineDisable() {
    if (auto* s = Detail::UISystem::Find()) s->RemoveLayoutController(this);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (mode == FitMode::Unconstrained) return;
    auto* rect = gameObject()->GetComponent<RectTransform>();
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis) : LayoutUtility::GetPreferredSize(rect, axis);
    // The size is written only when it differs, so a settled rect is left untouched by later
    // passes.
    if (rect->rect().size()[axis] != size)
        rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine::UI
