/*
 * Creates a ValueTween from a getter, a setter and an end value, then passes it to Register with
 * its duration and target.
 */
#pragma once
// Internal to engine/tween: building a value tween and handing it to the scheduler.
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenSystem.h"
#include "engine/tween/detail/ValueTween.h"

#include <functional>
#include <memory>

namespace Engine::Detail {

Ease DefaultEase();
void Register(const std::shared_ptr<TweenCore>& core, float duration, const Object* target, const void* key);

// The getter is stored, not called, so the start value is still unread on return. The accessors
// and end value are filled in before Register, so the tween is already usable when handed over.
template <typename T>
std::shared_ptr<ValueTween<T>> NewValueTween(std::function<T()> getter, std::function<void(const T&)> setter,
                                             const T& endValue, float duration, const Object* target = nullptr,
                                             const void* key = nullptr) {
    auto core = std::make_shared<ValueTween<T>>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->given = endValue;
    Register(core, duration, target, key);
    return core;
}

}  // namespace Engine::Detail
