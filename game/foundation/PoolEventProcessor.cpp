/*
 * Lists of callbacks are filed under the pooled object's id, and a return takes the whole list out
 * of the map before running it. A null object registers nothing, runs nothing and counts as zero.
 */
#include "game/foundation/PoolEventProcessor.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace Game::GlobalComponent {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(Engine::GameObject* pooled, PoolEvent callback) {
    if (!pooled) return;
    auto& list = beforeReturnToPoolEvent_[pooled->id()];
    if (std::find(list.begin(), list.end(), callback) != list.end()) return;
    list.push_back(std::move(callback));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Engine::GameObject* pooled) {
    if (!pooled) return;
    auto found = beforeReturnToPoolEvent_.find(pooled->id());
    if (found == beforeReturnToPoolEvent_.end()) return;
    // Taken out first: a callback may register for the next return.
    std::vector<PoolEvent> callbacks = std::move(found->second);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. This must come
    // before the loop: a callback that registers for another object can rehash the map and leave
    // this iterator invalid.
    found->second.clear();
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        if (!*it) continue;
        try {
            (*it)(pooled);
        } catch (const std::exception& e) {
            Engine::Log::Error("{}\n(before-return callback of {})", e.what(), pooled->name());
        } catch (...) {
            Engine::Log::Error("unknown error\n(before-return callback of {})", pooled->name());
        }
    }
}

std::size_t PoolEventProcessor::CountFor(const Engine::GameObject* pooled) const {
    if (!pooled) return 0;
    auto found = beforeReturnToPoolEvent_.find(pooled->id());
    return found == beforeReturnToPoolEvent_.end() ? 0 : found->second.size();
}

}  // namespace Game::GlobalComponent
