#pragma once
// The pieces of the AI state machine that states are made of: the callback types, decisions and actions.
// Decisions and actions are data assets shared by every entity whose graph names them, so whatever they keep
// per entity lives in tables keyed by the entity. A class and its form for one entity type share a name: the
// plain form is `X<>`, the typed one `X<T>`.
#include "engine/core/DataAsset.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace Vorbek::AI {
template <typename T>
class EventTransition;
}  // namespace Vorbek::AI

namespace Vorbek::AI::StateSystem {

// A general callback with no arguments and no result.
using Action = std::function<void()>;

// A callback bound to an owner object and one of its operations. Two handlers compare equal when they name the
// same owner and the same operation, whatever their captured state, so an unsubscription finds its subscription.
template <typename... Args>
class BoundHandler {
public:
    BoundHandler() = default;
    BoundHandler(const void* owner, int operation, std::function<void(Args...)> call)
        : owner_(owner), operation_(operation), call_(std::move(call)) {}

    void operator()(Args... args) const {
        if (call_) call_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    friend bool operator==(const BoundHandler& a, const BoundHandler& b) {
        return a.owner_ == b.owner_ && a.operation_ == b.operation_;
    }

private:
    const void* owner_ = nullptr;
    int operation_ = 0;
    std::function<void(Args...)> call_;
};

// Takes the entity.
template <typename T>
using EntityHandler = BoundHandler<T*>;
// Takes the transition that fired.
template <typename T>
using TransitionHandler = BoundHandler<Vorbek::AI::EventTransition<T>*>;

template <typename T = void>
class ProcessedDecision;

// A polled decision of any entity type, as a state's stored list holds it.
template <>
class ProcessedDecision<void> : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;
};

// Asked on every tick of a state whose transition lists it.
template <typename T>
class ProcessedDecision : public ProcessedDecision<void> {
public:
    using ProcessedDecision<void>::ProcessedDecision;
    virtual bool GetDecision(T* entity) = 0;
};

// Watches an entity and calls the handler it was given whenever its event happens for that entity.
template <typename T>
class EventDecision : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;
    virtual void Subscribe(T* entity, EntityHandler<T> handler) = 0;
    // Given a handler equal to the subscribed one.
    virtual void Unsubscribe(T* entity, EntityHandler<T> handler) = 0;
};

template <typename T = void>
class StateAction;

template <>
class StateAction<void> : public Engine::DataAsset {
public:
    using Engine::DataAsset::DataAsset;
};

template <typename T>
class StateAction : public StateAction<void> {
public:
    using StateAction<void>::StateAction;
    virtual void OnStateEnter(T* entity) = 0;
    virtual void OnStateExit(T* entity) = 0;
    virtual void OnStateUpdate(T* entity) = 0;
};

}  // namespace Vorbek::AI::StateSystem
