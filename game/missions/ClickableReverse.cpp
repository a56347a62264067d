/*
 * Repeats pointer events on whatever lies beneath this object, found with a fresh ray cast through
 * the root canvas. Down and drag events store their targets and a copy of the event data, and
 * ReleasePress and EndDrag use these to send the closing up or end-drag on exit, drag end or
 * disable. Both empty their state, so a second call sends nothing. Targets are held as Refs and
 * checked again before each call, because one handler may remove or disable another.
 */
#include "game/missions/ClickableReverse.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ComponentCast.h"
#include "engine/ui/ExecuteEvents.h"

#include <algorithm>

namespace Game::Missions {

namespace Events = Engine::EventSystems;

template <typename H>
std::vector<Engine::Component*> ClickableReverse::HandlersUnder(const PointerEventData& eventData) const {
    std::vector<Engine::Component*> out;
    Engine::UI::GraphicRaycaster* raycaster = RootRaycaster.Get();
    if (!raycaster) return out;
    std::vector<Events::RaycastResult> hits;
    raycaster->Raycast(eventData.position(), hits);
    for (const Events::RaycastResult& hit : hits) {
        Engine::GameObject* object = hit.gameObject.Get();
        // Skipping this object keeps a forwarded event from coming straight back to this handler
        // and recursing.
        if (!object || object == gameObject() || !object->activeInHierarchy()) continue;
        for (Engine::Component* c : object->components()) {
            if (Engine::UI::ComponentCast<H>(c) && Engine::UI::IsLive(c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
        }
    }
    return out;
}

namespace {
// Calls the handler of c, when c is still there and live.
template <typename H>
void Send(const Engine::Ref<Engine::Component>& ref, Events::PointerEventData& data, const Events::EventFunction<H>& function) {
    Engine::Component* c = ref.Get();
    if (!c || !Engine::UI::IsLive(c)) return;
    if (H* h = Engine::UI::ComponentCast<H>(c)) Engine::GuardedCall(c, "interface event", [&] { function.call(*h, data); });
}

std::vector<Engine::Ref<Engine::Component>> Refs(const std::vector<Engine::Component*>& components) {
    return {components.begin(), components.end()};
}
}  // namespace

void ClickableReverse::OnPointerDown(PointerEventData& eventData) {
    downPressedComponents = Refs(HandlersUnder<Events::IPointerDownHandler>(eventData));
    downEventData = eventData;
    for (const auto& c : downPressedComponents) Send(c, eventData, Events::ExecuteEvents::pointerDownHandler);
}

void ClickableReverse::OnPointerUp(PointerEventData& eventData) {
    // The targets are those under the release point, not the ones stored at the press.
    for (const auto& c : Refs(HandlersUnder<Events::IPointerUpHandler>(eventData))) Send(c, eventData, Events::ExecuteEvents::pointerUpHandler);
    // A later exit or disable then has no press left to release.
    downPressedComponents.clear();
    downEventData.reset();
}

void ClickableReverse::OnPointerClick(PointerEventData& eventData) {
    for (const auto& c : Refs(HandlersUnder<Events::IPointerClickHandler>(eventData)))
        Send(c, eventData, Events::ExecuteEvents::pointerClickHandler);
}

void ClickableReverse::OnPointerExit(PointerEventData&) { ReleasePress(); }

void ClickableReverse::OnDrag(PointerEventData& eventData) {
    // Each drag event replaces the list, so the end-drag goes to the targets of the latest one.
    dragedComponents = Refs(HandlersUnder<Events::IDragHandler>(eventData));
    dragEventData = eventData;
    for (const auto& c : dragedComponents) Send(c, eventData, Events::ExecuteEvents::dragHandler);
}

void ClickableReverse::OnEndDrag(PointerEventData&) { EndDrag(); }

void ClickableReverse::OnDisable() {
    ReleasePress();
    EndDrag();
}

void ClickableReverse::ReleasePress() {
    // Emptied before sending: if a handler disables this object, the nested ReleasePress finds no
    // targets and nobody gets a second up.
    const auto pressed = std::move(downPressedComponents);
    downPressedComponents.clear();
    if (downEventData) {
        // Copied because such a nested call resets downEventData while the loop still uses the
        // data.
        PointerEventData data = *downEventData;
        for (const auto& c : pressed) Send(c, data, Events::ExecuteEvents::pointerUpHandler);
    }
    downEventData.reset();
}

void ClickableReverse::EndDrag() {
    const auto dragged = std::move(dragedComponents);
    dragedComponents.clear();
    if (dragEventData) {
        PointerEventData data = *dragEventData;
        for (const auto& c : dragged) Send(c, data, Events::ExecuteEvents::endDragHandler);
    }
    dragEventData.reset();
}

}  // namespace Game::Missions
