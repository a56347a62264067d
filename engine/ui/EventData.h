/*
 * Carries the facts of an interface event to the code that handles it. RaycastResult describes one
 * hit, BaseEventData holds a used flag and a route to the selection, and the two derived types add
 * pointer and move details. These types mostly store state: callers fill them through the setters,
 * EventSystem::RaycastAll gathers the hits, and BaseInputModule::HandlePointerExitAndEnter
 * maintains the hover list. Press, drag and hover targets are kept as Ref, so their getters can
 * return null and callers must check.
 */
#pragma once
// What interface event handlers receive: the base event data, the pointer's data and one raycast hit.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace Engine {
class Camera;
}

namespace Engine::EventSystems {

class BaseRaycaster;
class EventSystem;

// One element under a screen point.
struct RaycastResult {
    // Resolved with Get() at each use, which can give null, so a stored hit needs isValid() before
    // its object or raycaster is used.
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    // Second sort key in EventSystem::RaycastAll: among hits with equal drawOrder, the smaller
    // distance comes first.
    float distance = 0.0f;
    // Last sort key, smaller first. Hits equal in all three keys keep the order in which the
    // raycasters added them.
    float index = 0.0f;
    int depth = 0;          // draw order within its canvas
    int drawOrder = 0;      // draw order over every canvas: higher is on top
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return module.GetObject() != nullptr && gameObject.Get() != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

class BaseEventData {
public:
    // The event system may be null; selectedObject() then returns null and SetSelectedObject()
    // does nothing.
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used() const { return used_; }
    // The flag stays set until Reset(), so data reused for another event needs the reset first.
    void Use() { used_ = true; }
    void Reset() { used_ = false; }
    EventSystem* eventSystem() const { return eventSystem_; }
    // Reads the event system's selection at the time of the call, so the answer can change while
    // one event is being handled.
    GameObject* selectedObject() const;
    void SetSelectedObject(GameObject* go);

private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };
    enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

    using BaseEventData::BaseEventData;

    GameObject* pointerEnter() const { return pointerEnter_.Get(); }
    void SetPointerEnter(GameObject* go) { pointerEnter_ = go; }
    GameObject* lastPress() const { return lastPress_.Get(); }
    GameObject* rawPointerPress() const { return rawPointerPress_.Get(); }
    void SetRawPointerPress(GameObject* go) { rawPointerPress_ = go; }
    // The object that received the press (or the click handler under it); setting it remembers the previous.
    GameObject* pointerPress() const { return pointerPress_.Get(); }
    // Setting the object already held changes nothing. Otherwise the old value moves to lastPress,
    // even when it is null: setting A, then null, then B leaves pointerPress at B and lastPress at
    // null.
    void SetPointerPress(GameObject* go);
    GameObject* pointerClick() const { return pointerClick_.Get(); }
    void SetPointerClick(GameObject* go) { pointerClick_ = go; }
    GameObject* pointerDrag() const { return pointerDrag_.Get(); }
    void SetPointerDrag(GameObject* go) { pointerDrag_ = go; }

    const RaycastResult& pointerCurrentRaycast() const { return currentRaycast_; }
    void SetPointerCurrentRaycast(const RaycastResult& r) { currentRaycast_ = r; }
    const RaycastResult& pointerPressRaycast() const { return pressRaycast_; }
    void SetPointerPressRaycast(const RaycastResult& r) { pressRaycast_ = r; }
    // Objects the pointer is inside (entered and not yet exited).
    std::vector<GameObject*> hovered() const;
    // Does not check for duplicates, and RemoveHovered takes out one entry per call, so each enter
    // should add an object once.
    void AddHovered(GameObject* go) { hovered_.emplace_back(go); }
    void RemoveHovered(const GameObject* go);
    void ClearHovered() { hovered_.clear(); }

    bool eligibleForClick() const { return eligibleForClick_; }
    void SetEligibleForClick(bool v) { eligibleForClick_ = v; }
    // The touch's fingerId; −1 for the mouse pointer that only hovers.
    int pointerId() const { return pointerId_; }
    void SetPointerId(int id) { pointerId_ = id; }
    // Screen pixels from the bottom-left corner.
    Vector2 position() const { return position_; }
    void SetPosition(const Vector2& p) { position_ = p; }
    Vector2 delta() const { return delta_; }
    void SetDelta(const Vector2& d) { delta_ = d; }
    Vector2 pressPosition() const { return pressPosition_; }
    void SetPressPosition(const Vector2& p) { pressPosition_ = p; }
    float clickTime() const { return clickTime_; }
    void SetClickTime(float t) { clickTime_ = t; }
    int clickCount() const { return clickCount_; }
    void SetClickCount(int n) { clickCount_ = n; }
    Vector2 scrollDelta() const { return scrollDelta_; }
    void SetScrollDelta(const Vector2& d) { scrollDelta_ = d; }
    bool useDragThreshold() const { return useDragThreshold_; }
    void SetUseDragThreshold(bool v) { useDragThreshold_ = v; }
    bool dragging() const { return dragging_; }
    void SetDragging(bool v) { dragging_ = v; }
    InputButton button() const { return button_; }
    void SetButton(InputButton b) { button_ = b; }

    // Camera of the canvas the pointer is over / was over at the press (null for screen-overlay canvases).
    Camera* enterEventCamera() const;
    Camera* pressEventCamera() const;

    // Any nonzero movement counts, with no drag threshold applied. The squared length is enough
    // for the test: a delta of (3, 4) gives 25, which is above 0.
    bool IsPointerMoving() const { return delta_.sqrMagnitude() > 0.0f; }
    bool IsScrolling() const { return scrollDelta_.sqrMagnitude() > 0.0f; }

private:
    Ref<GameObject> pointerEnter_;
    Ref<GameObject> lastPress_;
    Ref<GameObject> rawPointerPress_;
    Ref<GameObject> pointerPress_;
    Ref<GameObject> pointerClick_;
    Ref<GameObject> pointerDrag_;
    RaycastResult currentRaycast_;
    RaycastResult pressRaycast_;
    // An object may be gone before its exit is due; hovered() leaves out entries that no longer
    // resolve.
    std::vector<Ref<GameObject>> hovered_;
    bool eligibleForClick_ = false;
    int pointerId_ = -1;
    Vector2 position_;
    Vector2 delta_;
    Vector2 pressPosition_;
    float clickTime_ = 0.0f;
    int clickCount_ = 0;
    Vector2 scrollDelta_;
    bool useDragThreshold_ = true;
    bool dragging_ = false;
    InputButton button_ = InputButton::Left;
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    MoveDirection moveDir() const { return moveDir_; }
    void SetMoveDir(MoveDirection d) { moveDir_ = d; }
    Vector2 moveVector() const { return moveVector_; }
    void SetMoveVector(const Vector2& v) { moveVector_ = v; }

private:
    // Direction and vector are set separately and neither is derived from the other, so whoever
    // fills the event must set both.
    MoveDirection moveDir_ = MoveDirection::None;
    Vector2 moveVector_;
};

}  // namespace Engine::EventSystems
