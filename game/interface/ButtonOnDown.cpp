/*
 * Passes a press or a release straight to the bound listeners, ignoring the pointer data.
 */
#include "game/interface/ButtonOnDown.h"

namespace Game::UI {

void ButtonOnDown::OnPointerDown(Engine::EventSystems::PointerEventData&) { OnDownEvents.Invoke(); }

void ButtonOnUp::OnPointerUp(Engine::EventSystems::PointerEventData&) { OnUpEvents.Invoke(); }

}  // namespace Game::UI
