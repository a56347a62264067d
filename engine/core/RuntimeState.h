#pragma once
// Internal to engine/core: the runtime's state and the core's access to private object state.
// Not for use outside engine/core's .cpp files.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine {

struct AsyncOperation::State {
    enum class Kind { Load, Unload };
    Kind kind = Kind::Load;
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    int framesNeeded = 0;
    int framesDone = 0;
    float progress = 0.0f;
    bool allowActivation = true;
    bool done = false;
    int priority = 0;
    int sceneHandle = 0;  // the scene unloaded, or loaded once done
    Event<AsyncOperation> completed;
    // Scenes registered in steps: the steps of this load, how many are done, the scene they build into.
    bool stepped = false;
    std::vector<SceneLoadStep> steps;
    std::size_t stepsDone = 0;
    int buildingHandle = 0;
};

namespace Detail {

struct SceneRecord {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    bool live = true;        // objects in it can be active
    bool persistent = false; // the DontDestroyOnLoad pseudo-scene
    bool holder = false;     // the hidden template holder
    bool building = false;   // its builder is running: objects wake when it returns
    std::vector<GameObject*> roots;
};

struct RoutineTask {
    std::uint64_t id = 0;
    Behaviour* host = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> leaf;
    WaitKind kind = WaitKind::None;
    std::int64_t target = 0;
    std::int64_t eligible = 0;
    std::function<bool()> predicate;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool failed = false;
    bool removed = false;
};

struct InvokeEntry {
    std::uint64_t id = 0;
    ObjectId target;
    std::string method;
    std::int64_t due = 0;
    std::int64_t period = 0;  // 0: once
    int eligibleFrame = 0;
    bool cancelled = false;
};

struct DelayedDestroy {
    ObjectId target;
    std::int64_t due = 0;
};

struct TimeState {
    std::int64_t time = 0;
    std::int64_t unscaled = 0;
    std::int64_t delta = 0;
    std::int64_t unscaledDelta = 0;
    std::int64_t fixedTime = 0;
    std::int64_t fixedUnscaledTime = 0;
    std::int64_t fixedDelta = 20'000'000;
    std::int64_t maxDelta = 333'333'300;
    std::int64_t accumulator = 0;
    std::int64_t levelLoad = 0;
    std::int64_t fixedSteps = 0;
    float timeScale = 1.0f;
    float smoothDelta = 0.0f;
    int frameCount = 0;
    bool inFixed = false;
    double realStart = 0.0;
    double lastFrameClock = -1.0;
};

struct SystemEntry {
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
    int sequence = 0;
};

struct RuntimeState {
    // Scenes, by handle (handle = index + 1); unloaded records stay so Scene values keep their names.
    std::vector<std::unique_ptr<SceneRecord>> scenes;
    int activeScene = 0;
    int persistentScene = 0;
    int holderScene = 0;
    std::vector<int> buildStack;

    // Live behaviours per loop call, in the order they went live; holes are null until compaction.
    std::vector<Behaviour*> loops[3];
    std::vector<Behaviour*> pendingStart;
    bool loopsDirty = false;

    std::vector<ObjectId> destroyQueue;
    std::vector<DelayedDestroy> delayedDestroys;

    std::vector<SystemEntry> systems;  // sorted by (order, sequence)
    int systemSequence = 0;

    TimeState time;
    LoopPhase phase = LoopPhase::Idle;

    std::vector<std::unique_ptr<RoutineTask>> routines;
    std::unordered_map<std::uint64_t, RoutineTask*> routinesById;
    std::uint64_t nextRoutineId = 1;

    std::vector<InvokeEntry> invokes;
    std::uint64_t nextInvokeId = 1;

    std::vector<std::shared_ptr<AsyncOperation::State>> sceneOps;

    int liveObjects = 0;
    bool resetting = false;
};

RuntimeState& State();
SceneRecord* FindScene(int handle);
SceneRecord& EnsureActiveScene();
SceneRecord& CreateSceneRecord(std::string name, int buildIndex);
std::vector<GameObject*> LoadedRoots();
// The scene new objects go to: the one being built, else the active one.
SceneRecord& TargetScene();

// Routine and delayed-call processing (Routine.cpp).
void RunPhysicsStepRoutines();
void RunFrameRoutines();
void RunEndOfFrameRoutines();
void RunInvokes();
void StopRoutinesOf(Behaviour* host);
void CancelInvokesOf(const Behaviour* host);
void ClearRoutines();
void CompactRoutines();

// Scene switches (SceneManager.cpp).
void ProcessSceneOps();
void ClearSceneState();
void UnloadSceneNow(SceneRecord& scene);

// Systems (Runtime.cpp).
template <typename F>
void ForEachSystem(F&& f) {
    std::vector<EngineSystem*> snapshot;
    snapshot.reserve(State().systems.size());
    for (auto& e : State().systems) snapshot.push_back(e.system.get());
    for (EngineSystem* s : snapshot) f(*s);
}
void ResetTemplates();
void ResetDataAssets();
void ResetApplicationState();

// Behaviour dispatch over every live behaviour of the loaded scenes.
void ForEachLiveBehaviour(const std::function<void(Behaviour&)>& f);

struct CoreAccess {
    // Lifecycle.
    static void Activate(Component* c);
    static void Deactivate(Component* c);
    static void RefreshActive(GameObject* go, bool parentActive);
    static bool ParentActive(const GameObject* go);
    static void SetComponentEnabled(Component* c, bool enabled);
    static void RegisterLive(Behaviour* b);
    static void UnregisterLive(Behaviour* b);
    static void RunPendingStarts();
    static void RunLoop(int which);
    static void CompactLoops();

    // Objects.
    static GameObject* NewGameObject(std::string name, SceneRecord& scene);
    // Not in any scene yet (Instantiate attaches it when the copy is complete).
    static GameObject* NewDetachedGameObject(std::string name) { return new GameObject(std::move(name)); }
    static void AttachRoot(GameObject* go, SceneRecord& scene, int index = -1);
    static void DetachRoot(GameObject* go);
    static void DestroyGameObjectNow(GameObject* go);
    static void DestroyComponentNow(Component* c);
    static void DestroyObjectNow(Object* obj);
    static void ProcessDestroys();
    // Moves a root (with its tree) to another scene and refreshes its activation; for a child only the
    // recorded scene of its tree changes.
    static void MoveToScene(GameObject* go, int sceneHandle);
    static void SetSubtreeScene(GameObject* go, int sceneHandle);
    static int sceneOf(const GameObject* go) { return go->sceneHandle_; }
    static bool& destroyPending(Object* o) { return o->destroyPending_; }

    // Cloning.
    static Object* Instantiate(const Object* original, const InstantiateArgs& args);

    // Engine hooks.
    static void CallAttached(Component* c) { c->OnEngineAttached(); }
    static void CallCopied(Component* c, const Component& original, const CloneMap& map) {
        c->OnEngineCopied(original, map);
    }
    static void CallParentChanged(Component* c) { c->OnEngineParentChanged(); }

    // Field access.
    static std::vector<Component*>& components(GameObject* go) { return go->components_; }
    static bool& activeInHierarchy(GameObject* go) { return go->activeInHierarchy_; }
    static int& routineCount(Behaviour* b) { return b->routineCount_; }
    static Transform*& parent(Transform* t) { return t->parent_; }
    static std::vector<Transform*>& children(Transform* t) { return t->children_; }
    static void MarkDirty(Transform* t) { t->MarkDirty(); }
    static void NoteStructureChange(Transform* t) { t->NoteStructureChange(); }
    static GameObject*& owner(Component* c) { return c->gameObject_; }
    static void SetParentNoNotify(Transform* t, Transform* parent) { t->SetParentInternal(parent, false, false); }
};

}  // namespace Detail
}  // namespace Engine
