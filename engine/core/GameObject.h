#pragma once
// GameObject: a scene object. It has a name, a tag, a layer, an active switch, and components, the first of
// which is always its Transform. Objects are owned by the runtime: create them with GameObject::Create (or
// Instantiate) and end them with Destroy; never delete them.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    // A new active object at the world origin, in the scene being built or else the active scene.
    static GameObject* Create(std::string name = "GameObject");
    // A new object under parent, at its local origin (in parent's scene).
    static GameObject* Create(std::string name, Transform* parent);
    // A new object with these components added in order.
    template <typename... Components>
    static GameObject* CreateWith(std::string name);

    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Transform* transform() const { return transform_; }
    GameObject* gameObject() { return this; }

    // Any string; "Untagged" by default.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // 0..31 (anything else throws Engine::Error).
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Static objects are what navigation and batching treat as fixed geometry.
    bool isStatic() const { return isStatic_; }
    void SetIsStatic(bool value) { isStatic_ = value; }

    Scene scene() const;

    // Adds a component built from args. Awake (and OnEnable when enabled) run at once when the object is
    // active in the hierarchy. A second Transform is refused with Engine::Error.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    // Adds a component made elsewhere (content that builds objects from data); returns it.
    Component* AddComponent(std::unique_ptr<Component> component);

    // First component that is a T (a base class or interface works too), in component order; null if none.
    // Disabled components count. Fast: a small per-object cache answers repeated lookups.
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Appends to out (reuse a buffer to avoid allocating).
    template <typename T>
    void GetComponents(std::vector<T*>& out) const;

    // This object and its descendants, depth first, parent before children, in sibling order. Objects that
    // are not active in the hierarchy are skipped (with their subtrees) unless includeInactive.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object, then its parent, up to the root; inactive objects skipped unless includeInactive.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    int componentCount() const { return static_cast<int>(components_.size()); }
    Component* GetComponentAtIndex(int index) const;
    const std::vector<Component*>& components() const { return components_; }

    // Calls the named method on every component of this object that declares it (disabled ones too).
    // No receiver is not an error unless requireReceiver (then Engine::Error naming the method and object).
    void SendMessage(std::string_view method, const MessageArg& arg = {}, bool requireReceiver = false);
    // This object and each ancestor that is active in the hierarchy.
    void SendMessageUpwards(std::string_view method, const MessageArg& arg = {}, bool requireReceiver = false);
    // This object and every descendant that is active in the hierarchy.
    void BroadcastMessage(std::string_view method, const MessageArg& arg = {}, bool requireReceiver = false);

    // First active object with that name (or path "a/b/c" from a root) in the loaded scenes; null if none.
    static GameObject* Find(std::string_view name);
    // First / all active objects with that tag.
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // "SetActive" (bool) for bindings.
    const MessageTable& messages() const override;
    std::string_view typeName() const override { return "GameObject"; }

private:
    explicit GameObject(std::string name);
    void AttachComponent(Component* c);
    void ClearCache() const;
    void* CacheFind(const void* key, bool& hit) const {
        for (const CacheEntry& e : cache_) {
            if (e.key == key) {
                hit = true;
                return e.value;
            }
        }
        hit = false;
        return nullptr;
    }
    void CacheStore(const void* key, void* value) const;
    // Depth-first walk helper.
    template <typename T>
    static bool CollectInChildren(const GameObject* go, std::vector<T*>* out, T** first, bool includeInactive);

    struct CacheEntry {
        const void* key = nullptr;
        void* value = nullptr;
    };

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;  // owned; [0] is the transform
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int sceneHandle_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isStatic_ = false;
    bool destroying_ = false;
    mutable std::array<CacheEntry, 6> cache_{};
    mutable unsigned cacheNext_ = 0;

    friend struct Detail::CoreAccess;
    friend class Component;
    friend class Transform;
};

namespace Detail {
template <typename T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        return dynamic_cast<T*>(c);
    }
}
// Hierarchy helpers the templates need (defined in Transform.cpp).
const std::vector<Transform*>& ChildrenOf(const Transform* t);
GameObject* OwnerOf(const Transform* t);
GameObject* ParentObjectOf(const GameObject* go);
}  // namespace Detail

template <typename T>
T* GameObject::GetComponent() const {
    const void* key = &Detail::TypeKey<T>::id;
    bool hit = false;
    void* cached = CacheFind(key, hit);
    if (hit) return static_cast<T*>(cached);
    T* found = nullptr;
    for (Component* c : components_) {
        if (T* p = Detail::ComponentAs<T>(c)) {
            found = p;
            break;
        }
    }
    CacheStore(key, static_cast<void*>(found));
    return found;
}

template <typename T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (Component* c : components_) {
        if (T* p = Detail::ComponentAs<T>(c)) out.push_back(p);
    }
}

template <typename T>
bool GameObject::CollectInChildren(const GameObject* go, std::vector<T*>* out, T** first, bool includeInactive) {
    if (!includeInactive && !go->activeInHierarchy_) return false;
    for (Component* c : go->components_) {
        if (T* p = Detail::ComponentAs<T>(c)) {
            if (first) {
                *first = p;
                return true;
            }
            out->push_back(p);
        }
    }
    for (Transform* child : Detail::ChildrenOf(go->transform_)) {
        if (CollectInChildren(Detail::OwnerOf(child), out, first, includeInactive)) return true;
    }
    return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* first = nullptr;
    CollectInChildren<T>(this, nullptr, &first, includeInactive);
    return first;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    CollectInChildren<T>(this, &out, nullptr, includeInactive);
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = Detail::ParentObjectOf(go)) {
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* p = go->GetComponent<T>()) return p;
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const GameObject* go = this; go; go = Detail::ParentObjectOf(go)) {
        if (!includeInactive && !go->activeInHierarchy_) continue;
        go->GetComponents(out);
    }
    return out;
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component class");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AddComponent(std::unique_ptr<Component>(std::move(owned)));
    return raw;
}

template <typename... Components>
GameObject* GameObject::CreateWith(std::string name) {
    GameObject* go = Create(std::move(name));
    (go->AddComponent<Components>(), ...);
    return go;
}

// Component forwarding.
inline Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }
template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
bool Component::TryGetComponent(T*& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInParent<T>(includeInactive) : std::vector<T*>{};
}

// Object templates that need GameObject.
namespace Detail {
struct InstantiateArgs {
    Transform* parent = nullptr;
    bool worldSpace = false;
    bool hasPose = false;
    Vector3 position;
    Quaternion rotation;
};
// Copies the tree of original's object; returns the copy of original itself (object or component).
Object* InstantiateObject(const Object* original, const InstantiateArgs& args);
std::vector<GameObject*> LoadedRoots();

template <typename T>
T* CopyAs(const T* original, const InstantiateArgs& args) {
    if (!original) ThrowNullReference("Instantiate of a null object");
    const Object* o;
    if constexpr (std::is_base_of_v<Object, T>) {
        o = original;
    } else {
        o = dynamic_cast<const Object*>(original);
    }
    Object* copy = InstantiateObject(o, args);
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T*>(copy);
    } else {
        return dynamic_cast<T*>(copy);
    }
}
}  // namespace Detail

template <typename T>
T* Object::Instantiate(const T* original) {
    return Detail::CopyAs(original, {});
}
template <typename T>
T* Object::Instantiate(const T* original, Transform* parent, bool instantiateInWorldSpace) {
    Detail::InstantiateArgs a;
    a.parent = parent;
    a.worldSpace = instantiateInWorldSpace;
    return Detail::CopyAs(original, a);
}
template <typename T>
T* Object::Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    Detail::InstantiateArgs a;
    a.parent = parent;
    a.hasPose = true;
    a.position = position;
    a.rotation = rotation;
    return Detail::CopyAs(original, a);
}

template <typename T>
T* Object::Instantiate(const Ref<T>& original) {
    T* p = original.Get();
    if (!p) Detail::ThrowNullReference("Instantiate of a null or destroyed object");
    return Instantiate(static_cast<const T*>(p));
}
template <typename T>
T* Object::Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                       Transform* parent) {
    T* p = original.Get();
    if (!p) Detail::ThrowNullReference("Instantiate of a null or destroyed object");
    return Instantiate(static_cast<const T*>(p), position, rotation, parent);
}

template <typename T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : Detail::LoadedRoots()) {
        if (T* p = root->GetComponentInChildren<T>(includeInactive)) return p;
    }
    return nullptr;
}
template <typename T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : Detail::LoadedRoots()) root->GetComponentsInChildren(out, includeInactive);
    return out;
}

// Free forms, for code outside object classes.
inline GameObject* Instantiate(const GameObject* original) { return Object::Instantiate(original); }
inline GameObject* Instantiate(const GameObject* original, Transform* parent, bool instantiateInWorldSpace = false) {
    return Object::Instantiate(original, parent, instantiateInWorldSpace);
}
inline GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return Object::Instantiate(original, position, rotation, parent);
}
template <typename T>
    requires(!std::is_same_v<T, GameObject>)
T* Instantiate(const T* original) {
    return Object::Instantiate(original);
}
template <typename T>
    requires(!std::is_same_v<T, GameObject>)
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
    return Object::Instantiate(original, position, rotation, parent);
}
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    return Object::FindObjectOfType<T>(includeInactive);
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Object::FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine
