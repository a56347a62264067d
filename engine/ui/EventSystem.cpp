/*
 * Chooses which event system acts in a frame, finds what lies under a pointer, and sends selection
 * and hover events. Event systems register with UISystem while enabled; EngineProcess then runs
 * the input module of the current one. RaycastAll merges the hits of the active raycasters into
 * one ordered list, from which FindFirstRaycast can take the top element and
 * HandlePointerExitAndEnter can update the hover state. Handlers run in the middle of these steps
 * and may change selection or objects, so the order of state changes matters.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/detail/UISystem.h"

#include <algorithm>

namespace Engine::EventSystems {

using Detail::UISystem;

// Event data ------------------------------------------------------------------------------------------------

GameObject* BaseEventData::selectedObject() const {
    return eventSystem_ ? eventSystem_->currentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(GameObject* go) {
    // Passes this event along, so the deselect and select handlers receive the same data object
    // instead of a fresh one.
    if (eventSystem_) eventSystem_->SetSelectedGameObject(go, this);
}

void PointerEventData::SetPointerPress(GameObject* go) {
    if (pointerPress_.Get() == go) return;
    // The old press must be saved before the next line overwrites it.
    lastPress_ = pointerPress_;
    pointerPress_ = go;
}

std::vector<GameObject*> PointerEventData::hovered() const {
    // A separate list lets callers send events while handlers or later code change hovered_. It
    // can be shorter than hovered_, since unresolved entries are skipped.
    std::vector<GameObject*> out;
    for (const auto& r : hovered_)
        if (GameObject* go = r.Get()) out.push_back(go);
    return out;
}

void PointerEventData::RemoveHovered(const GameObject* go) {
    for (std::size_t i = 0; i < hovered_.size(); ++i) {
        if (hovered_[i].Get() == go) {
            hovered_.erase(hovered_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

Camera* PointerEventData::enterEventCamera() const {
    const BaseRaycaster* m = currentRaycast_.module.Get();
    return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
    const BaseRaycaster* m = pressRaycast_.module.Get();
    return m ? m->eventCamera() : nullptr;
}

// Event system ----------------------------------------------------------------------------------------------

EventSystem* EventSystem::current() {
    auto* s = UISystem::Find();
    return s ? s->currentEventSystem() : nullptr;
}

void EventSystem::SetCurrent(EventSystem* eventSystem) { UISystem::Get().SetCurrentEventSystem(eventSystem); }

void EventSystem::OnEngineAttached() {
    // Adds the standard module only when none is found on the object, so a module that is already
    // there stays the one in use.
    if (!gameObject()->GetComponent<BaseInputModule>()) gameObject()->AddComponent<StandaloneInputModule>();
}

void EventSystem::OnEngineEnable() { UISystem::Get().AddEventSystem(this); }

void EventSystem::OnEngineDisable() {
    // Find() may return null here, in which case there is no list to leave.
    if (auto* s = UISystem::Find()) s->RemoveEventSystem(this);
}

void EventSystem::Start() {
    if (GameObject* first = firstSelected_.Get()) SetSelectedGameObject(first);
}

BaseInputModule* EventSystem::currentInputModule() const {
    std::vector<BaseInputModule*> modules;
    gameObject()->GetComponents(modules);
    // The first active module in the order GetComponents gives wins. The search runs on each call,
    // so enabling or disabling a module takes effect at the next one.
    for (BaseInputModule* m : modules)
        if (m->isActiveAndEnabled()) return m;
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // A select or deselect handler that tries to change the selection lands here and is refused.
    // Without this guard, the nested call would change selected_ halfway through the outer one.
    if (selecting_) {
        Log::Error("Attempting to select {} while already selecting an object.", selected ? selected->name() : "nothing");
        return;
    }
    // Selecting the current object again sends no events.
    if (selected == selected_.Get()) return;
    selecting_ = true;
    BaseEventData own(this);
    BaseEventData& data = pointer ? *pointer : own;
    // During deselect, selected_ still names the old object; during select it already names the
    // new one. Handlers that read currentSelectedGameObject() depend on this order.
    ExecuteEvents::Execute(selected_.Get(), data, ExecuteEvents::deselectHandler);
    selected_ = selected;
    ExecuteEvents::Execute(selected, data, ExecuteEvents::selectHandler);
    selecting_ = false;
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    auto* s = UISystem::Find();
    if (!s) return;
    // A local list keeps the loop valid even if the set of registered raycasters changes during a
    // Raycast call.
    const std::vector<BaseRaycaster*> raycasters = s->raycasters();
    for (BaseRaycaster* r : raycasters) {
        if (!r->isActiveAndEnabled()) continue;
        r->Raycast(eventData, results);
    }
    // Draw order decides before distance: a hit with drawOrder 5 and distance 9 comes before one
    // with drawOrder 3 and distance 1. The stable sort keeps the raycasters' order for full ties.
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.drawOrder != b.drawOrder) return a.drawOrder > b.drawOrder;
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.index < b.index;
    });
    // A nested canvas with its own raycaster reports what its root's raycaster reports too.
    std::vector<RaycastResult> unique;
    unique.reserve(results.size());
    // Must run after the sort: the first hit of an object is kept, which is then its top-most one.
    // The list stays in sorted order.
    for (const RaycastResult& r : results) {
        const bool seen = std::any_of(unique.begin(), unique.end(),
                                      [&](const RaycastResult& u) { return u.gameObject == r.gameObject; });
        if (!seen) unique.push_back(r);
    }
    results.swap(unique);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) {
    // Temporary pointer data, so a query by point leaves the state of real pointers untouched.
    PointerEventData data(this);
    data.SetPosition(screenPoint);
    std::vector<RaycastResult> results;
    RaycastAll(data, results);
    return results;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const BaseInputModule* m = currentInputModule();
    return m && m->IsPointerOverGameObject(pointerId);
}

void EventSystem::EngineProcess() {
    // Several event systems may be enabled at once, but only the current one processes input;
    // otherwise a single press could be handled twice.
    if (!isActiveAndEnabled() || current() != this) return;
    BaseInputModule* m = currentInputModule();
    if (!m) return;
    GuardedCall(m, "input module", [m] {
        // UpdateModule comes first, so Process works with whatever state the module has just
        // refreshed.
        m->UpdateModule();
        m->Process();
    });
}

// Input module base -----------------------------------------------------------------------------------------

EventSystem* BaseInputModule::eventSystem() const {
    return gameObject() ? gameObject()->GetComponent<EventSystem>() : nullptr;
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    // Candidates are expected in RaycastAll's order, so the first one that still resolves is the
    // top-most. With none, the result is empty.
    for (const RaycastResult& r : candidates)
        if (r.gameObject.Get()) return r;
    return RaycastResult{};
}

GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    // Climbs from a, comparing each ancestor with b and all of b's ancestors, so the first match
    // is the nearest shared one. For Panel/Button and Panel/Slider it is Panel; if a is itself an
    // ancestor of b, it is a. Separate hierarchies give null.
    for (Transform* t1 = a->transform(); t1; t1 = t1->parent()) {
        for (Transform* t2 = b->transform(); t2; t2 = t2->parent()) {
            if (t1 == t2) return t1->gameObject();
        }
    }
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // Without an old or a new target there is no pair of branches to compare, so everything still
    // hovered gets its exit. With a new target, the code goes on to send the enters.
    if (!newEnterTarget || !data.pointerEnter()) {
        for (GameObject* h : data.hovered()) ExecuteEvents::Execute(h, data, ExecuteEvents::pointerExitHandler);
        data.ClearHovered();
        if (!newEnterTarget) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (data.pointerEnter() == newEnterTarget) return;
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter(), newEnterTarget);
    if (GameObject* old = data.pointerEnter()) {
        // Exits run from the old target upwards and stop below the shared ancestor, which stays
        // hovered. Moving from Panel/Button to Panel/Slider exits Button and enters Slider, while
        // Panel gets neither event.
        for (Transform* t = old->transform(); t; t = t->parent()) {
            if (commonRoot && commonRoot->transform() == t) break;
            ExecuteEvents::Execute(t->gameObject(), data, ExecuteEvents::pointerExitHandler);
            data.RemoveHovered(t->gameObject());
        }
    }
    data.SetPointerEnter(newEnterTarget);
    // Taken before any enter handler runs, because a handler may destroy the target. The loop
    // looks the id up after each step and stops climbing once it no longer resolves.
    const ObjectId id = newEnterTarget->id();
    for (Transform* t = newEnterTarget->transform(); t && t->gameObject() != commonRoot; t = t->parent()) {
        ExecuteEvents::Execute(t->gameObject(), data, ExecuteEvents::pointerEnterHandler);
        data.AddHovered(t->gameObject());
        if (!Object::Resolve(id)) break;
    }
}

}  // namespace Engine::EventSystems
