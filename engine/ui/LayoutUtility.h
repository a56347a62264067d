#pragma once
// Reading layout sizes of an element (the highest-priority answer of its layout elements; preferred is at
// least minimum) and running layout on demand.
#include <functional>

namespace Engine {
class RectTransform;
}

namespace Engine::UI {

class ILayoutElement;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);
    static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

class LayoutRebuilder {
public:
    // Lays out rect and what it controls below it, now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Layout runs every frame anyway; kept so callers can say what changed.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The outermost rect above (or at) rect whose parents chain through layout groups.
    static RectTransform* LayoutRootOf(RectTransform* rect);
    static void Rebuild(RectTransform* root);
};

}  // namespace Engine::UI
