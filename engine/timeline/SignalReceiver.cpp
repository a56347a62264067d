/*
 * Keeps a table pairing signals with reactions and runs the matching reaction when OnNotify is
 * handed a signal. Signals match by pointer, so two assets with the same name are different
 * signals. Adding a reaction for a signal already in the table replaces the old one.
 */
#include "engine/timeline/SignalReceiver.h"

#include "engine/core/PlayerLoop.h"

#include <algorithm>

namespace Engine {

SignalReceiver::SignalReceiver(const SignalReceiver& other) : Behaviour(other) {
    for (const Entry& e : other.entries_) {
        // A new event for each entry, since sharing the pointer would let edits to the copy's
        // reaction change the original's.
        auto reaction = std::make_shared<BindingEvent<>>();
        reaction->bindings = e.reaction->bindings;
        entries_.push_back(Entry{e.signal, std::move(reaction)});
    }
}

BindingEvent<>& SignalReceiver::AddReaction(std::shared_ptr<SignalAsset> signal, BindingEvent<> reaction) {
    auto shared = std::make_shared<BindingEvent<>>(std::move(reaction));
    for (Entry& e : entries_) {
        if (e.signal == signal) {
            // The table lets go of the old event here, so references returned for it earlier must
            // not be used after a replacement.
            e.reaction = std::move(shared);
            return *e.reaction;
        }
    }
    entries_.push_back(Entry{std::move(signal), std::move(shared)});
    return *entries_.back().reaction;
}

BindingEvent<>* SignalReceiver::GetReaction(const SignalAsset* signal) {
    for (Entry& e : entries_) {
        if (e.signal.get() == signal) return e.reaction.get();
    }
    return nullptr;
}

void SignalReceiver::Remove(const SignalAsset* signal) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.signal.get() == signal; }),
                   entries_.end());
}

std::shared_ptr<SignalAsset> SignalReceiver::GetSignalAssetAtIndex(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return entries_[static_cast<std::size_t>(index)].signal;
}

bool SignalReceiver::OnNotify(const SignalAsset* signal) {
    if (!signal || !isActiveAndEnabled()) return false;
    // This local share keeps the event alive if its entry goes during Invoke.
    std::shared_ptr<BindingEvent<>> reaction;
    for (const Entry& e : entries_) {
        if (e.signal.get() == signal) reaction = e.reaction;
    }
    if (!reaction) return false;
    GuardedCall(this, "signal reaction", [&] { reaction->Invoke(); });
    return true;
}

}  // namespace Engine
