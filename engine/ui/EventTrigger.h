#pragma once
// EventTrigger: per-event callbacks on an element, set in scene data (method bindings, called without an
// argument) or added at run time (listeners that receive the event data; a pointer event's data is a
// PointerEventData). Like any component that handles every event, it makes its object the receiver of all
// of them, so events do not travel past it to handlers above.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Messages.h"
#include "engine/ui/EventInterfaces.h"

#include <memory>
#include <vector>

namespace Engine::EventSystems {

enum class EventTriggerType {
    PointerEnter = 0, PointerExit = 1, Drag = 2, Drop = 3, PointerDown = 4, PointerUp = 5, PointerClick = 6,
    Select = 7, Deselect = 8, Scroll = 9, Move = 10, UpdateSelected = 11, InitializePotentialDrag = 12,
    BeginDrag = 13, EndDrag = 14, Submit = 15, Cancel = 16
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
    ENGINE_COMPONENT(EventTrigger)
public:
    class TriggerEvent {
    public:
        TriggerEvent() = default;
        // A copy keeps the bindings; listeners belong to the original (as with any event).
        TriggerEvent(const TriggerEvent& other) : bindings(other.bindings) {}
        TriggerEvent& operator=(const TriggerEvent& other) {
            bindings = other.bindings;
            listeners_.reset();
            return *this;
        }
        TriggerEvent(TriggerEvent&&) noexcept = default;
        TriggerEvent& operator=(TriggerEvent&&) noexcept = default;

        std::vector<MethodBinding> bindings;
        Subscription AddListener(Delegate<BaseEventData*> listener) { return L().Add(std::move(listener)); }
        bool RemoveListener(const Delegate<BaseEventData*>& listener) { return L().Remove(listener); }
        bool RemoveListener(Subscription s) { return L().Remove(s); }
        void RemoveAllListeners() { L().Clear(); }
        std::size_t listenerCount() const { return L().count(); }
        void AddBinding(Object* target, std::string method, MessageArg argument = {}) {
            bindings.emplace_back(target, std::move(method), std::move(argument));
        }
        // Bindings first, then listeners, each over a snapshot taken now.
        void Invoke(BaseEventData* data) const;

    private:
        Event<BaseEventData*>& L() const {
            if (!listeners_) listeners_ = std::make_shared<Event<BaseEventData*>>();
            return *listeners_;
        }
        mutable std::shared_ptr<Event<BaseEventData*>> listeners_;
    };

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        TriggerEvent callback;
    };

    std::vector<Entry>& triggers() { return triggers_; }
    const std::vector<Entry>& triggers() const { return triggers_; }
    // Appends an entry for that event and returns its callback.
    TriggerEvent& AddEntry(EventTriggerType type);

    void OnPointerEnter(PointerEventData& d) override { Execute(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Execute(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Execute(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Execute(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Execute(EventTriggerType::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override {
        Execute(EventTriggerType::InitializePotentialDrag, d);
    }
    void OnBeginDrag(PointerEventData& d) override { Execute(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Execute(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Execute(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Execute(EventTriggerType::Drop, d); }
    void OnScroll(PointerEventData& d) override { Execute(EventTriggerType::Scroll, d); }
    void OnUpdateSelected(BaseEventData& d) override { Execute(EventTriggerType::UpdateSelected, d); }
    void OnSelect(BaseEventData& d) override { Execute(EventTriggerType::Select, d); }
    void OnDeselect(BaseEventData& d) override { Execute(EventTriggerType::Deselect, d); }
    void OnMove(AxisEventData& d) override { Execute(EventTriggerType::Move, d); }
    void OnSubmit(BaseEventData& d) override { Execute(EventTriggerType::Submit, d); }
    void OnCancel(BaseEventData& d) override { Execute(EventTriggerType::Cancel, d); }

private:
    void Execute(EventTriggerType id, BaseEventData& data);
    std::vector<Entry> triggers_;
};

}  // namespace Engine::EventSystems
