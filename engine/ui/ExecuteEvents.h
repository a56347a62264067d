#pragma once
// Sending interface events to objects:
//
//     ExecuteEvents::Execute(target, eventData, ExecuteEvents::pointerDownHandler);
//
// Execute calls the handler on every live component of the target that implements it (in component order,
// each call guarded: what one throws is logged and the others still run) and answers whether any did.
// ExecuteHierarchy walks up from the object to the first one that handles the event and sends it there.
#include "engine/core/Behaviour.h"
#include "engine/ui/ComponentCast.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"

#include <vector>

namespace Engine::EventSystems {

template <typename H>
struct EventFunction {
    using Handler = H;
    void (*call)(H& handler, BaseEventData& data);
};

namespace ExecuteEvents {

// The event data as the kind a handler needs; Engine::Error when it is another kind.
template <typename T>
T& ValidateEventData(BaseEventData& data) {
    T* typed = dynamic_cast<T*>(&data);
    if (!typed) throw Error("Invalid type of event data: the handler needs another kind");
    return *typed;
}

inline constexpr EventFunction<IPointerEnterHandler> pointerEnterHandler{
    [](IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IPointerExitHandler> pointerExitHandler{
    [](IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IPointerDownHandler> pointerDownHandler{
    [](IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IPointerUpHandler> pointerUpHandler{
    [](IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IPointerClickHandler> pointerClickHandler{
    [](IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IInitializePotentialDragHandler> initializePotentialDrag{
    [](IInitializePotentialDragHandler& h, BaseEventData& d) {
        h.OnInitializePotentialDrag(ValidateEventData<PointerEventData>(d));
    }};
inline constexpr EventFunction<IBeginDragHandler> beginDragHandler{
    [](IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IDragHandler> dragHandler{
    [](IDragHandler& h, BaseEventData& d) { h.OnDrag(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IEndDragHandler> endDragHandler{
    [](IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IDropHandler> dropHandler{
    [](IDropHandler& h, BaseEventData& d) { h.OnDrop(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IScrollHandler> scrollHandler{
    [](IScrollHandler& h, BaseEventData& d) { h.OnScroll(ValidateEventData<PointerEventData>(d)); }};
inline constexpr EventFunction<IUpdateSelectedHandler> updateSelectedHandler{
    [](IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }};
inline constexpr EventFunction<ISelectHandler> selectHandler{[](ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }};
inline constexpr EventFunction<IDeselectHandler> deselectHandler{
    [](IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }};
inline constexpr EventFunction<IMoveHandler> moveHandler{
    [](IMoveHandler& h, BaseEventData& d) { h.OnMove(ValidateEventData<AxisEventData>(d)); }};
inline constexpr EventFunction<ISubmitHandler> submitHandler{[](ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }};
inline constexpr EventFunction<ICancelHandler> cancelHandler{[](ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }};

// Every live component of go that implements H.
template <typename H>
void GetEventList(const GameObject* go, std::vector<H*>& out) {
    out.clear();
    if (!go || !go->activeInHierarchy()) return;
    for (Component* c : go->components()) {
        if (H* h = UI::ComponentCast<H>(c); h && UI::IsLive(c)) out.push_back(h);
    }
}

template <typename H>
bool CanHandleEvent(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (Component* c : go->components()) {
        if (UI::ComponentCast<H>(c) && UI::IsLive(c)) return true;
    }
    return false;
}

template <typename H>
bool Execute(GameObject* target, BaseEventData& data, const EventFunction<H>& function) {
    if (!target || !target->activeInHierarchy()) return false;
    // Ids, not pointers: a handler may destroy a component that comes after it.
    std::vector<ObjectId> ids;
    for (Component* c : target->components()) {
        if (UI::ComponentCast<H>(c) && UI::IsLive(c)) ids.push_back(c->id());
    }
    for (const ObjectId id : ids) {
        auto* c = dynamic_cast<Component*>(Object::Resolve(id));
        if (!c || !UI::IsLive(c)) continue;
        H* h = UI::ComponentCast<H>(c);
        GuardedCall(c, "interface event", [&] { function.call(*h, data); });
    }
    return !ids.empty();
}

// The first object from root upwards that handles H; null when none does.
template <typename H>
GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent()) {
        if (CanHandleEvent<H>(t->gameObject())) return t->gameObject();
    }
    return nullptr;
}

template <typename H>
GameObject* ExecuteHierarchy(GameObject* root, BaseEventData& data, const EventFunction<H>& function) {
    GameObject* handler = GetEventHandler<H>(root);
    if (!handler) return nullptr;
    const ObjectId id = handler->id();
    Execute(handler, data, function);
    return Object::Resolve(id) ? handler : nullptr;
}

}  // namespace ExecuteEvents
}  // namespace Engine::EventSystems
