#pragma once
// Button: a selectable that runs onClick when tapped (press and release over it with the left button or a
// finger), on submit, or when code calls Press(). Not interactable or not live: nothing happens.
// onClick calls its scene bindings, then its run-time listeners, over the lists as they stood when the click
// began: a listener removed during the click (by itself or another) still completes that click and is not
// called by later ones; one added during it is called from the next click on.
#include "engine/core/Messages.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public EventSystems::IPointerClickHandler, public EventSystems::ISubmitHandler {
    ENGINE_COMPONENT(Button)
public:
    using ButtonClickedEvent = BindingEvent<>;

    ButtonClickedEvent& onClick() { return onClick_; }
    const ButtonClickedEvent& onClick() const { return onClick_; }
    void SetOnClick(const ButtonClickedEvent& e) { onClick_ = e; }

    void Press();

    void OnPointerClick(EventSystems::PointerEventData& eventData) override;
    void OnSubmit(EventSystems::BaseEventData& eventData) override;

    static void DeclareMessages(MessageTable& m) { m.Add("Press", &Button::Press); }

private:
    ButtonClickedEvent onClick_;
};

}  // namespace Engine::UI
