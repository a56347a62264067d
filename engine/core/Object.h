#pragma once
// Object: the base of everything the engine tracks by identity (scene objects, components, data assets).
//
// Every live Object has a slot in one process-wide table; a Ref is the slot index plus the slot's
// generation, so a Ref to a destroyed object reads null instead of dangling. The table and the instance
// id counter are never reset, so Refs kept across a runtime reset also read null.
#include "engine/core/Error.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class GameObject;
class Transform;
class Component;
class MessageTable;
template <typename T>
class Ref;

namespace Detail {
struct CoreAccess;  // the core's own back door to private state (defined in the .cpp files only)

struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};
// Slot 0 is never used, so a zero id is null.
inline std::vector<ObjectSlot> g_objectSlots(1);
}  // namespace Detail

// Identity of a live object: slot index and generation. Zero is null.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr explicit operator bool() const { return index != 0; }
    friend constexpr bool operator==(const ObjectId&, const ObjectId&) = default;
};

class Object {
public:
    explicit Object(std::string name = {});
    // A copy is a new object (new slot, new instance id) with the same name.
    Object(const Object& other);
    // Assignment copies the name only; identity stays.
    Object& operator=(const Object& other);
    virtual ~Object();

    // A component's name is its scene object's name (as in the editor).
    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the whole run, never reused.
    int GetInstanceID() const { return instanceId_; }
    ObjectId id() const { return id_; }
    // Destroy() was called; the object still lives until the end of the frame (or its delay).
    bool isDestroyPending() const { return destroyPending_; }

    // Class name as declared with ENGINE_COMPONENT (or the demangled C++ name).
    virtual std::string_view typeName() const;
    // The methods scene data, animation events and bindings may call by name (none by default).
    virtual const MessageTable& messages() const;
    // "name (TypeName)".
    std::string ToString() const;

    // The live object with this id, or null once it is destroyed.
    static Object* Resolve(ObjectId id) noexcept {
        if (id.index == 0 || id.index >= Detail::g_objectSlots.size()) return nullptr;
        const Detail::ObjectSlot& slot = Detail::g_objectSlots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    // Destroys obj at the end of the frame, or `delay` seconds of game time later (then at that frame's end).
    // A scene object takes its children with it (OnDisable, then OnDestroy, on each); a component is removed
    // from its object. Other objects (data assets) only lose their identity: Refs to them read null.
    static void Destroy(Object* obj, float delay = 0.0f);
    // At once. Never call it on an object whose method is running further up the stack.
    static void DestroyImmediate(Object* obj);
    // Moves the scene object (or the component's object) to the persistent pseudo-scene; roots only.
    static void DontDestroyOnLoad(Object* obj);

    // Deep copy of original's tree, named original's name + "(Clone)". Refs inside the copy that pointed
    // into the original tree point at the copy; Refs to anything else are kept. The copy keeps the
    // original's activeSelf; Awake and OnEnable follow its activation. Without a parent it goes to the
    // scene being built or the active scene, at original's world position and rotation.
    static GameObject* Instantiate(const GameObject* original);
    // Under parent, keeping original's local position, rotation and scale (instantiateInWorldSpace false),
    // or its world ones (true).
    static GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation);
    static GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent);
    // Copies the component's whole object tree and returns the copy's matching component.
    template <typename T>
    static T* Instantiate(const T* original);
    template <typename T>
    static T* Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace = false);
    template <typename T>
    static T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

    // The same from a Ref (null or destroyed: NullReferenceError).
    template <typename T>
    static T* Instantiate(const Ref<T>& original);
    template <typename T>
    static T* Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);

    // First / all components of type T (a base class or interface works too) on objects of every loaded
    // scene and the persistent one, in hierarchy order; inactive objects only with includeInactive.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

private:
    std::string name_;
    ObjectId id_;
    int instanceId_ = 0;
    bool destroyPending_ = false;

    void Register();
    void Unregister();
    friend struct Detail::CoreAccess;
};

// Free forms, for code outside object classes.
inline void Destroy(Object* obj, float delay = 0.0f) { Object::Destroy(obj, delay); }
inline void DestroyImmediate(Object* obj) { Object::DestroyImmediate(obj); }
inline void DontDestroyOnLoad(Object* obj) { Object::DontDestroyOnLoad(obj); }

// Throws NullReferenceError (with `what` in the message) when p is null; returns p otherwise.
template <typename T>
T* NotNull(T* p, std::string_view what = {});

namespace Detail {
[[noreturn]] void ThrowNullReference(std::string_view what);
std::string Demangle(const char* mangled);
}  // namespace Detail

template <typename T>
T* NotNull(T* p, std::string_view what) {
    if (!p) Detail::ThrowNullReference(what);
    return p;
}

}  // namespace Engine
