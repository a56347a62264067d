/*
 * Builds and destroys scene objects, attaches components to them, delivers named messages and
 * searches loaded scenes by name, path or tag. Creation and SetActive both finish in
 * CoreAccess::RefreshActive, given the parent's active state. An added component goes through
 * checks, attachment, a guarded callback and then activation. Message delivery holds object ids
 * instead of pointers across handler calls, because a handler may destroy its targets. The name,
 * path and tag searches walk Detail::LoadedRoots() and return active objects.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

namespace Engine {

using Detail::CoreAccess;

// The Transform is pushed before anything else can be attached, which is what keeps it at index 0
// of components_.
GameObject::GameObject(std::string name) : Object(std::move(name)) {
    transform_ = new Transform();
    CoreAccess::owner(transform_) = this;
    components_.push_back(transform_);
}

GameObject::~GameObject() {
    // Deletes from the back, so the Transform at index 0 goes last and later components are gone
    // before it.
    for (std::size_t i = components_.size(); i-- > 0;) delete components_[i];
    components_.clear();
}

GameObject* GameObject::Create(std::string name) {
    GameObject* go = CoreAccess::NewGameObject(std::move(name), Detail::TargetScene());
    CoreAccess::RefreshActive(go, CoreAccess::ParentActive(go));
    return go;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A null parent, or a parent whose scene handle finds no record, falls back to
    // Detail::TargetScene().
    Detail::SceneRecord* scene = parent ? Detail::FindScene(CoreAccess::sceneOf(parent->gameObject())) : nullptr;
    GameObject* go = CoreAccess::NewGameObject(std::move(name), scene ? *scene : Detail::TargetScene());
    // Parenting comes before RefreshActive, so the active state is worked out from the new parent.
    if (parent) CoreAccess::SetParentNoNotify(go->transform_, parent);
    CoreAccess::RefreshActive(go, CoreAccess::ParentActive(go));
    return go;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw Error(fmt::format("layer {} of '{}' is outside 0..31", layer, name()));
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    CoreAccess::RefreshActive(this, CoreAccess::ParentActive(this));
}

Scene GameObject::scene() const { return Scene(sceneHandle_); }

void GameObject::AttachComponent(Component* c) {
    CoreAccess::owner(c) = this;
    components_.push_back(c);
    // The lookup cache also remembers misses. Without this clear, a GetComponent<T>() that found
    // nothing earlier would keep returning null after a T is attached.
    ClearCache();
    transform_->NoteStructureChange();
}

// The checks run while the unique_ptr still owns the component, so a throw deletes it. From
// release() on, this object owns it through components_.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
    if (!component) Detail::ThrowNullReference("AddComponent of a null component");
    if (dynamic_cast<Transform*>(component.get())) throw Error("'" + name() + "' already has a Transform");
    if (component->gameObject()) throw Error("component already belongs to '" + component->gameObject()->name() + "'");
    Component* c = component.release();
    AttachComponent(c);
    // The id is taken before the attach callback, since that code may destroy the component;
    // activation goes ahead only if the id still resolves.
    const ObjectId cid = c->id();
    GuardedCall(c, "OnEngineAttached", [&] { CoreAccess::CallAttached(c); });
    if (Object::Resolve(cid) && activeInHierarchy_) CoreAccess::Activate(c);
    return c;
}

Component* GameObject::GetComponentAtIndex(int index) const {
    if (index < 0 || index >= componentCount()) {
        throw Error(fmt::format("component index {} out of range on '{}' ({} components)", index, name(),
                                componentCount()));
    }
    return components_[static_cast<std::size_t>(index)];
}

void GameObject::ClearCache() const {
    // Emptied entries have a null key, which no lookup matches because lookups use the address of
    // a TypeKey id.
    cache_.fill(CacheEntry{});
    cacheNext_ = 0;
}

void GameObject::CacheStore(const void* key, void* value) const {
    cache_[cacheNext_] = CacheEntry{key, value};
    // Replaces entries in rotation: with 6 slots, storing in slot 5 moves the index to (5 + 1) % 6
    // = 0, so a seventh type overwrites the first.
    cacheNext_ = (cacheNext_ + 1) % cache_.size();
}

namespace {

// Returns true if at least one component took the call. The ids are gathered first, so components
// added by a handler are not called, destroyed ones are skipped, and delivery stops once the
// object itself is gone.
bool SendTo(GameObject* go, std::string_view method, const MessageArg& arg) {
    bool any = false;
    const ObjectId gid = go->id();
    const std::vector<Component*> snapshot = go->components();
    std::vector<ObjectId> ids;
    ids.reserve(snapshot.size());
    for (Component* c : snapshot) ids.push_back(c->id());
    for (ObjectId id : ids) {
        if (!Object::Resolve(gid)) break;
        Object* c = Object::Resolve(id);
        if (c && c->messages().Call(*c, method, arg)) any = true;
    }
    return any;
}

void Broadcast(GameObject* go, std::string_view method, const MessageArg& arg, bool& any) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!go->activeInHierarchy()) return;
    if (SendTo(go, method, arg)) any = true;
    std::vector<ObjectId> children;
    for (Transform* t : go->transform()->children()) children.push_back(t->gameObject()->id());
    // A child's handler may destroy its later siblings, so each one is resolved just before its
    // turn.
    for (ObjectId id : children) {
        if (auto* child = static_cast<GameObject*>(Object::Resolve(id))) Broadcast(child, method, arg, any);
    }
}

[[noreturn]] void NoReceiver(std::string_view method, const GameObject* go) {
    throw Error(fmt::format("SendMessage '{}' has no receiver on '{}'", method, go->name()));
}

}  // namespace

// Unlike the upwards and broadcast forms, this one does not check whether the object is active.
void GameObject::SendMessage(std::string_view method, const MessageArg& arg, bool requireReceiver) {
    if (!SendTo(this, method, arg) && requireReceiver) NoReceiver(method, this);
}

void GameObject::SendMessageUpwards(std::string_view method, const MessageArg& arg, bool requireReceiver) {
    bool any = false;
    std::vector<ObjectId> chain;
    // The chain is fixed before the first call, so reparenting in a handler does not change who is
    // visited. An inactive link is skipped without ending the climb.
    for (Transform* t = transform_; t; t = t->parent()) chain.push_back(t->gameObject()->id());
    for (ObjectId id : chain) {
        auto* go = static_cast<GameObject*>(Object::Resolve(id));
        if (go && go->activeInHierarchy() && SendTo(go, method, arg)) any = true;
    }
    if (!any && requireReceiver) NoReceiver(method, this);
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg, bool requireReceiver) {
    bool any = false;
    Broadcast(this, method, arg, any);
    if (!any && requireReceiver) NoReceiver(method, this);
}

namespace {

// For "a/b/c" the root must be named "a" and its Transform then looks up "b/c"; with no slash the
// root itself is the match.
GameObject* FindByPath(GameObject* root, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    if (root->name() != head) return nullptr;
    if (slash == std::string_view::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

// Depth first, parent before children, so a match nearer the root of a branch wins over its
// descendants.
GameObject* FindActiveByName(GameObject* go, std::string_view name) {
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name() == name) return go;
    for (Transform* t : go->transform()->children()) {
        if (GameObject* found = FindActiveByName(t->gameObject(), name)) return found;
    }
    return nullptr;
}

template <typename F>
void WalkActive(GameObject* go, F&& f) {
    if (!go->activeInHierarchy()) return;
    f(go);
    // Iterates the live child list, so f must not add, remove or reorder children.
    for (Transform* t : go->transform()->children()) WalkActive(t->gameObject(), f);
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    if (name.front() == '/') name.remove_prefix(1);
    const bool isPath = name.find('/') != std::string_view::npos;
    for (GameObject* root : Detail::LoadedRoots()) {
        if (isPath) {
            GameObject* found = FindByPath(root, name);
            // FindByPath does not check the active state, so it is tested here; an inactive match
            // lets the search go on to the next root.
            if (found && found->activeInHierarchy()) return found;
        } else if (GameObject* found = FindActiveByName(root, name)) {
            return found;
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* result = nullptr;
    for (GameObject* root : Detail::LoadedRoots()) {
        WalkActive(root, [&](GameObject* go) {
            // The walk cannot be stopped from inside, so the !result test keeps the first match
            // while the rest of this root is still visited.
            if (!result && go->CompareTag(tag)) result = go;
        });
        if (result) break;
    }
    return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* root : Detail::LoadedRoots()) {
        WalkActive(root, [&](GameObject* go) {
            if (go->CompareTag(tag)) out.push_back(go);
        });
    }
    return out;
}

const MessageTable& GameObject::messages() const {
    // Built on first use and shared by every GameObject.
    static const MessageTable table = [] {
        MessageTable t;
        t.Add("SetActive", &GameObject::SetActive);
        return t;
    }();
    return table;
}

namespace Detail {

// These let the header's templates walk the hierarchy without calling Transform members
// themselves.
const std::vector<Transform*>& ChildrenOf(const Transform* t) { return t->children(); }
GameObject* OwnerOf(const Transform* t) { return t->gameObject(); }
GameObject* ParentObjectOf(const GameObject* go) {
    Transform* p = go->transform()->parent();
    // Null for a root, which ends the GetComponentInParent loops.
    return p ? p->gameObject() : nullptr;
}

}  // namespace Detail
}  // namespace Engine
