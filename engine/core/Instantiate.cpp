// Instantiate: deep copy of an object tree with its internal Refs remapped.
#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Engine::Detail {
namespace {

// What one Instantiate call gathers while CopyTree recurses: the original-to-copy map, the
// component pairs the later hooks run over, and the new objects, each parent listed before its
// children.
struct CopyJob {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> components;
    std::vector<GameObject*> objects;
};

}  // namespace

// Builds the copy of src (unattached, inactive) and records every original → copy pair.
static GameObject* CopyTree(const GameObject* src, CopyJob& job) {
    auto* go = CoreAccess::NewDetachedGameObject(src->name());
    job.objects.push_back(go);
    go->SetTag(src->tag());
    go->SetLayer(src->layer());
    go->SetIsStatic(src->isStatic());
    go->SetActive(src->activeSelf());  // not in a scene yet: nothing wakes here
    job.map.Add(src, go);

    const std::vector<Component*>& srcComps = src->components();
    Transform* srcT = src->transform();
    Transform* t = go->transform();
    t->SetLocalScale(srcT->localScale());
    t->SetLocalPositionAndRotation(srcT->localPosition(), srcT->localRotation());
    job.map.Add(srcT, t);

    auto& comps = CoreAccess::components(go);
    // Starts at 1 because slot 0 is the Transform, which the new object already has and whose pose
    // was copied above.
    for (std::size_t i = 1; i < srcComps.size(); ++i) {
        const Component* original = srcComps[i];
        std::unique_ptr<Component> copy = original->EngineClone();
        const Component* made = copy.get();
        // If Derived inherits EngineClone from Base without its own, the clone is only a Base.
        // Comparing the dynamic types catches that as well as a null result.
        if (!made || typeid(*made) != typeid(*original)) {
            throw Error(fmt::format("{} on '{}' cannot be copied: its class does not declare ENGINE_COMPONENT",
                                    Demangle(typeid(*original).name()), src->name()));
        }
        // Released only after the check, so the unique_ptr still frees the clone when the throw
        // above is taken.
        Component* c = copy.release();
        CoreAccess::owner(c) = go;
        comps.push_back(c);
        job.map.Add(original, c);
        job.components.emplace_back(original, c);
    }
    for (Transform* srcChild : srcT->children()) {
        // The child is linked only after its whole subtree is built. If that fails, it is still
        // listed in job.objects, which is what the cleanup works from.
        GameObject* child = CopyTree(srcChild->gameObject(), job);
        CoreAccess::parent(child->transform()) = t;
        CoreAccess::children(t).push_back(child->transform());
    }
    return go;
}

Object* CoreAccess::Instantiate(const Object* original, const InstantiateArgs& args) {
    const GameObject* srcRoot = dynamic_cast<const GameObject*>(original);
    if (!srcRoot) {
        if (auto* c = dynamic_cast<const Component*>(original)) srcRoot = c->gameObject();
    }
    if (!srcRoot) Detail::ThrowNullReference("Instantiate needs a scene object or a component on one");

    CopyJob job;
    job.map.Reserve(64);
    RefRecorder recorder;
    recorder.refs.reserve(64);
    // The recorder in force is saved and put back on both the normal and the failing path, so a
    // copy made inside another copy does not disturb the outer one's list.
    RefRecorder* previous = g_refRecorder;
    g_refRecorder = &recorder;
    GameObject* copy = nullptr;
    try {
        copy = CopyTree(srcRoot, job);
    } catch (...) {
        g_refRecorder = previous;
        // Reverse order deletes descendants before their ancestors. Clearing each child list first
        // means that no object is deleted while it still points to children already gone.
        for (auto it = job.objects.rbegin(); it != job.objects.rend(); ++it) {
            CoreAccess::children((*it)->transform()).clear();
            delete *it;
        }
        throw;
    }
    g_refRecorder = previous;

    // Refs into the original tree now point into the copy.
    for (RefBase* ref : recorder.refs) {
        Object* target = Object::Resolve(ref->id_);
        if (!target) continue;
        // A Ref to an object outside the copied tree is not in the map and keeps its id, so the
        // copy and the original then refer to the same object.
        if (Object* mapped = job.map.Find(target)) ref->id_ = mapped->id();
    }
    State().liveObjects += static_cast<int>(job.objects.size());
    copy->SetName(srcRoot->name() + "(Clone)");

    // Every copy gets OnEngineAttached before the first gets OnEngineCopied. Both hooks run before
    // the tree has a scene or a parent and before RefreshActive.
    for (auto& pair : job.components) {
        Component* c = pair.second;
        GuardedCall(c, "OnEngineAttached", [c] { CallAttached(c); });
    }
    for (auto& pair : job.components) {
        Component* c = pair.second;
        const Component* orig = pair.first;
        GuardedCall(c, "OnEngineCopied", [&] { CallCopied(c, *orig, job.map); });
    }

    Transform* t = copy->transform();
    Transform* srcT = srcRoot->transform();
    if (args.parent) {
        SceneRecord* scene = FindScene(sceneOf(args.parent->gameObject()));
        copy->sceneHandle_ = scene ? scene->handle : TargetScene().handle;
        CoreAccess::parent(t) = args.parent;
        CoreAccess::children(args.parent).push_back(t);
        CoreAccess::NoteStructureChange(args.parent);
        SetSubtreeScene(copy, copy->sceneHandle_);
        // A given pose wins over worldSpace. With neither, the copied local pose now counts from
        // the new parent: local position (1,0,0) under an unrotated, unscaled parent at (5,0,0)
        // ends up at (6,0,0) in the world.
        if (args.hasPose) {
            t->SetPositionAndRotation(args.position, args.rotation);
        } else if (args.worldSpace) {
            t->SetPositionAndRotation(srcT->position(), srcT->rotation());
        } else {
            // No pose setter runs on this path, so the change of parent has to be marked by hand.
            MarkDirty(t);
        }
    } else {
        SceneRecord& scene = TargetScene();
        AttachRoot(copy, scene);
        SetSubtreeScene(copy, scene.handle);
        if (args.hasPose) {
            t->SetPositionAndRotation(args.position, args.rotation);
        } else {
            t->SetPositionAndRotation(srcT->position(), srcT->rotation());
        }
    }
    // Answers the counterpart of what was passed in: a component gives the copied component, not
    // its object.
    Object* result = job.map.Find(original);
    // Activation can run component code that destroys the copy, so the id is taken first and
    // resolved afterwards, which then gives null instead of a dangling pointer.
    const ObjectId resultId = result->id();
    RefreshActive(copy, ParentActive(copy));
    return Object::Resolve(resultId);
}

}  // namespace Engine::Detail
