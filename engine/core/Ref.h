#pragma once
// Ref<T>: a weak handle to an Object (slot index + generation). It reads null once the object is destroyed,
// so it is what components keep in their fields; raw pointers never outlive the call that got them.
//
// Instantiate remaps every Ref inside the copied components that points into the copied tree, whatever
// container it sits in (plain field, vector, map, optional, a lambda's capture): while a copy is being made,
// each Ref constructed is recorded and fixed up afterwards. Raw pointers in fields are not remapped.
//
// Main thread only (like every engine object): jobs on worker threads get plain data, not Refs.
#include "engine/core/Object.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class RefBase;

namespace Detail {
// Set only while Instantiate copies components.
struct RefRecorder {
    std::vector<RefBase*> refs;
};
inline thread_local RefRecorder* g_refRecorder = nullptr;
void ForgetRef(RefRecorder& recorder, RefBase* ref) noexcept;
}  // namespace Detail

class RefBase {
public:
    RefBase() noexcept { Track(); }
    explicit RefBase(ObjectId id) noexcept : id_(id) { Track(); }
    RefBase(const RefBase& other) noexcept : id_(other.id_) { Track(); }
    RefBase& operator=(const RefBase& other) noexcept {
        id_ = other.id_;
        return *this;
    }
    ~RefBase() {
        if (Detail::g_refRecorder) Detail::ForgetRef(*Detail::g_refRecorder, this);
    }

    ObjectId id() const noexcept { return id_; }
    Object* GetObject() const noexcept { return Object::Resolve(id_); }
    // Whether it ever pointed at something (even if that is destroyed now).
    bool isAssigned() const noexcept { return static_cast<bool>(id_); }
    void Reset() noexcept { id_ = {}; }

protected:
    ObjectId id_;

private:
    void Track() noexcept {
        if (Detail::g_refRecorder) Detail::g_refRecorder->refs.push_back(this);
    }
    friend struct Detail::CoreAccess;
};

template <typename T>
class Ref : public RefBase {
public:
    using element_type = T;

    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) : RefBase(IdOf(p)) {}
    template <typename U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) noexcept : RefBase(other.id()) {}

    // The object, or null once it is destroyed.
    T* Get() const {
        Object* o = Object::Resolve(id_);
        if (!o) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(o);
        } else {
            return dynamic_cast<T*>(o);
        }
    }
    // Throws NullReferenceError when null or destroyed.
    T* operator->() const {
        T* p = Get();
        if (!p) Detail::ThrowNullReference(NullText());
        return p;
    }
    T& operator*() const { return *operator->(); }
    operator T*() const { return Get(); }

    // Ref to the same object as another type (null when it is not one).
    template <typename U>
    Ref<U> As() const {
        T* p = Get();
        if (!p) return {};
        if constexpr (std::is_base_of_v<U, T>) {
            return Ref<U>(static_cast<U*>(p));
        } else {
            return Ref<U>(dynamic_cast<U*>(p));
        }
    }

    // Identity: same object (two Refs to destroyed objects differ unless they named the same one).
    template <typename U>
    bool operator==(const Ref<U>& other) const noexcept {
        return id_ == other.id();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    template <typename U>
        requires(std::is_convertible_v<U*, const T*> || std::is_convertible_v<const T*, U*>)
    bool operator==(U* p) const {
        return Get() == p;
    }

private:
    static ObjectId IdOf(T* p) {
        if (!p) return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<const Object*>(p)->id();
        } else {
            const Object* o = dynamic_cast<const Object*>(p);
            return o ? o->id() : ObjectId{};
        }
    }
    static std::string NullText() {
        return "the " + Detail::Demangle(typeid(T).name()) + " referenced here is null or destroyed";
    }
};

}  // namespace Engine

template <typename T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& r) const noexcept {
        const auto id = r.id();
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(id.generation) << 32) | id.index);
    }
};
template <>
struct std::hash<Engine::ObjectId> {
    std::size_t operator()(const Engine::ObjectId& id) const noexcept {
        return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(id.generation) << 32) | id.index);
    }
};
