#pragma once
// Component fields that clips may write by name (a door's fully-open flag, a panel's alpha).
// A type registers its fields once; clip curves name them as (component type, field).
#include <functional>
#include <string>
#include <type_traits>

namespace Engine {

class Component;
class GameObject;

class AnimatedProperty {
public:
    using Finder = std::function<Component*(GameObject&)>;
    using Setter = std::function<void(Component&, float)>;

    struct Entry {
        Finder find;
        Setter set;
    };

    // float fields take the curve's value; int fields round it; bool fields are on above 0.5.
    template <typename T, typename F>
    static void Register(const std::string& componentType, const std::string& property, F T::*field) {
        static_assert(std::is_same_v<F, float> || std::is_same_v<F, int> || std::is_same_v<F, bool>,
                      "animated fields are float, int or bool");
        Add(componentType, property, [](GameObject& go) -> Component* { return FindOn<T>(go); },
            [field](Component& c, float v) {
                T& t = static_cast<T&>(c);
                if constexpr (std::is_same_v<F, bool>) t.*field = v > 0.5f;
                else if constexpr (std::is_same_v<F, int>) t.*field = static_cast<int>(v >= 0.0f ? v + 0.5f : v - 0.5f);
                else t.*field = v;
            });
    }
    static void Add(const std::string& componentType, const std::string& property, Finder find, Setter set);
    // Null when the pair was never registered.
    static const Entry* Find(const std::string& componentType, const std::string& property);

private:
    template <typename T>
    static Component* FindOn(GameObject& go);
};

}  // namespace Engine

#include "engine/core/GameObject.h"

template <typename T>
Engine::Component* Engine::AnimatedProperty::FindOn(GameObject& go) {
    return go.GetComponent<T>();
}
