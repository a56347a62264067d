// Activation, the live-behaviour lists, Start, and destruction.
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

constexpr std::uint32_t kLoopBits[3] = {LoopUpdate, LoopFixedUpdate, LoopLateUpdate};

// The caller passes the component's own isBehaviour_ flag, which is what makes the unchecked
// downcast valid.
Behaviour* AsBehaviour(Component* c, bool isBehaviour) { return isBehaviour ? static_cast<Behaviour*>(c) : nullptr; }

// Lists a parent before its descendants; DestroyGameObjectNow walks the list backwards to delete
// children first.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* child : CoreAccess::children(go->transform())) CollectSubtree(child->gameObject(), out);
}

}  // namespace

// A child follows its parent's computed state. A root has no parent, so its scene decides: while
// the scene is missing, not loaded, not live or still building, the root stays inactive.
bool CoreAccess::ParentActive(const GameObject* go) {
    if (Transform* p = go->transform_->parent_) return p->gameObject_->activeInHierarchy_;
    const SceneRecord* s = FindScene(go->sceneHandle_);
    return s && s->loaded && s->live && !s->building;
}

// Runs the awake callbacks once in a component's life, then the enable callbacks if it is enabled.
// Under an inactive object nothing happens, so awake waits for the first activation. A callback
// may destroy the component or its object, so both ids are taken up front and resolved again
// before the pointers are used.
void CoreAccess::Activate(Component* c) {
    GameObject* go = c->gameObject_;
    if (!go || !go->activeInHierarchy_ || c->destroying_) return;
    const ObjectId cid = c->id();
    const ObjectId gid = go->id();
    Behaviour* b = AsBehaviour(c, c->isBehaviour_);
    if (!c->awoken_) {
        // Set before the callbacks, so a nested Activate from inside them can't run Awake a second
        // time. A disabled component still gets its awake callbacks, because enabled_ is only
        // looked at afterwards.
        c->awoken_ = true;
        GuardedCall(c, "OnEngineAwake", [&] { c->OnEngineAwake(); });
        if (b && Object::Resolve(cid)) GuardedCall(c, "Awake", [&] { b->Awake(); });
        // The order matters: go is read only once its id has resolved.
        if (!Object::Resolve(cid) || !Object::Resolve(gid) || !go->activeInHierarchy_) return;
    }
    // The flags are read again here because Awake may have disabled the component, or a nested
    // call may already have activated it.
    if (c->enabled_ && !c->active_ && !c->destroying_) {
        c->active_ = true;
        GuardedCall(c, "OnEngineEnable", [&] { c->OnEngineEnable(); });
        if (b && Object::Resolve(cid) && c->active_) {
            GuardedCall(c, "OnEnable", [&] { b->OnEnable(); });
            // OnEnable may switch the behaviour off again, and an inactive one must not enter the
            // start queue or the loops.
            if (Object::Resolve(cid) && c->active_) RegisterLive(b);
        }
    }
}

void CoreAccess::Deactivate(Component* c) {
    if (!c->active_) return;
    // Cleared first, so a nested Deactivate returns at once. The behaviour also leaves the live
    // lists before OnDisable runs.
    c->active_ = false;
    const ObjectId cid = c->id();
    if (Behaviour* b = AsBehaviour(c, c->isBehaviour_)) {
        UnregisterLive(b);
        GuardedCall(c, "OnDisable", [&] { b->OnDisable(); });
    }
    if (Object::Resolve(cid)) GuardedCall(c, "OnEngineDisable", [&] { c->OnEngineDisable(); });
}

// Recomputes one object's state and passes it down the tree. An object whose state doesn't change
// ends the walk: with activeSelf_ false, switching its parent on leaves it at false, and its
// children are not visited.
void CoreAccess::RefreshActive(GameObject* go, bool parentActive) {
    const bool now = go->activeSelf_ && parentActive && !go->destroying_;
    if (now == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = now;
    const ObjectId gid = go->id();
    if (now) {
        // Goes by index because a callback may add components and reallocate the vector. One that
        // was already activated by then is not enabled twice, since Activate checks active_.
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (!Object::Resolve(gid) || !go->activeInHierarchy_) return;
            Activate(go->components_[i]);
        }
    } else {
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            if (!Object::Resolve(gid)) return;
            Component* c = go->components_[i];
            Deactivate(c);
            // Deactivating the object stops its routines (disabling only the behaviour does not).
            if (c->isBehaviour_ && Object::Resolve(gid)) StopRoutinesOf(static_cast<Behaviour*>(c));
        }
    }
    if (!Object::Resolve(gid)) return;
    // Callbacks below may destroy or reparent children, so the walk uses a snapshot of ids instead
    // of the live list, and skips a child that is gone or has moved to another parent.
    std::vector<ObjectId> childIds;
    childIds.reserve(go->transform_->children_.size());
    for (Transform* child : go->transform_->children_) childIds.push_back(child->gameObject_->id());
    for (ObjectId cid : childIds) {
        if (!Object::Resolve(gid)) return;
        auto* child = static_cast<GameObject*>(Object::Resolve(cid));
        if (!child || child->transform_->parent_ != go->transform_) continue;
        // Passes the object's present state, not the one computed at the top, as a callback may
        // have toggled it since.
        RefreshActive(child, go->activeInHierarchy_);
    }
}

void CoreAccess::SetComponentEnabled(Component* c, bool enabled) {
    if (c->enabled_ == enabled) return;
    // The flag is stored even if the object is inactive; Activate reads it when the object is
    // switched on later.
    c->enabled_ = enabled;
    if (!c->gameObject_) return;
    if (enabled) {
        Activate(c);
    } else {
        Deactivate(c);
    }
}

// Admits a behaviour in two stages. One that hasn't started goes to pendingStart only;
// RunPendingStarts calls this again after Start, and it then joins the loops named by its mask.
// That keeps Update from running before Start. The stored indices prevent double entries and let
// UnregisterLive find the slots without a search.
void CoreAccess::RegisterLive(Behaviour* b) {
    auto& st = State();
    if (!b->started_) {
        if (b->startIndex_ < 0) {
            b->startIndex_ = static_cast<int>(st.pendingStart.size());
            st.pendingStart.push_back(b);
        }
        return;
    }
    const std::uint32_t mask = b->EngineLoopMask();
    for (int k = 0; k < 3; ++k) {
        if ((mask & kLoopBits[k]) && b->loopIndex_[k] < 0) {
            b->loopIndex_[k] = static_cast<int>(st.loops[k].size());
            st.loops[k].push_back(b);
        }
    }
}

// Slots are nulled, not erased, so the indices held by other behaviours stay right and a pass in
// progress doesn't skip anyone. CompactLoops removes the holes in the loop lists later.
void CoreAccess::UnregisterLive(Behaviour* b) {
    auto& st = State();
    if (b->startIndex_ >= 0) {
        st.pendingStart[static_cast<std::size_t>(b->startIndex_)] = nullptr;
        b->startIndex_ = -1;
    }
    for (int k = 0; k < 3; ++k) {
        if (b->loopIndex_[k] >= 0) {
            st.loops[k][static_cast<std::size_t>(b->loopIndex_[k])] = nullptr;
            b->loopIndex_[k] = -1;
            st.loopsDirty = true;
        }
    }
}

void CoreAccess::RunPendingStarts() {
    auto& pending = State().pendingStart;
    // Index loop: Starts may add behaviours (they start in this pass) or destroy others (their slot is nulled).
    for (std::size_t i = 0; i < pending.size(); ++i) {
        Behaviour* b = pending[i];
        if (!b) continue;
        // The slot and index are released before Start, so the behaviour no longer counts as
        // queued while its own callback runs.
        pending[i] = nullptr;
        b->startIndex_ = -1;
        if (b->started_ || !b->active_) continue;
        // Set before the call, so a behaviour that disables and enables itself inside Start joins
        // the loops instead of queueing a second Start.
        b->started_ = true;
        const ObjectId id = b->id();
        GuardedCall(b, "Start", [&] { b->Start(); });
        if (Object::Resolve(id) && b->active_) RegisterLive(b);
    }
    pending.clear();
}

void CoreAccess::RunLoop(int which) {
    auto& list = State().loops[which];
    // The size is fixed at the start, so behaviours added during the pass first run in the next
    // one. Each slot is read afresh, so one removed during the pass is seen as null.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (!b) continue;
        // Caught per behaviour, so one that throws doesn't keep the rest of the list from running.
        try {
            switch (which) {
                case 0: b->Update(); break;
                case 1: b->FixedUpdate(); break;
                default: b->LateUpdate(); break;
            }
        } catch (const std::exception& e) {
            LogException(b, which == 0 ? "Update" : which == 1 ? "FixedUpdate" : "LateUpdate", e.what());
        } catch (...) {
            LogException(b, which == 0 ? "Update" : which == 1 ? "FixedUpdate" : "LateUpdate", "unknown exception");
        }
    }
}

// Closes the holes and rewrites the stored indices: [A, null, C] becomes [A, C], and C's index
// goes from 2 to 1. It must not run inside RunLoop, whose position in the list would then be
// wrong.
void CoreAccess::CompactLoops() {
    auto& st = State();
    if (!st.loopsDirty) return;
    for (int k = 0; k < 3; ++k) {
        auto& list = st.loops[k];
        std::size_t out = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            Behaviour* b = list[i];
            if (!b) continue;
            b->loopIndex_[k] = static_cast<int>(out);
            list[out++] = b;
        }
        list.resize(out);
    }
    st.loopsDirty = false;
}

GameObject* CoreAccess::NewGameObject(std::string name, SceneRecord& scene) {
    auto* go = new GameObject(std::move(name));
    ++State().liveObjects;
    AttachRoot(go, scene);
    return go;
}

void CoreAccess::AttachRoot(GameObject* go, SceneRecord& scene, int index) {
    go->sceneHandle_ = scene.handle;
    // A negative index, or one at or past the end, appends.
    if (index < 0 || index >= static_cast<int>(scene.roots.size())) {
        scene.roots.push_back(go);
    } else {
        scene.roots.insert(scene.roots.begin() + index, go);
    }
}

// Finds the list through the object's current sceneHandle_, so it has to run before AttachRoot
// overwrites that handle.
void CoreAccess::DetachRoot(GameObject* go) {
    if (SceneRecord* s = FindScene(go->sceneHandle_)) {
        auto it = std::find(s->roots.begin(), s->roots.end(), go);
        if (it != s->roots.end()) s->roots.erase(it);
    }
}

void CoreAccess::SetSubtreeScene(GameObject* go, int sceneHandle) {
    std::vector<GameObject*> all;
    CollectSubtree(go, all);
    for (GameObject* g : all) g->sceneHandle_ = sceneHandle;
}

void CoreAccess::MoveToScene(GameObject* go, int sceneHandle) {
    SceneRecord* target = FindScene(sceneHandle);
    if (!target) return;
    // Only roots stand in a scene's list. For a child, just the handles of its subtree change, and
    // its active state still comes from its parent.
    const bool root = !go->transform_->parent_;
    if (root && go->sceneHandle_ != sceneHandle) {
        DetachRoot(go);
        AttachRoot(go, *target);
    }
    SetSubtreeScene(go, sceneHandle);
    // The new scene may differ from the old one in being live, so the root's state is worked out
    // again.
    if (root) RefreshActive(go, ParentActive(go));
}

// Takes the tree through OnDisable, OnDestroy and OnEngineDestroy, finishing each phase for the
// whole batch before the next, then unlinks and deletes it. Deletion comes last so that callbacks
// can still reach other objects of the dying tree.
void CoreAccess::DestroyGameObjectNow(GameObject* go) {
    if (go->destroying_) return;
    std::vector<GameObject*> dying;
    std::vector<GameObject*> all;
    // Callbacks may add children to the dying tree; repeat until the tree holds nothing new.
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<GameObject*> tree;
        CollectSubtree(go, tree);
        std::vector<GameObject*> fresh;
        for (GameObject* g : tree) {
            if (!g->destroying_) fresh.push_back(g);
        }
        if (fresh.empty()) {
            all = std::move(tree);
            break;
        }
        // The whole batch is marked before any callback runs. Destroy calls on its objects or
        // their components then return early, and RefreshActive can't switch them on again.
        for (GameObject* g : fresh) {
            g->destroying_ = true;
            g->destroyPending_ = true;
        }
        // OnDisable (parent first), routines stop.
        for (GameObject* g : fresh) {
            if (g->activeInHierarchy_) {
                // Cleared before the components are deactivated, so an Activate from inside
                // OnDisable does nothing.
                g->activeInHierarchy_ = false;
                for (std::size_t i = 0; i < g->components_.size(); ++i) {
                    Component* c = g->components_[i];
                    Deactivate(c);
                }
            }
        }
        for (GameObject* g : fresh) {
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i];
                c->destroying_ = true;
                c->destroyPending_ = true;
                if (c->isBehaviour_) {
                    auto* b = static_cast<Behaviour*>(c);
                    StopRoutinesOf(b);
                    // A behaviour that was never awoken gets no OnDestroy.
                    if (c->awoken_) GuardedCall(c, "OnDestroy", [&] { b->OnDestroy(); });
                }
            }
        }
        for (GameObject* g : fresh) {
            for (std::size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i];
                GuardedCall(c, "OnEngineDestroy", [&] { c->OnEngineDestroy(); });
                if (c->isBehaviour_) {
                    // Stopped a second time because OnDestroy or OnEngineDestroy may have started
                    // new routines.
                    StopRoutinesOf(static_cast<Behaviour*>(c));
                    CancelInvokesOf(static_cast<Behaviour*>(c));
                }
            }
        }
        dying.insert(dying.end(), fresh.begin(), fresh.end());
        all = std::move(tree);
    }
    // Unlink the tree.
    if (Transform* p = go->transform_->parent_) {
        auto& siblings = p->children_;
        auto it = std::find(siblings.begin(), siblings.end(), go->transform_);
        if (it != siblings.end()) siblings.erase(it);
        go->transform_->parent_ = nullptr;
        NoteStructureChange(p);
        if (p->gameObject_ && !p->gameObject_->destroying_) {
            for (Component* c : std::vector<Component*>(p->gameObject_->components_)) {
                if (c->isBehaviour_ && c->active_) {
                    GuardedCall(c, "OnTransformChildrenChanged",
                                [&] { static_cast<Behaviour*>(c)->OnTransformChildrenChanged(); });
                }
            }
        }
    } else {
        DetachRoot(go);
    }
    // Children before parents.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* g = *it;
        g->transform_->children_.clear();
        delete g;
        --State().liveObjects;
    }
}

void CoreAccess::DestroyComponentNow(Component* c) {
    if (c->destroying_) return;
    // An object's transform_ is used throughout without a null check, so it has to live as long as
    // the object.
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Can't destroy the Transform of '{}'; destroy the object instead", c->name());
        return;
    }
    GameObject* go = c->gameObject_;
    if (go && go->destroying_) return;  // goes with its object
    c->destroying_ = true;
    c->destroyPending_ = true;
    const ObjectId cid = c->id();
    Deactivate(c);
    if (c->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(c);
        StopRoutinesOf(b);
        if (c->awoken_) GuardedCall(c, "OnDestroy", [&] { b->OnDestroy(); });
    }
    // The callbacks above may have ended the component; c must not be touched unless its id still
    // resolves.
    if (!Object::Resolve(cid)) return;
    GuardedCall(c, "OnEngineDestroy", [&] { c->OnEngineDestroy(); });
    if (c->isBehaviour_) {
        StopRoutinesOf(static_cast<Behaviour*>(c));
        CancelInvokesOf(static_cast<Behaviour*>(c));
    }
    if (go) {
        auto& comps = go->components_;
        auto it = std::find(comps.begin(), comps.end(), c);
        if (it != comps.end()) comps.erase(it);
        go->ClearCache();
        NoteStructureChange(go->transform_);
    }
    delete c;
}

void CoreAccess::DestroyObjectNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponentNow(c);
    } else {
        // Objects owned elsewhere (data assets): only their identity ends.
        obj->destroyPending_ = true;
        obj->Unregister();
    }
}

void CoreAccess::ProcessDestroys() {
    auto& st = State();
    if (!st.delayedDestroys.empty()) {
        const std::int64_t now = st.time.time;
        std::vector<DelayedDestroy> keep;
        for (const DelayedDestroy& d : st.delayedDestroys) {
            // Due times are inclusive: a target due at 100 is queued when the time is 100. Due
            // targets line up behind those already in destroyQueue.
            if (d.due <= now) {
                st.destroyQueue.push_back(d.target);
            } else {
                keep.push_back(d);
            }
        }
        st.delayedDestroys.swap(keep);
    }
    // Each pass takes the whole queue, so destroys requested by callbacks land in an empty one and
    // are handled in the next pass. After 16 passes the remainder waits for the next call, which
    // bounds callbacks that keep queueing more. An id that no longer resolves is skipped.
    for (int pass = 0; pass < 16 && !st.destroyQueue.empty(); ++pass) {
        std::vector<ObjectId> batch;
        batch.swap(st.destroyQueue);
        for (ObjectId id : batch) {
            if (Object* o = Object::Resolve(id)) DestroyObjectNow(o);
        }
    }
}

}  // namespace Engine::Detail
