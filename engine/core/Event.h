#pragma once
// Event<Args...>: multicast callbacks, called in subscription order.
//
// - A call runs over a snapshot: callbacks added or removed during a call only affect later calls.
// - Adding the same callback twice calls it twice.
// - Removing by value (a Delegate that compares equal: same function, same object + member function, or
//   same key) takes out ONE subscription: the last one added that matches. Removing by Subscription takes
//   out exactly that one.
// - Plain lambdas are not comparable: keep the Subscription that += returns, or give them a key
//   (Delegate::Keyed), to remove them.
// - A member-function subscription on an engine Object is skipped once that object is destroyed.
// - Copying an Event gives an empty one: subscriptions belong to the instance they were made on (a copied
//   component starts without listeners, as a freshly loaded one would).
// - An exception from a callback propagates to the caller of Invoke (later callbacks do not run).
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
inline std::uint64_t g_nextDelegateKey = 1;
inline std::uint64_t g_nextSubscription = 1;
}  // namespace Detail

// Identifies one subscription of one event.
struct Subscription {
    std::uint64_t id = 0;
    constexpr explicit operator bool() const { return id != 0; }
    friend constexpr bool operator==(const Subscription&, const Subscription&) = default;
};

template <typename... Args>
class Delegate {
public:
    Delegate() = default;

    // A free or static function.
    Delegate(void (*fn)(Args...)) : fn_(fn) {
        key_.kind = Kind::Function;
        std::memcpy(key_.method.data(), &fn, sizeof(fn));
    }

    // A member function on an object (compares by object and member function).
    template <typename C>
    Delegate(C* object, void (C::*method)(Args...)) {
        fn_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        SetMemberKey(object, method);
    }
    template <typename C>
    Delegate(const C* object, void (C::*method)(Args...) const) {
        fn_ = [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
        SetMemberKey(object, method);
    }

    // Any callable, compared by the given key (one key may name several subscriptions; remove takes the last).
    template <typename F>
    static Delegate Keyed(const void* key, F&& f) {
        Delegate d;
        d.fn_ = std::function<void(Args...)>(std::forward<F>(f));
        d.key_.kind = Kind::Keyed;
        d.key_.object = key;
        return d;
    }

    // Any other callable: not comparable (removable only by its Subscription).
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && !std::is_pointer_v<std::decay_t<F>> &&
                 std::is_invocable_v<F&, Args...>)
    Delegate(F&& f) : fn_(std::forward<F>(f)) {
        key_.kind = Kind::Unique;
        key_.unique = Detail::g_nextDelegateKey++;
    }

    void operator()(Args... args) const {
        if (alive_ && !Object::Resolve(alive_)) return;
        if (fn_) fn_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    // The target object is an engine Object that has been destroyed.
    bool isDead() const { return alive_ && !Object::Resolve(alive_); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.key_.kind == b.key_.kind && a.key_.object == b.key_.object && a.key_.method == b.key_.method &&
               a.key_.unique == b.key_.unique;
    }

private:
    enum class Kind : std::uint8_t { None, Function, Member, Keyed, Unique };
    struct Key {
        Kind kind = Kind::None;
        const void* object = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> method{};
        std::uint64_t unique = 0;
    };

    template <typename C, typename M>
    void SetMemberKey(const C* object, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*), "member function pointer too large");
        key_.kind = Kind::Member;
        key_.object = static_cast<const void*>(object);
        std::memcpy(key_.method.data(), &method, sizeof(M));
        if constexpr (std::is_base_of_v<Object, C>) {
            if (object) alive_ = static_cast<const Object*>(object)->id();
        }
    }

    std::function<void(Args...)> fn_;
    Key key_;
    ObjectId alive_;
};

// Short form for member subscriptions: event += Bind(this, &Foo::OnHit).
template <typename C, typename... Args>
Delegate<Args...> Bind(C* object, void (C::*method)(Args...)) {
    return Delegate<Args...>(object, method);
}

template <typename... Args>
class Event {
public:
    using DelegateType = Delegate<Args...>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Add(DelegateType d) {
        auto next = entries_ ? std::make_shared<std::vector<Entry>>(*entries_) : std::make_shared<std::vector<Entry>>();
        const Subscription s{Detail::g_nextSubscription++};
        next->push_back(Entry{s, std::move(d)});
        entries_ = std::move(next);
        return s;
    }
    Subscription operator+=(DelegateType d) { return Add(std::move(d)); }

    // Removes the last added subscription that compares equal; false when none does.
    bool Remove(const DelegateType& d) {
        if (!entries_) return false;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i].delegate == d) {
                EraseAt(i);
                return true;
            }
        }
        return false;
    }
    bool Remove(Subscription s) {
        if (!entries_) return false;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            if ((*entries_)[i].subscription == s) {
                EraseAt(i);
                return true;
            }
        }
        return false;
    }
    // Removes every subscription with this key (Delegate::Keyed); returns how many.
    std::size_t RemoveAllKeyed(const void* key) {
        std::size_t n = 0;
        while (Remove(DelegateType::Keyed(key, [](Args...) {}))) ++n;
        return n;
    }
    Event& operator-=(const DelegateType& d) {
        Remove(d);
        return *this;
    }
    Event& operator-=(Subscription s) {
        Remove(s);
        return *this;
    }

    void Invoke(Args... args) const {
        const auto snapshot = entries_;  // later changes make a new vector; this one stays as it is
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.delegate(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

    // Drops the member subscriptions whose object has been destroyed (they would be skipped anyway); returns how
    // many. For events that outlive their subscribers, so the list does not grow scene after scene.
    std::size_t RemoveDead() {
        if (!entries_) return 0;
        std::size_t dead = 0;
        for (const Entry& e : *entries_) dead += e.delegate.isDead() ? 1 : 0;
        if (dead == 0) return 0;
        auto next = std::make_shared<std::vector<Entry>>();
        next->reserve(entries_->size() - dead);
        for (const Entry& e : *entries_)
            if (!e.delegate.isDead()) next->push_back(e);
        if (next->empty()) {
            entries_.reset();
        } else {
            entries_ = std::move(next);
        }
        return dead;
    }

    void Clear() { entries_.reset(); }
    std::size_t count() const { return entries_ ? entries_->size() : 0; }
    bool empty() const { return count() == 0; }
    explicit operator bool() const { return !empty(); }

private:
    struct Entry {
        Subscription subscription;
        DelegateType delegate;
    };
    void EraseAt(std::size_t i) {
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        if (next->empty()) {
            entries_.reset();
        } else {
            entries_ = std::move(next);
        }
    }

    std::shared_ptr<const std::vector<Entry>> entries_;
};

}  // namespace Engine
