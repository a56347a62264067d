/*
 * Answers size queries for a rect from its live layout elements and runs the layout passes over a
 * tree of rects. Rebuild makes four recursive walks: calculate then control for the horizontal
 * axis, and the same again for the vertical one. Calculation visits children before their parent
 * and control visits the parent first, so sizes flow up and placement flows down. Layout groups
 * call back into the size queries during both kinds of walk.
 */
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace Engine::UI {
namespace {

bool Live(const Component* c) { return IsLive(c); }

// Keeps the component next to its interface pointer because the callers need both: the component
// for GuardedCall and further casts, the interface for the layout call itself.
template <typename T>
void LiveComponents(const GameObject* go, std::vector<std::pair<Component*, T*>>& out) {
    out.clear();
    for (Component* c : go->components()) {
        if (T* t = ComponentCast<T>(c); t && Live(c)) out.emplace_back(c, t);
    }
}

// Null for a child without a RectTransform; both walks return at once on null, so such a child
// ends its branch.
RectTransform* RectOf(Transform* t) { return t ? t->gameObject()->GetComponent<RectTransform>() : nullptr; }

bool HasLiveGroup(const GameObject* go) {
    for (Component* c : go->components())
        if (ComponentCast<ILayoutGroup>(c) && Live(c)) return true;
    return false;
}

// A rect with neither a live element nor a live group stops the walk, and nothing below it is
// calculated from here.
void PerformLayoutCalculation(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<std::pair<Component*, ILayoutElement*>> elements;
    LiveComponents(rect->gameObject(), elements);
    if (elements.empty() && !HasLiveGroup(rect->gameObject())) return;
    // Children first: a parent's sizes come from its children's.
    const std::vector<Transform*> children = rect->transform()->children();
    // Walks a copy of the child list, so a layout callback that adds or removes children can't
    // invalidate the iteration.
    for (Transform* child : children) PerformLayoutCalculation(RectOf(child), horizontal);
    for (auto& [c, e] : elements) {
        if (!Object::Resolve(c->id())) continue;
        // The e = e makes an ordinary variable for the lambda, since C++17 doesn't let a lambda
        // capture a structured binding by name.
        GuardedCall(c, "layout", [&, e = e] {
            if (horizontal) e->CalculateLayoutInputHorizontal();
            else e->CalculateLayoutInputVertical();
        });
    }
}

// Stricter than the calculation walk: a rect without a live controller ends its branch even if it
// has layout elements, so controllers further down need an unbroken chain of controllers above
// them.
void PerformLayoutControl(RectTransform* rect, bool horizontal) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    std::vector<std::pair<Component*, ILayoutController*>> controllers;
    LiveComponents(rect->gameObject(), controllers);
    if (controllers.empty()) return;
    const auto run = [horizontal](Component* c, ILayoutController* l) {
        GuardedCall(c, "layout", [&] {
            if (horizontal) l->SetLayoutHorizontal();
            else l->SetLayoutVertical();
        });
    };
    // Parents before children; on one rect, what sizes the rect itself before what places its children.
    for (auto& [c, l] : controllers)
        if (ComponentCast<ILayoutSelfController>(c)) run(c, l);
    // Self controllers ran in the loop above, so what places the children now sees the rect's
    // final size on this axis.
    for (auto& [c, l] : controllers) {
        if (ComponentCast<ILayoutSelfController>(c)) continue;
        if (auto* scroll = ComponentCast<ScrollRect>(c); scroll && scroll->content() == rect) continue;
        run(c, l);
    }
    const std::vector<Transform*> children = rect->transform()->children();
    // Children come last because their own controllers work from the sizes that this rect's
    // controllers have just set.
    for (Transform* child : children) PerformLayoutControl(RectOf(child), horizontal);
}

}  // namespace

// The highest priority with an answer wins, and among equal priorities the larger value. With a
// group at priority 0 saying 200 and a LayoutElement at priority 1 saying 80, the result is 80; if
// the LayoutElement says -1, it is 200. A missing rect gives 0, not defaultValue.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue) {
    if (!rect || !rect->gameObject()) return 0.0f;
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (Component* c : rect->gameObject()->components()) {
        const auto* e = ComponentCast<const ILayoutElement>(c);
        if (!e || !Live(c)) continue;
        const int priority = e->layoutPriority();
        if (priority < maxPriority) continue;
        const float prop = property(*e);
        // Skipped before maxPriority is raised, so an element without an opinion doesn't shut out
        // answers of lower priority.
        if (prop < 0) continue;  // no opinion
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

float LayoutUtility::GetMinWidth(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minWidth(); }, 0);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* r) {
    // Minimum and preferred may come from different components, so a minimum of 100 beside a
    // preferred of 60 has to be reconciled here, giving 100.
    return std::max(GetMinWidth(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0);
}
float LayoutUtility::GetMinHeight(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* r) {
    return std::max(GetMinHeight(r), GetLayoutProperty(r, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* r) {
    return GetLayoutProperty(r, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}
float LayoutUtility::GetMinSize(const RectTransform* r, int axis) { return axis == 0 ? GetMinWidth(r) : GetMinHeight(r); }
float LayoutUtility::GetPreferredSize(const RectTransform* r, int axis) {
    return axis == 0 ? GetPreferredWidth(r) : GetPreferredHeight(r);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* r, int axis) {
    return axis == 0 ? GetFlexibleWidth(r) : GetFlexibleHeight(r);
}

// Stops at the first parent without a live group, even if there are groups higher up. A rect whose
// direct parent has no group is its own root.
RectTransform* LayoutRebuilder::LayoutRootOf(RectTransform* rect) {
    if (!rect) return nullptr;
    RectTransform* root = rect;
    for (RectTransform* parent = rect->parentRect(); parent; parent = parent->parentRect()) {
        if (!HasLiveGroup(parent->gameObject())) break;
        root = parent;
    }
    return root;
}

// The horizontal axis is finished for the whole tree before the vertical one starts, so an element
// can work out its height from the width it was just given, as wrapped text needs.
void LayoutRebuilder::Rebuild(RectTransform* root) {
    if (!root) return;
    PerformLayoutCalculation(root, true);
    PerformLayoutControl(root, true);
    PerformLayoutCalculation(root, false);
    PerformLayoutControl(root, false);
}

// Starts at the given rect and doesn't climb to LayoutRootOf, so groups above keep their current
// arrangement.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) { Rebuild(rect); }

// Does nothing with the rect; the cast only silences the unused parameter warning.
void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) { (void)rect; }

}  // namespace Engine::UI
