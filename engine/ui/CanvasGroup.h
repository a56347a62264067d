#pragma once
// CanvasGroup: alpha, interactability and raycast blocking for an element and everything under it. Groups
// nest: alphas multiply and a non-interactable or non-blocking group anywhere above switches its subtree off,
// up to a group that ignores its parents.
#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasRaycastFilter.h"

namespace Engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
    ENGINE_COMPONENT(CanvasGroup)
public:
    // 0..1 (values outside are clamped).
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const override;

    // Alpha of the groups enclosing go (go's own included), as the interface draws it.
    static float AlphaAt(const GameObject* go);
    // Whether the groups enclosing go allow interaction.
    static bool AllowsInteraction(const GameObject* go);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Engine
