/*
 * Turns touches, the mouse and a few keys into calls on event handlers, once per Process. Each
 * touch gets a PointerEventData kept in pointers_ from its first frame to its release, and what
 * happens in one frame (what was pressed, what may be dragged) is read from it in later ones.
 * Within a frame the selected object is updated first, then each touch goes through raycast, press
 * or release, move and drag, then vanished touches are released, and hover and keys come last.
 * Disabling the module releases every pointer still held, so that pressed or entered objects hear
 * the end of it.
 */
#include "engine/ui/StandaloneInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <vector>

namespace Engine::EventSystems {

namespace {
constexpr int kMousePointer = -1;
constexpr float kDoubleClickTime = 0.3f;

// Compares squared lengths to spare a square root. With a threshold of 10, a move of (6, 8) gives
// 36 + 64 = 100 and starts the drag; (6, 7) gives 85 and does not. Without the threshold the first
// movement is enough.
bool ShouldStartDrag(const Vector2& press, const Vector2& current, float threshold, bool useThreshold) {
    return !useThreshold || (press - current).sqrMagnitude() >= threshold * threshold;
}

}  // namespace

// A focused control under another panel (a notice over the menu) is out of the keys' reach as it is out of the
// pointer's: the topmost thing at its middle must be the control itself or part of it.
bool StandaloneInputModule::CoveredAtItsMiddle(GameObject& selected, EventSystem& es) const {
    auto* rect = selected.GetComponent<RectTransform>();
    const Canvas* canvas = selected.GetComponentInParent<Canvas>();
    // Something that can't be located on a canvas counts as uncovered, so its submit still goes
    // through.
    if (!rect || !canvas) return false;
    const Canvas* root = canvas->rootCanvas();
    // An overlay canvas is converted with a null camera; the other modes use the root canvas's
    // world camera.
    const Camera* camera = root && root->renderMode() != RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 are taken as diagonal opposites, so their mean is the centre even when the
    // rect is rotated.
    const Vector2 middle = RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
    const RaycastResult top = FindFirstRaycast(es.RaycastAll(middle));
    const GameObject* hit = top.gameObject.Get();
    if (!hit) return false;
    // Walks up from the hit object, so a label or icon inside the control counts as the control
    // itself.
    for (const Transform* t = hit->transform(); t; t = t->parent())
        if (t->gameObject() == &selected) return false;
    return true;
}

// Only the settings are copied. The pointers are owned through unique_ptr and belong to the module
// that saw them pressed, so a copy starts with none.
StandaloneInputModule::StandaloneInputModule(const StandaloneInputModule& other)
    : BaseInputModule(other), submitKeys(other.submitKeys) {}

PointerEventData* StandaloneInputModule::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

// Finds or makes the data for an id. The created flag tells the caller that there is no earlier
// position to measure a delta from. The map keeps ownership, so the reference ends when the id is
// erased.
PointerEventData& StandaloneInputModule::PointerData(int id, bool& created) {
    auto it = pointers_.find(id);
    created = it == pointers_.end();
    if (created) {
        auto data = std::make_unique<PointerEventData>(eventSystem());
        data->SetPointerId(id);
        it = pointers_.emplace(id, std::move(data)).first;
    }
    return *it->second;
}

bool StandaloneInputModule::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* d = GetPointerData(pointerId);
    return d && d->pointerEnter();
}

// Clears the selection when the press lands on something whose select handler is not the selected
// object. It never selects anything itself; that is left to the handlers that run after it.
void StandaloneInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data) {
    EventSystem* es = eventSystem();
    if (!es) return;
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr, &data);
}

void StandaloneInputModule::Process() {
    EventSystem* es = eventSystem();
    if (!es) return;
    if (GameObject* selected = es->currentSelectedGameObject()) {
        BaseEventData data(es);
        ExecuteEvents::Execute(selected, data, ExecuteEvents::updateSelectedHandler);
    }

    const std::vector<Touch> touches = Input::touches();
    std::vector<int> seen;
    for (const Touch& touch : touches) {
        bool created = false;
        PointerEventData& data = PointerData(touch.fingerId(), created);
        seen.push_back(touch.fingerId());
        data.Reset();
        // A touch first seen after its Began phase still counts as a press, so its later move and
        // release have a pressed object to work with. If it is first seen already ended, both
        // flags are set and the press and release run in the same call.
        const bool pressed = created || touch.phase() == TouchPhase::Began;
        const bool released = touch.phase() == TouchPhase::Ended || touch.phase() == TouchPhase::Canceled;
        if (created) data.SetPosition(touch.position());
        // The delta must be taken before the position is overwritten: from (100, 50) to (112, 50)
        // it is (12, 0).
        data.SetDelta(pressed ? Vector2::zero : touch.position() - data.position());
        data.SetPosition(touch.position());
        data.SetButton(PointerEventData::InputButton::Left);
        data.SetScrollDelta(Vector2::zero);
        if (touch.phase() == TouchPhase::Canceled) {
            // A cancelled touch is released with nothing under it, whatever the finger was last
            // over.
            data.SetPointerCurrentRaycast(RaycastResult{});
        } else {
            es->RaycastAll(data, cache_);
            data.SetPointerCurrentRaycast(FindFirstRaycast(cache_));
            cache_.clear();
        }
        ProcessTouchPress(data, pressed, released);
        if (!released) {
            ProcessMove(data);
            ProcessDrag(data);
        } else {
            // Erased only after the release has run, because the handlers are given this data. The
            // next touch with the same finger id starts from fresh data.
            pointers_.erase(touch.fingerId());
        }
    }
    // Pointers whose touch vanished without an end (input reset): release them properly.
    std::vector<int> stale;
    for (const auto& [id, data] : pointers_)
        if (id != kMousePointer && std::find(seen.begin(), seen.end(), id) == seen.end()) stale.push_back(id);
    for (int id : stale) {
        PointerEventData& data = *pointers_[id];
        data.SetPointerCurrentRaycast(RaycastResult{});
        ProcessTouchPress(data, false, true);
        pointers_.erase(id);
    }

    ProcessHover();
    ProcessKeys();
}

void StandaloneInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* currentOverGo = data.pointerCurrentRaycast().gameObject.Get();
    if (pressed) {
        data.SetEligibleForClick(true);
        data.SetDelta(Vector2::zero);
        data.SetDragging(false);
        data.SetUseDragThreshold(true);
        data.SetPressPosition(data.position());
        data.SetPointerPressRaycast(data.pointerCurrentRaycast());
        // Done before the pointer-down call, so a handler that selects itself there is not
        // deselected again.
        DeselectIfSelectionChanged(currentOverGo, data);
        if (data.pointerEnter() != currentOverGo) {
            HandlePointerExitAndEnter(data, currentOverGo);
            data.SetPointerEnter(currentOverGo);
        }
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy(currentOverGo, data, ExecuteEvents::pointerDownHandler);
        GameObject* newClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // An object that handles clicks but not pointer-down still becomes the pressed object, and
        // so gets the pointer-up.
        if (!newPressed) newPressed = newClick;
        const float time = Time::unscaledTime();
        if (newPressed && newPressed == data.lastPress()) {
            if (time - data.clickTime() < kDoubleClickTime) data.SetClickCount(data.clickCount() + 1);
            else data.SetClickCount(1);
        } else {
            data.SetClickCount(1);
        }
        data.SetPointerPress(newPressed);
        data.SetRawPointerPress(currentOverGo);
        data.SetPointerClick(newClick);
        data.SetClickTime(time);
        // The drag target is looked up separately from the pressed object and may be a different
        // one. It gets initializePotentialDrag after the threshold flag was set to true above, so
        // a handler can turn the threshold off for this press.
        data.SetPointerDrag(ExecuteEvents::GetEventHandler<IDragHandler>(currentOverGo));
        if (GameObject* drag = data.pointerDrag())
            ExecuteEvents::Execute(drag, data, ExecuteEvents::initializePotentialDrag);
    }
    if (released) {
        ExecuteEvents::Execute(data.pointerPress(), data, ExecuteEvents::pointerUpHandler);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(currentOverGo);
        // A click needs the release to be over the same click handler as the press, and no drag to
        // have taken the press away in between.
        if (data.pointerClick() && data.pointerClick() == clickHandler && data.eligibleForClick())
            ExecuteEvents::Execute(data.pointerClick(), data, ExecuteEvents::pointerClickHandler);
        if (data.pointerDrag() && data.dragging())
            ExecuteEvents::ExecuteHierarchy(currentOverGo, data, ExecuteEvents::dropHandler);
        data.SetEligibleForClick(false);
        data.SetPointerPress(nullptr);
        data.SetRawPointerPress(nullptr);
        data.SetPointerClick(nullptr);
        // The end of the drag comes after pointer-up, click and drop. The dragging flag and the
        // drag target are cleared only afterwards, as this test and call still need them.
        if (data.pointerDrag() && data.dragging())
            ExecuteEvents::Execute(data.pointerDrag(), data, ExecuteEvents::endDragHandler);
        data.SetDragging(false);
        data.SetPointerDrag(nullptr);
        // A lifted finger leaves everything it was over (every entered object hears its exit).
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void StandaloneInputModule::ProcessMove(PointerEventData& data) {
    // A locked cursor points at nothing, so whatever it was over is left.
    GameObject* target = Cursor::lockState() == CursorLockMode::Locked ? nullptr : data.pointerCurrentRaycast().gameObject.Get();
    HandlePointerExitAndEnter(data, target);
}

void StandaloneInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || Cursor::lockState() == CursorLockMode::Locked || !data.pointerDrag()) return;
    EventSystem* es = eventSystem();
    const float threshold = es ? static_cast<float>(es->pixelDragThreshold()) : 10.0f;
    if (!data.dragging() && ShouldStartDrag(data.pressPosition(), data.position(), threshold, data.useDragThreshold())) {
        ExecuteEvents::Execute(data.pointerDrag(), data, ExecuteEvents::beginDragHandler);
        // Set after beginDrag has run; the block below then sends the first drag event in the same
        // frame.
        data.SetDragging(true);
    }
    if (data.dragging()) {
        // When the drag belongs to another object, such as a scrolling panel around a pressed
        // button, the button gets its pointer-up and loses the click. A control that handles both,
        // like Slider, stays pressed while it is dragged.
        if (data.pointerPress() != data.pointerDrag()) {
            ExecuteEvents::Execute(data.pointerPress(), data, ExecuteEvents::pointerUpHandler);
            data.SetEligibleForClick(false);
            data.SetPointerPress(nullptr);
            data.SetRawPointerPress(nullptr);
        }
        ExecuteEvents::Execute(data.pointerDrag(), data, ExecuteEvents::dragHandler);
    }
}

void StandaloneInputModule::ProcessHover() {
    EventSystem* es = eventSystem();
    // While the mouse drives touch 0 the touch pointer does the work.
    if (Input::GetMouseButton(0) && Input::mouseActsAsTouch()) return;
    bool created = false;
    PointerEventData& data = PointerData(kMousePointer, created);
    data.Reset();
    const Vector3 m = Input::mousePosition();
    const Vector2 p(m.x, m.y);
    data.SetDelta(created ? Vector2::zero : p - data.position());
    data.SetPosition(p);
    data.SetScrollDelta(Input::mouseScrollDelta());
    data.SetButton(PointerEventData::InputButton::Left);
    // A still mouse over nothing needs no raycast. Over an entered object it is repeated each
    // frame, because the object can move or disappear under a mouse that does not.
    if (!created && !data.IsPointerMoving() && !data.IsScrolling() && !data.pointerEnter()) return;
    es->RaycastAll(data, cache_);
    data.SetPointerCurrentRaycast(FindFirstRaycast(cache_));
    cache_.clear();
    ProcessMove(data);
    if (data.IsScrolling()) {
        GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast().gameObject.Get());
        ExecuteEvents::ExecuteHierarchy(handler, data, ExecuteEvents::scrollHandler);
    }
}

void StandaloneInputModule::ProcessKeys() {
    EventSystem* es = eventSystem();
    GameObject* selected = es ? es->currentSelectedGameObject() : nullptr;
    if (!selected) return;
    BaseEventData data(es);
    // The keys are tested first so that the raycast runs only on a key press. Two submit keys
    // going down in one frame give one submit.
    if (std::any_of(submitKeys.begin(), submitKeys.end(), [](KeyCode k) { return Input::GetKeyDown(k); }) &&
        !CoveredAtItsMiddle(*selected, *es))
        ExecuteEvents::Execute(selected, data, ExecuteEvents::submitHandler);
    // The selection is read again because the submit handler may have changed it. Cancel is not
    // held back by a covering panel.
    if (Input::GetKeyDown(KeyCode::Escape)) ExecuteEvents::Execute(es->currentSelectedGameObject(), data, ExecuteEvents::cancelHandler);
}

// Works on a copy of the ids and looks each one up again, since the handlers it calls could change
// the map. The mouse pointer is included, so hovered objects hear their exit as well.
void StandaloneInputModule::ReleaseAll() {
    std::vector<int> ids;
    for (const auto& [id, data] : pointers_) ids.push_back(id);
    for (int id : ids) {
        auto it = pointers_.find(id);
        if (it == pointers_.end()) continue;
        PointerEventData& data = *it->second;
        data.SetPointerCurrentRaycast(RaycastResult{});
        ProcessTouchPress(data, false, true);
    }
    pointers_.clear();
}

void StandaloneInputModule::OnEngineDisable() { ReleaseAll(); }

}  // namespace Engine::EventSystems
