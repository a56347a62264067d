#include "engine/ui/EventTrigger.h"

namespace Engine::EventSystems {

void EventTrigger::TriggerEvent::Invoke(BaseEventData* data) const {
    // Both taken first: a binding may change the trigger list this event lives in.
    const std::vector<MethodBinding> snapshot = bindings;
    const std::shared_ptr<Event<BaseEventData*>> listeners = listeners_;
    for (const MethodBinding& b : snapshot) b.Invoke();
    if (listeners) listeners->Invoke(data);
}

EventTrigger::TriggerEvent& EventTrigger::AddEntry(EventTriggerType type) {
    triggers_.push_back(Entry{type, {}});
    return triggers_.back().callback;
}

void EventTrigger::Execute(EventTriggerType id, BaseEventData& data) {
    // Entries added by a callback wait for the next event; the ones present now all run.
    const std::size_t count = triggers_.size();
    for (std::size_t i = 0; i < count && i < triggers_.size(); ++i) {
        if (triggers_[i].eventID != id) continue;
        triggers_[i].callback.Invoke(&data);
    }
}

}  // namespace Engine::EventSystems
