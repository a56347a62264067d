#pragma once
// On the training overlay: hands the overlay's pointer events on to the interface underneath, so the element a
// training frames still works through it. A press or drag that is under way when the pointer leaves the
// overlay, or when the overlay goes away, is released or ended.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/GraphicRaycaster.h"

#include <optional>
#include <vector>

namespace Game::Missions {

class ClickableReverse : public Engine::Behaviour,
                         public Engine::EventSystems::IPointerDownHandler,
                         public Engine::EventSystems::IPointerUpHandler,
                         public Engine::EventSystems::IPointerClickHandler,
                         public Engine::EventSystems::IPointerExitHandler,
                         public Engine::EventSystems::IDragHandler,
                         public Engine::EventSystems::IEndDragHandler {
    ENGINE_COMPONENT(ClickableReverse)
public:
    using PointerEventData = Engine::EventSystems::PointerEventData;

    // The root canvas's ray caster.
    Engine::Ref<Engine::UI::GraphicRaycaster> RootRaycaster;
    std::vector<Engine::Ref<Engine::Component>> downPressedComponents;
    std::vector<Engine::Ref<Engine::Component>> dragedComponents;
    std::optional<PointerEventData> downEventData;
    std::optional<PointerEventData> dragEventData;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    // The live components under the pointer, on objects other than this one, that handle H.
    template <typename H>
    std::vector<Engine::Component*> HandlersUnder(const PointerEventData& eventData) const;
    void ReleasePress();
    void EndDrag();
};

}  // namespace Game::Missions
