#pragma once
// Named messages: the methods scene data, animation events and UI bindings may call by name.
//
// A class lists them in a static DeclareMessages:
//
//     static void DeclareMessages(Engine::MessageTable& m) {
//         Base::DeclareMessages(m);          // keep the base class's messages (optional)
//         m.Add("LoadScene", &GameStart::LoadScene);
//         m.Add("SetSpeed", &GameStart::SetSpeed);   // void(float)
//     }
//
// Accepted shapes: void(), void(std::string) / void(const std::string&), void(float), void(int), void(bool),
// void(T*) for T derived from Object. A void() method also answers a message sent with an argument.
// A class without its own DeclareMessages has its base class's messages.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

enum class MessageArgKind { None, String, Float, Int, Bool, Object };

// The optional argument of a named message.
class MessageArg {
public:
    MessageArg() = default;
    MessageArg(std::string s) : value_(std::move(s)) {}
    MessageArg(const char* s) : value_(std::string(s)) {}
    MessageArg(std::string_view s) : value_(std::string(s)) {}
    MessageArg(float f) : value_(f) {}
    MessageArg(double d) : value_(static_cast<float>(d)) {}
    MessageArg(int i) : value_(i) {}
    MessageArg(bool b) : value_(b) {}
    MessageArg(Object* o) : value_(Ref<Object>(o)) {}
    MessageArg(Ref<Object> o) : value_(std::move(o)) {}

    MessageArgKind kind() const { return static_cast<MessageArgKind>(value_.index()); }
    bool empty() const { return kind() == MessageArgKind::None; }
    const std::string& AsString() const;  // throws Engine::Error on another kind
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;
    Object* AsObject() const;  // null when the object is gone
    // "", the text, the number in its usual form, "true"/"false", or the object's name.
    std::string ToString() const;

private:
    std::variant<std::monostate, std::string, float, int, bool, Ref<Object>> value_;
};

class MessageTable {
public:
    using Caller = std::function<void(Object&, const MessageArg&)>;

    template <typename C>
    void Add(std::string name, void (C::*m)()) {
        AddEntry(std::move(name), MessageArgKind::None, [m](Object& o, const MessageArg&) { (Cast<C>(o).*m)(); });
    }
    template <typename C>
    void Add(std::string name, void (C::*m)(std::string)) {
        AddEntry(std::move(name), MessageArgKind::String,
                 [m](Object& o, const MessageArg& a) { (Cast<C>(o).*m)(a.AsString()); });
    }
    template <typename C>
    void Add(std::string name, void (C::*m)(const std::string&)) {
        AddEntry(std::move(name), MessageArgKind::String,
                 [m](Object& o, const MessageArg& a) { (Cast<C>(o).*m)(a.AsString()); });
    }
    template <typename C>
    void Add(std::string name, void (C::*m)(float)) {
        AddEntry(std::move(name), MessageArgKind::Float,
                 [m](Object& o, const MessageArg& a) { (Cast<C>(o).*m)(a.AsFloat()); });
    }
    template <typename C>
    void Add(std::string name, void (C::*m)(int)) {
        AddEntry(std::move(name), MessageArgKind::Int,
                 [m](Object& o, const MessageArg& a) { (Cast<C>(o).*m)(a.AsInt()); });
    }
    template <typename C>
    void Add(std::string name, void (C::*m)(bool)) {
        AddEntry(std::move(name), MessageArgKind::Bool,
                 [m](Object& o, const MessageArg& a) { (Cast<C>(o).*m)(a.AsBool()); });
    }
    template <typename C, typename T>
        requires std::is_base_of_v<Object, T>
    void Add(std::string name, void (C::*m)(T*)) {
        AddEntry(std::move(name), MessageArgKind::Object, [m](Object& o, const MessageArg& a) {
            (Cast<C>(o).*m)(dynamic_cast<T*>(a.AsObject()));
        });
    }
    // Any other shape, adapted by hand.
    void AddEntry(std::string name, MessageArgKind kind, Caller caller);

    bool Has(std::string_view name) const;
    // Whether a method of that name accepts an argument of this kind.
    bool Accepts(std::string_view name, MessageArgKind kind) const;
    // Calls the method of that name that accepts the argument on target (an argument of the wrong kind
    // for every method of that name counts as no receiver). True when one was called.
    bool Call(Object& target, std::string_view name, const MessageArg& arg = {}) const;
    std::vector<std::string> names() const;

private:
    template <typename C>
    static C& Cast(Object& o) {
        if constexpr (std::is_base_of_v<Object, C>) {
            return static_cast<C&>(o);
        } else {
            return dynamic_cast<C&>(o);
        }
    }
    struct Entry {
        std::string name;
        MessageArgKind kind;
        Caller caller;
    };
    const Entry* Find(std::string_view name, MessageArgKind kind) const;
    std::vector<Entry> entries_;
};

// A stored call: target object + method name + optional fixed argument (what an editor keeps for a button's
// click or an animation event). Copied with its component; Instantiate remaps the target like any Ref.
struct MethodBinding {
    Ref<Object> target;
    std::string method;
    MessageArg argument;

    MethodBinding() = default;
    MethodBinding(Object* target_, std::string method_, MessageArg argument_ = {})
        : target(target_), method(std::move(method_)), argument(std::move(argument_)) {}

    // Calls the method on the target with the fixed argument (or `dynamicArgument` when the binding has none).
    // A null or destroyed target does nothing and answers false; a target without that method logs an error
    // naming it and answers false.
    bool Invoke(const MessageArg& dynamicArgument = {}) const;
    bool isValid() const;
};

// An event with editor bindings (copied and remapped with the component) and run-time listeners (not copied),
// called bindings first, then listeners. One argument at most, passed to bindings without a fixed argument.
template <typename... Args>
class BindingEvent {
    static_assert(sizeof...(Args) <= 1, "a binding event carries at most one argument");

public:
    std::vector<MethodBinding> bindings;

    Subscription AddListener(Delegate<Args...> d) { return listeners_.Add(std::move(d)); }
    bool RemoveListener(const Delegate<Args...>& d) { return listeners_.Remove(d); }
    bool RemoveListener(Subscription s) { return listeners_.Remove(s); }
    void RemoveAllListeners() { listeners_.Clear(); }
    void AddBinding(Object* target, std::string method, MessageArg argument = {}) {
        bindings.emplace_back(target, std::move(method), std::move(argument));
    }
    std::size_t listenerCount() const { return listeners_.count(); }

    void Invoke(Args... args) const {
        const auto snapshot = bindings;
        for (const MethodBinding& b : snapshot) {
            if constexpr (sizeof...(Args) == 1) {
                b.Invoke(MessageArg(args...));
            } else {
                b.Invoke();
            }
        }
        listeners_.Invoke(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    Event<Args...> listeners_;
};

}  // namespace Engine
