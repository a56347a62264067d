#pragma once
// EventSystem: routes the frame's pointers to interface elements and keeps the current selection. One is
// current (the last enabled); its input module runs once a frame in the Input phase, so what pointer events
// press (buttons, virtual buttons) is seen by the same frame's FixedUpdate and Update.
//
// Routing (per pointer, several at once): the pointer goes to the top-most element under it; down goes to the
// first object from there upwards that handles it (or that handles clicks), and up and click go back to that
// object; a click needs the release over the same click handler. A pointer that moves more than
// pixelDragThreshold from its press starts a drag on the drag handler found at the press, which then gets
// every move until release (the press's object gets its up when the drag starts elsewhere). Enter and exit
// follow the pointer through the hierarchy (only the objects between the old and the new target change).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventData.h"

#include <vector>

namespace Engine::EventSystems {

class BaseInputModule;

class EventSystem : public Behaviour {
    ENGINE_COMPONENT(EventSystem)
public:
    static EventSystem* current();
    static void SetCurrent(EventSystem* eventSystem);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }
    // Sends deselect to the old selection and select to the new one (ignored while a selection is being made).
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return selecting_; }
    // Pixels a pointer must move before a drag starts (10).
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels < 0 ? 0 : pixels; }
    bool sendNavigationEvents() const { return sendNavigationEvents_; }
    void SetSendNavigationEvents(bool value) { sendNavigationEvents_ = value; }
    BaseInputModule* currentInputModule() const;

    // Every element under eventData.position() over all live raycasters, top-most first, each object once.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
    // The pointer (a touch's fingerId, or −1 for the hovering mouse) is over an interface element.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // One frame of pointer routing (the interface system calls it in the Input phase).
    void EngineProcess();

    void Start() override;

protected:
    void OnEngineAttached() override;
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool selecting_ = false;
    int pixelDragThreshold_ = 10;
    bool sendNavigationEvents_ = true;
};

class BaseInputModule : public Behaviour {
    ENGINE_COMPONENT(BaseInputModule)
public:
    virtual void Process() {}
    virtual void UpdateModule() {}
    virtual bool IsPointerOverGameObject(int pointerId) const {
        (void)pointerId;
        return false;
    }
    EventSystem* eventSystem() const;

protected:
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static GameObject* FindCommonRoot(GameObject* a, GameObject* b);
    // Exit events from the old target up to the common root, enter events from there down to the new one.
    static void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
};

}  // namespace Engine::EventSystems
