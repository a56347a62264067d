#pragma once
// StandaloneInputModule: the event system's input: every touch (the mouse acting as touch 0 on desktop) is a
// pointer with its own event data, so several fingers press and drag different elements at once; the mouse
// also hovers (pointer −1: enter and exit, scroll wheel) while no button is held. The submit keys (Return and
// keypad Enter unless set otherwise) submit and Escape cancels on the selected object.
#include "engine/input/KeyCode.h"
#include "engine/ui/EventSystem.h"

#include <map>
#include <memory>
#include <string>

namespace Engine::EventSystems {

class StandaloneInputModule : public BaseInputModule {
    ENGINE_COMPONENT(StandaloneInputModule)
public:
    StandaloneInputModule() = default;
    StandaloneInputModule(const StandaloneInputModule& other);

    // A screen without a game under it (a menu) may add Space; in play Space is the game's.
    std::vector<KeyCode> submitKeys = {KeyCode::Return, KeyCode::KeypadEnter};

    void Process() override;
    bool IsPointerOverGameObject(int pointerId) const override;
    // The event data of a pointer this frame; null when that pointer is not down (or hovering, for −1).
    PointerEventData* GetPointerData(int pointerId) const;

protected:
    void OnEngineDisable() override;

private:
    PointerEventData& PointerData(int id, bool& created);
    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessHover();
    void ProcessKeys();
    bool CoveredAtItsMiddle(GameObject& selected, EventSystem& es) const;
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
    void ReleaseAll();

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    std::vector<RaycastResult> cache_;
};

}  // namespace Engine::EventSystems
