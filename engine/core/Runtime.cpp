/*
 * Holds the process-wide runtime state and the operations that build, look up and reset it.
 * State() creates the single RuntimeState on first use, together with its three starting scenes,
 * and the other functions work on that object. Scenes are addressed by handle, systems by exact
 * type. Runtime::Reset tears everything down in a fixed order and rebuilds the starting scenes,
 * while standing-system factories outlive it and are run again when EnsureStandingSystems is next
 * called.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/WallClock.h"

#include <algorithm>

namespace Engine {
namespace Detail {
namespace {

SceneRecord& NewScene(RuntimeState& st, std::string name, int buildIndex) {
    auto rec = std::make_unique<SceneRecord>();
    // Handles are index + 1, so 0 can mean no scene. The returned reference outlasts later
    // additions, because the vector holds pointers to the records.
    rec->handle = static_cast<int>(st.scenes.size()) + 1;
    rec->name = std::move(name);
    rec->buildIndex = buildIndex;
    st.scenes.push_back(std::move(rec));
    return *st.scenes.back();
}

// Takes the state as a parameter because State() is still initialising when it first calls this;
// going through State() here would re-enter that initialisation. On an empty list the three scenes
// get handles 1, 2 and 3.
void InitScenes(RuntimeState& st) {
    SceneRecord& holder = NewScene(st, "Templates", -1);
    holder.holder = true;
    holder.live = false;
    st.holderScene = holder.handle;
    SceneRecord& persistent = NewScene(st, "DontDestroyOnLoad", -1);
    persistent.persistent = true;
    st.persistentScene = persistent.handle;
    st.activeScene = NewScene(st, "Untitled", -1).handle;
}

}  // namespace

RuntimeState& State() {
    static RuntimeState state;
    // A static initialiser, so the scenes are made once, on the first call.
    static const bool initialised = (InitScenes(state), true);
    (void)initialised;
    return state;
}

SceneRecord* FindScene(int handle) {
    auto& scenes = State().scenes;
    // Handle 3 maps to index 2. Records of unloaded scenes are returned too, so callers that need
    // a loaded one must check loaded.
    if (handle <= 0 || handle > static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(handle - 1)].get();
}

SceneRecord& CreateSceneRecord(std::string name, int buildIndex) { return NewScene(State(), std::move(name), buildIndex); }

SceneRecord& EnsureActiveScene() {
    auto& st = State();
    SceneRecord* active = FindScene(st.activeScene);
    if (active && active->loaded) return *active;
    SceneRecord& fresh = NewScene(st, "Untitled", -1);
    st.activeScene = fresh.handle;
    return fresh;
}

SceneRecord& TargetScene() {
    auto& st = State();
    if (!st.buildStack.empty()) {
        // The last entry is the innermost build, so nested builds place objects in their own
        // scene.
        if (SceneRecord* s = FindScene(st.buildStack.back())) return *s;
    }
    return EnsureActiveScene();
}

std::vector<GameObject*> LoadedRoots() {
    std::vector<GameObject*> out;
    auto& st = State();
    for (auto& s : st.scenes) {
        if (!s->loaded || s->holder || s->persistent) continue;
        out.insert(out.end(), s->roots.begin(), s->roots.end());
    }
    // Persistent roots come last, after those of the ordinary scenes in handle order.
    if (SceneRecord* p = FindScene(st.persistentScene)) out.insert(out.end(), p->roots.begin(), p->roots.end());
    return out;
}

namespace {
void CollectLive(GameObject* go, std::vector<ObjectId>& out) {
    // An inactive object ends the descent, as nothing below it can be active. Otherwise an
    // object's own behaviours come before those of its children.
    if (!go->activeInHierarchy()) return;
    for (Component* c : go->components()) {
        if (auto* b = c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr; b && b->isActiveAndEnabled()) out.push_back(b->id());
    }
    for (Transform* t : go->transform()->children()) CollectLive(t->gameObject(), out);
}
}  // namespace

void ForEachLiveBehaviour(const std::function<void(Behaviour&)>& f) {
    // Ids are collected first because f may destroy or create objects. Behaviours gone by their
    // turn are skipped, and ones created meanwhile are not visited.
    std::vector<ObjectId> ids;
    for (GameObject* root : LoadedRoots()) CollectLive(root, ids);
    for (ObjectId id : ids) {
        if (auto* b = static_cast<Behaviour*>(Object::Resolve(id))) f(*b);
    }
}

}  // namespace Detail

using Detail::State;

namespace {
struct StandingSystems {
    std::vector<void (*)()> factories;
    bool made = false;
};
StandingSystems& Standing() {
    static StandingSystems standing;
    return standing;
}
}  // namespace

void Runtime::AddStandingSystem(void (*create)()) {
    if (create) Standing().factories.push_back(create);
}

void Runtime::EnsureStandingSystems() {
    auto& standing = Standing();
    if (standing.made) return;
    // Set before the factories run, so a nested call returns at once instead of making the systems
    // twice.
    standing.made = true;
    for (auto* create : standing.factories) GuardedCall(nullptr, "standing system", [create] { create(); });
}

Event<>& Runtime::resetting() {
    static Event<> e;
    return e;
}

void Runtime::Reset() {
    auto& st = State();
    // Objects and systems are destroyed below, which would leave a frame still walking them with
    // dangling pointers.
    if (st.phase != LoopPhase::Idle) throw Error("Runtime::Reset called from inside a frame");
    st.resetting = true;
    GuardedCall(nullptr, "Runtime::resetting", [] { resetting().Invoke(); });

    // Every object of every scene (the holder and the persistent one included); callbacks may make more.
    for (int pass = 0; pass < 8; ++pass) {
        bool any = false;
        // Walked by index, and with a copy of the roots, because callbacks may add scenes and
        // destruction may change the root list.
        for (std::size_t i = 0; i < st.scenes.size(); ++i) {
            Detail::SceneRecord* s = st.scenes[i].get();
            const std::vector<GameObject*> roots = s->roots;
            for (GameObject* root : roots) {
                if (Object::Resolve(root->id())) {
                    Detail::CoreAccess::DestroyGameObjectNow(root);
                    any = true;
                }
            }
        }
        if (!any) break;
    }
    Detail::ResetDataAssets();
    Detail::ClearRoutines();
    st.invokes.clear();
    st.destroyQueue.clear();
    st.delayedDestroys.clear();
    st.sceneOps.clear();

    // Moved out first, so FindSystem no longer finds these systems while they shut down. All of
    // them are reset before the first is destroyed, and destruction runs in reverse of their
    // order.
    std::vector<Detail::SystemEntry> systems = std::move(st.systems);
    st.systems.clear();
    for (auto& e : systems) GuardedCall(nullptr, "EngineSystem::Reset", [&] { e.system->Reset(); });
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) it->system.reset();

    Detail::ClearSceneState();
    Detail::ResetTemplates();
    st.scenes.clear();
    st.buildStack.clear();
    for (auto& l : st.loops) l.clear();
    st.pendingStart.clear();
    st.loopsDirty = false;
    st.time = Detail::TimeState{};
    st.time.realStart = Time::clock().Now();
    Detail::ResetApplicationState();
    WallClock::Reset();
    // Needs the empty scene list from above, so that the starting scenes get handles 1 to 3 again.
    Detail::InitScenes(st);
    Standing().made = false;
    st.resetting = false;
}

EngineSystem* Runtime::FindSystem(std::type_index type) {
    for (auto& e : State().systems) {
        // Matches the exact type: asking for a base class does not find a derived system, which
        // keeps the static_cast in the templates valid.
        if (e.type == type) return e.system.get();
    }
    return nullptr;
}

EngineSystem& Runtime::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    auto& st = State();
    // If the type is already present, the existing system is returned and the one passed in is
    // destroyed.
    if (EngineSystem* existing = FindSystem(type)) return *existing;
    EngineSystem* raw = system.get();
    st.systems.push_back(Detail::SystemEntry{type, std::move(system), st.systemSequence++});
    // Equal orders keep the order of addition: systems added with orders 10, 0, 10 run as second,
    // first, third. Sorting moves only the entries, so raw stays valid.
    std::stable_sort(st.systems.begin(), st.systems.end(), [](const auto& a, const auto& b) {
        const int oa = a.system->order(), ob = b.system->order();
        return oa != ob ? oa < ob : a.sequence < b.sequence;
    });
    return *raw;
}

std::vector<EngineSystem*> Runtime::systems() {
    std::vector<EngineSystem*> out;
    for (auto& e : State().systems) out.push_back(e.system.get());
    return out;
}

int Runtime::liveObjectCount() { return State().liveObjects; }

}  // namespace Engine
