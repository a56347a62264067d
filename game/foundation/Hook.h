#pragma once
// A rule that a higher floor of the game lends to a lower one. The lower floor declares the hook where it needs
// the rule and calls it; the subsystem that owns the rule installs it from its own code at program start with a
// file-scope HookInstaller, so no lower file includes a higher one. Until a rule is installed the hook does what
// the lower floor does without it: nothing, or the answer the caller names.
//
// Hooks hold plain function pointers and are constant-initialised, so installers in other files may run before or
// after the file that declares the hook is initialised.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Game::GlobalComponent {

template <typename Signature>
class Hook;

template <typename R, typename... Args>
class Hook<R(Args...)> {
public:
    using Rule = R (*)(Args...);

    constexpr Hook() = default;

    void Install(Rule rule) { rule_ = rule; }
    bool Installed() const { return rule_ != nullptr; }

    // Runs the rule; without one nothing happens.
    template <typename... Call>
        requires std::is_void_v<R>
    void operator()(Call&&... args) const {
        if (rule_) rule_(std::forward<Call>(args)...);
    }
    // The rule's answer; without one, `otherwise`.
    template <typename Otherwise, typename... Call>
        requires(!std::is_void_v<R>)
    R Or(Otherwise&& otherwise, Call&&... args) const {
        return rule_ ? rule_(std::forward<Call>(args)...) : R(std::forward<Otherwise>(otherwise));
    }

private:
    Rule rule_ = nullptr;
};

// Several rules of one kind from several subsystems, run in the order they were installed (which is the link
// order of their files: a list is for rules that do not depend on each other's order).
template <typename Signature, std::size_t Capacity = 16>
class HookList;

template <typename... Args, std::size_t Capacity>
class HookList<void(Args...), Capacity> {
public:
    using Rule = void (*)(Args...);

    constexpr HookList() = default;

    void Install(Rule rule) {
        if (count_ == Capacity) throw std::length_error("HookList: more rules than its capacity");
        rules_[count_++] = rule;
    }
    std::size_t size() const { return count_; }

    template <typename... Call>
    void operator()(Call&&... args) const {
        for (std::size_t i = 0; i < count_; ++i) rules_[i](args...);
    }

private:
    std::array<Rule, Capacity> rules_{};
    std::size_t count_ = 0;
};

// Installs a rule when the program starts: `const HookInstaller resetShop(BaseProfile::ProgressResetClears, &Clear);`
// at file scope in the subsystem that owns the rule.
struct HookInstaller {
    template <typename H, typename F>
    HookInstaller(H& hook, F rule) {
        hook.Install(rule);
    }
};

}  // namespace Game::GlobalComponent
