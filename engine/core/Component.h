#pragma once
// Component: a part of a scene object. Every component class is declared with ENGINE_COMPONENT, which makes
// it copyable by Instantiate (through its copy constructor), gives it its type name and its named messages:
//
//     class Spinner : public Engine::Behaviour {
//         ENGINE_COMPONENT(Spinner)      // first in the class body; leaves the access at private
//     public:
//         float speed = 90.0f;
//         Engine::Ref<Engine::Transform> pivot;   // remapped when the tree is copied
//         void Update() override;
//     };
//
// Instantiate checks that the copy has the original's exact type, so a class that forgot the macro is
// reported (Engine::Error naming it) instead of being sliced. Abstract classes and classes without a copy
// constructor may use the macro too; copying one raises Engine::Error naming it.
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Engine {

class Behaviour;
class Collider;
class Collision;

// Original → copy, for every object and component of a tree being copied.
class CloneMap {
public:
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    template <typename T>
    T* Find(const T* original) const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Find(static_cast<const Object*>(original)));
        } else {
            return dynamic_cast<T*>(Find(dynamic_cast<const Object*>(original)));
        }
    }
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    void Reserve(std::size_t n) { map_.reserve(n); }
    std::size_t size() const { return map_.size(); }

private:
    std::unordered_map<const Object*, Object*> map_;
};

// Bits of EngineLoopMask: which per-frame calls a behaviour class overrides.
// LoopAnimatorMove: the class takes root motion itself, so the animator leaves the body alone.
// LoopContact: the class hears collisions or triggers, so the physics module collects its contacts.
enum LoopCall : std::uint32_t {
    LoopUpdate = 1u, LoopFixedUpdate = 2u, LoopLateUpdate = 4u, LoopAnimatorMove = 8u, LoopContact = 16u, LoopAll = 31u
};

class Component : public Object {
public:
    Component();
    // Copies the class's own fields only: the copy belongs to no object and has never woken.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const;

    // Forwarded to the scene object (see GameObject).
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    bool TryGetComponent(T*& out) const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    void SendMessage(std::string_view method, const MessageArg& arg = {}, bool requireReceiver = false) const;
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {}, bool requireReceiver = false) const;
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {}, bool requireReceiver = false) const;

    // The engine's view: the object is active in the hierarchy, the component is switched on, and its
    // enable calls have run.
    bool isEngineActive() const { return active_; }
    bool hasAwoken() const { return awoken_; }
    // Cheaper than a dynamic_cast on hot paths (reparenting, activation).
    bool isBehaviour() const { return isBehaviour_; }

    // Provided by ENGINE_COMPONENT.
    virtual std::unique_ptr<Component> EngineClone() const;
    std::string_view typeName() const override;
    virtual std::uint32_t EngineLoopMask() const { return LoopAll; }
    static void DeclareMessages(MessageTable&) {}

protected:
    // Engine hooks, for engine modules' components (colliders, bodies, renderers, animators...) to keep
    // their worlds in step. The core calls them; game code overrides the Behaviour calls instead.
    // Each is guarded: what one throws is logged and ends only that call.

    // Right after the component is added to an object (also for copies made by Instantiate), before any
    // activation. gameObject() is set.
    virtual void OnEngineAttached() {}
    // Once, the first time the object is active in the hierarchy (before a behaviour's Awake).
    virtual void OnEngineAwake() {}
    // The component became live: object active in the hierarchy and component enabled (before OnEnable).
    virtual void OnEngineEnable() {}
    // It stopped being live (after OnDisable): object deactivated, component disabled, or being destroyed.
    virtual void OnEngineDisable() {}
    // After Instantiate copied the whole tree and remapped its Refs; map has every original → copy pair.
    virtual void OnEngineCopied(const Component& original, const CloneMap& map) {
        (void)original;
        (void)map;
    }
    // This object or one of its ancestors got another parent.
    virtual void OnEngineParentChanged() {}
    // Just before the component is deleted (after OnDestroy), whether or not it ever woke.
    virtual void OnEngineDestroy() {}

    // Components that can be switched off without being behaviours (colliders, renderers) expose this as
    // their own enabled()/SetEnabled(); it runs the enable and disable hooks like a behaviour's switch.
    bool componentEnabled() const { return enabled_; }
    void SetComponentEnabled(bool enabled);

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;    // the component's own switch
    bool awoken_ = false;    // the first-activation calls have run
    bool active_ = false;    // live: enable calls have run, disable calls not yet
    bool isBehaviour_ = false;
    bool destroying_ = false;

    friend struct Detail::CoreAccess;
    friend class GameObject;
    friend class Behaviour;
};

namespace Detail {
// Abstract or non-copyable component classes: Instantiate reports them (Engine::Error naming the class).
[[noreturn]] std::unique_ptr<Component> CannotCopy(const char* typeName);
// Per-type key for the component lookup cache.
template <typename T>
struct TypeKey {
    static constexpr char id = 0;
};
}  // namespace Detail

}  // namespace Engine

// Declares a component class: copy for Instantiate, type name, named messages, and which per-frame calls
// it overrides (so behaviours without an Update cost nothing per frame). Put it first in the class body.
#define ENGINE_COMPONENT(Type)                                                                           \
public:                                                                                                  \
    std::unique_ptr<::Engine::Component> EngineClone() const override {                                  \
        return [](const auto* self) -> std::unique_ptr<::Engine::Component> {                            \
            using S = std::remove_cv_t<std::remove_pointer_t<decltype(self)>>;                           \
            if constexpr (std::is_abstract_v<S> || !std::is_copy_constructible_v<S>) {                   \
                return ::Engine::Detail::CannotCopy(#Type);                                              \
            } else {                                                                                     \
                return std::make_unique<S>(*self);                                                       \
            }                                                                                            \
        }(this);                                                                                         \
    }                                                                                                    \
    std::string_view typeName() const override { return #Type; }                                         \
    const ::Engine::MessageTable& messages() const override {                                            \
        static const ::Engine::MessageTable table = [] {                                                 \
            ::Engine::MessageTable t;                                                                    \
            Type::DeclareMessages(t);                                                                    \
            return t;                                                                                    \
        }();                                                                                             \
        return table;                                                                                    \
    }                                                                                                    \
    std::uint32_t EngineLoopMask() const override {                                                      \
        return [](auto* probe) -> std::uint32_t {                                                        \
            using S = std::remove_cv_t<std::remove_pointer_t<decltype(probe)>>;                          \
            if constexpr (std::is_base_of_v<::Engine::Behaviour, S>) {                                   \
                using Base = ::Engine::Behaviour;                                                        \
                std::uint32_t mask = 0;                                                                  \
                if (!std::is_same_v<decltype(&S::Update), void (Base::*)()>) mask |= ::Engine::LoopUpdate; \
                if (!std::is_same_v<decltype(&S::FixedUpdate), void (Base::*)()>)                        \
                    mask |= ::Engine::LoopFixedUpdate;                                                   \
                if (!std::is_same_v<decltype(&S::LateUpdate), void (Base::*)()>)                         \
                    mask |= ::Engine::LoopLateUpdate;                                                    \
                if (!std::is_same_v<decltype(&S::OnAnimatorMove), void (Base::*)()>)                     \
                    mask |= ::Engine::LoopAnimatorMove;                                                  \
                using OnContact = void (Base::*)(const ::Engine::Collision&);                            \
                using OnTrigger = void (Base::*)(::Engine::Collider&);                                   \
                if (!std::is_same_v<decltype(&S::OnCollisionEnter), OnContact> ||                        \
                    !std::is_same_v<decltype(&S::OnCollisionStay), OnContact> ||                         \
                    !std::is_same_v<decltype(&S::OnCollisionExit), OnContact> ||                         \
                    !std::is_same_v<decltype(&S::OnTriggerEnter), OnTrigger> ||                          \
                    !std::is_same_v<decltype(&S::OnTriggerStay), OnTrigger> ||                           \
                    !std::is_same_v<decltype(&S::OnTriggerExit), OnTrigger>)                             \
                    mask |= ::Engine::LoopContact;                                                       \
                return mask;                                                                             \
            } else {                                                                                     \
                return 0u;                                                                               \
            }                                                                                            \
        }(static_cast<const Type*>(nullptr));                                                            \
    }                                                                                                    \
                                                                                                         \
private:

#include "engine/core/GameObject.h"
