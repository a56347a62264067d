#pragma once
// Signals: a SignalAsset names something that happens at a point of a timeline; a SignalReceiver on the
// object a signal track is bound to answers each signal with a reaction, an event whose bindings call
// named methods (scene data) and whose listeners are run-time callbacks.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class SignalAsset {
public:
    static std::shared_ptr<SignalAsset> Create(std::string name) { return std::make_shared<SignalAsset>(std::move(name)); }
    explicit SignalAsset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

class SignalReceiver : public Behaviour {
    ENGINE_COMPONENT(SignalReceiver)
public:
    SignalReceiver() = default;
    // Copies the reactions' bindings (their targets follow an Instantiate), not their run-time listeners.
    SignalReceiver(const SignalReceiver& other);

    // Adds (or replaces) the reaction to a signal; returns it so bindings can be added.
    BindingEvent<>& AddReaction(std::shared_ptr<SignalAsset> signal, BindingEvent<> reaction = {});
    // Null when it has none for that signal.
    BindingEvent<>* GetReaction(const SignalAsset* signal);
    void Remove(const SignalAsset* signal);
    int Count() const { return static_cast<int>(entries_.size()); }
    std::shared_ptr<SignalAsset> GetSignalAssetAtIndex(int index) const;

    // Runs the reaction to signal, if the receiver is live and has one. True when a reaction ran.
    bool OnNotify(const SignalAsset* signal);

private:
    struct Entry {
        std::shared_ptr<SignalAsset> signal;
        // Shared so a reaction that edits the table cannot pull itself from under its own call.
        std::shared_ptr<BindingEvent<>> reaction;
    };
    std::vector<Entry> entries_;
};

}  // namespace Engine
