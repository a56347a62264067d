#pragma once
// One-shot callbacks run just before a pooled object returns to its pool, last registered first.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

#include <unordered_map>
#include <vector>

namespace Game::GlobalComponent {

class PoolEventProcessor {
public:
    // Takes the object that is about to return.
    using PoolEvent = Engine::Delegate<Engine::GameObject*>;

    // Adds the callback for the object's next return; one already listed is not added again.
    void AddBeforeReturnToPoolEvent(Engine::GameObject* pooled, PoolEvent callback);
    // Calls the object's callbacks from the last added to the first; an error in one is logged and the next
    // still runs. The list is emptied afterwards, so each registration serves one return.
    void InvokeBeforeReturnToPoolEvents(Engine::GameObject* pooled);
    std::size_t CountFor(const Engine::GameObject* pooled) const;

private:
    std::unordered_map<Engine::ObjectId, std::vector<PoolEvent>> beforeReturnToPoolEvent_;
};

}  // namespace Game::GlobalComponent
