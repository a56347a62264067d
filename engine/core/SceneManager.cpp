/*
 * Keeps the table of registered scenes and turns requests to load or unload them into operations
 * on a queue shared through State(). ProcessSceneOps works through that queue: a plain load counts
 * frames and then runs its builder in Activate, while a stepped load fills a sleeping record bit
 * by bit before Activate wakes it. LoadSceneImmediate skips the queue and calls Activate directly.
 * The build stack tells which scene is being built or woken, so its pushes and pops must stay
 * paired. Records are looked up again by handle after user code has run, because callbacks can
 * change the scene list.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Engine {

using Detail::CoreAccess;
using Detail::SceneRecord;
using Detail::State;

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {

// One registered scene. Whether steps is set decides how it loads, so Register writes both
// functions together and at most one is meant to be non-empty.
struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
    SceneManager::StepsFactory steps;  // set for scenes registered in steps (then builder is empty)
    int buildIndex = 0;
};

struct Registry {
    std::vector<SceneEntry> scenes;
    // Frame ends a queued asynchronous load waits. QueueLoad copies the value into the operation,
    // so a later change leaves queued loads alone.
    int asyncFrames = 2;
};

// A function-local static is constructed at first use, so registration also works from the
// initializers of other globals.
Registry& Reg() {
    static Registry r;
    return r;
}

const SceneEntry* FindEntry(std::string_view name) {
    for (const SceneEntry& e : Reg().scenes) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

const SceneEntry& RequireEntry(std::string_view name) {
    const SceneEntry* e = FindEntry(name);
    if (!e) throw Error(fmt::format("Scene '{}' is not registered (unknown scene name)", name));
    return *e;
}

// If several entries share a build index, the one registered first wins.
const SceneEntry& RequireEntry(int buildIndex) {
    for (const SceneEntry& e : Reg().scenes) {
        if (e.buildIndex == buildIndex) return e;
    }
    throw Error(fmt::format("no scene has build index {}", buildIndex));
}

// Leaves out the holder and persistent records, which therefore survive a single load and stay out
// of counts and lookups by name or index.
bool IsRegular(const SceneRecord& s) { return !s.holder && !s.persistent; }

SceneRecord* FindLoadedByName(std::string_view name) {
    for (auto& s : State().scenes) {
        if (s->loaded && IsRegular(*s) && s->name == name) return s.get();
    }
    return nullptr;
}

int LoadedRegularCount() {
    int n = 0;
    for (auto& s : State().scenes) {
        if (s->loaded && IsRegular(*s)) ++n;
    }
    return n;
}

// Wakes a built scene's objects (root order, parent first), so Awake and OnEnable see the fields its builder
// or steps set, as they would for a scene loaded from data. Objects made by those calls belong to it too.
void WakeScene(int handle) {
    auto& st = State();
    // The scene is on the build stack while its objects wake, so GetBuildingScene names it during
    // those calls as well.
    st.buildStack.push_back(handle);
    if (SceneRecord* s = Detail::FindScene(handle)) {
        s->building = false;
        // Ids are collected first because wake calls can add or destroy roots. Walking s->roots
        // directly could break the iteration, and a root destroyed by an earlier one simply fails
        // to resolve and is skipped.
        std::vector<ObjectId> roots;
        for (GameObject* go : s->roots) roots.push_back(go->id());
        for (ObjectId id : roots) {
            if (auto* go = static_cast<GameObject*>(Object::Resolve(id))) {
                CoreAccess::RefreshActive(go, CoreAccess::ParentActive(go));
            }
        }
    }
    st.buildStack.pop_back();
}

// Runs the builder with the scene asleep, then wakes it.
void RunBuilder(SceneRecord& scene, const SceneManager::Builder& builder) {
    auto& st = State();
    const int handle = scene.handle;
    st.buildStack.push_back(handle);
    scene.building = true;
    // A builder that throws is contained here, so the stack is still popped and whatever it had
    // built is woken.
    GuardedCall(nullptr, "the builder of scene '" + scene.name + "'", [&] {
        // An empty builder is accepted and yields a scene without objects.
        if (builder) builder();
    });
    st.buildStack.pop_back();
    WakeScene(handle);
}

// The record a scene registered in steps is built into: asleep, and not loaded until it is activated.
int BeginSteppedBuild(const SceneEntry& entry) {
    SceneRecord& rec = Detail::CreateSceneRecord(entry.name, entry.buildIndex);
    // With loaded false, the record is skipped by the count, the lookups and the unload loop of
    // Activate, so a half-built scene can wait across many frames.
    rec.loaded = false;
    rec.building = true;
    return rec.handle;
}

// One call of a step inside its scene; true when the step is done (one that throws is logged and done).
bool RunStep(int handle, const SceneLoadStep& step) {
    SceneRecord* scene = Detail::FindScene(handle);
    // A missing record counts as done; false would make RunAllSteps ask again forever.
    if (!scene) return true;
    auto& st = State();
    st.buildStack.push_back(handle);
    // Starts as true so that a step that throws, or has no function, is passed over instead of
    // being repeated.
    bool done = true;
    GuardedCall(nullptr, "load step '" + step.name + "' of scene '" + scene->name + "'", [&] {
        if (step.run) done = step.run();
    });
    st.buildStack.pop_back();
    return done;
}

// Every step at once, for synchronous loads: a step that waits is asked again until it is done.
void RunAllSteps(int handle, const std::vector<SceneLoadStep>& steps) {
    // Blocks the calling thread, pausing 1 ms after each false answer. Each step must therefore
    // finish without needing a later frame.
    for (const SceneLoadStep& step : steps) {
        while (!RunStep(handle, step)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Makes a scene the loaded one and raises the events: unloads the others of a single load, then either builds
// a new record with the entry's builder or wakes the record its steps built (builtHandle).
Scene Activate(const std::string& name, LoadSceneMode mode, int builtHandle = 0) {
    auto& st = State();
    const SceneEntry* entry = FindEntry(name);
    // A scene already built from steps can be activated without its entry, since only the builder
    // path below reads it.
    if (!entry && !builtHandle) throw Error(fmt::format("Scene '{}' is not registered (unknown scene name)", name));
    // Taken before the unloading, which moves activeScene on to another scene or to 0.
    const Scene previous(st.activeScene);
    if (mode == LoadSceneMode::Single) {
        // Goes by index and reads the size each time because sceneUnloaded handlers may append
        // records, which would invalidate iterators. A loaded scene added that way is reached and
        // unloaded too.
        for (std::size_t i = 0; i < st.scenes.size(); ++i) {
            SceneRecord* s = st.scenes[i].get();
            if (s->loaded && IsRegular(*s)) Detail::UnloadSceneNow(*s);
        }
    }
    int handle = builtHandle;
    SceneManager::Builder builder;
    if (!handle) {
        // Copied so that a builder that registers scenes cannot destroy the function being run by
        // replacing its entry or growing the table.
        builder = entry->builder;
        handle = Detail::CreateSceneRecord(name, entry->buildIndex).handle;
    } else if (SceneRecord* built = Detail::FindScene(handle)) {
        // Must come after the unload loop: marked as loaded any earlier, the new scene would be
        // destroyed by its own single load.
        built->loaded = true;
    }
    // Done before building or waking, so code run by the new scene already finds it active. An
    // additive load leaves the active scene as it was.
    if (mode == LoadSceneMode::Single) {
        st.activeScene = handle;
        st.time.levelLoad = st.time.time;
    }
    if (builtHandle) {
        // The steps have already made the objects, so only waking remains.
        WakeScene(handle);
    } else if (SceneRecord* rec = Detail::FindScene(handle)) {
        RunBuilder(*rec, builder);
    }
    const Scene scene(handle);
    // Raised before sceneLoaded. The previous scene is unloaded by now, but its record can still
    // give its name.
    if (mode == LoadSceneMode::Single) {
        GuardedCall(nullptr, "activeSceneChanged", [&] { SceneManager::activeSceneChanged.Invoke(previous, scene); });
    }
    Log::Debug("Scene \"{}\" loaded{}", name, mode == LoadSceneMode::Additive ? " (additive)" : "");
    GuardedCall(nullptr, "sceneLoaded", [&] { SceneManager::sceneLoaded.Invoke(scene, mode); });
    return scene;
}

// Sets the result before raising the event, so handlers see a finished operation. Failed loads end
// here too: isDone means finished, not succeeded.
void Complete(const std::shared_ptr<AsyncOperation::State>& op) {
    op->progress = 1.0f;
    op->done = true;
    GuardedCall(nullptr, "AsyncOperation.completed", [&] { op->completed.Invoke(AsyncOperation(op)); });
}

// A frames value of 0 marks a synchronous load. A plain load stores just the name and finds its
// builder at activation, so a builder registered in the meantime is the one used.
AsyncOperation QueueLoad(const SceneEntry& entry, LoadSceneMode mode, int frames) {
    auto op = std::make_shared<AsyncOperation::State>();
    op->kind = AsyncOperation::State::Kind::Load;
    op->sceneName = entry.name;
    op->mode = mode;
    op->framesNeeded = frames;
    if (entry.steps) {
        op->stepped = true;
        // The factory runs now, in the caller, not at the frame end. If it throws, nothing has
        // been queued.
        op->steps = entry.steps();
    }
    State().sceneOps.push_back(op);
    return AsyncOperation(op);
}

// A load of a scene registered in steps, at one frame end: a synchronous load runs every step and activates;
// an asynchronous one runs one step, or, once all are done and activation is allowed, activates.
void ProcessSteppedLoad(const std::shared_ptr<AsyncOperation::State>& op) {
    try {
        const std::size_t total = op->steps.size();
        // Worked out before this call builds anything. With 3 steps that each finish at once,
        // progress goes 0.3, 0.6, 0.9 over three calls, and the fourth activates.
        const bool allDoneBefore = op->buildingHandle != 0 && op->stepsDone >= total;
        if (!op->buildingHandle) {
            const SceneEntry* entry = FindEntry(op->sceneName);
            if (!entry) throw Error(fmt::format("Scene '{}' is not registered (unknown scene name)", op->sceneName));
            op->buildingHandle = BeginSteppedBuild(*entry);
        }
        // Also taken by an asynchronous load when asyncLoadFrames() is 0. For stepped loads the
        // frame count matters only as zero or not zero.
        if (op->framesNeeded == 0) {
            if (op->stepsDone < total) RunAllSteps(op->buildingHandle, op->steps);
            op->stepsDone = total;
        } else if (!allDoneBefore) {
            // The activation gets a frame of its own after the last step.
            if (op->stepsDone < total && RunStep(op->buildingHandle, op->steps[op->stepsDone])) ++op->stepsDone;
            // A waiting step leaves stepsDone, and so progress, unchanged. The max avoids dividing
            // by zero for an empty step list, which spends its first call creating the record and
            // activates on the next.
            op->progress = 0.9f * static_cast<float>(op->stepsDone) / static_cast<float>(std::max<std::size_t>(total, 1));
            return;
        }
        op->progress = 0.9f;
        // A held operation returns without completing, so it stays queued and is asked again at
        // each pass.
        if (!op->allowActivation) return;
        op->sceneHandle = Activate(op->sceneName, op->mode, op->buildingHandle).handle();
    } catch (const std::exception& e) {
        Log::Error("Loading scene '{}' failed: {}", op->sceneName, e.what());
    }
    // Reached after an exception as well, so a failed load leaves the queue instead of being
    // retried every frame.
    Complete(op);
}

}  // namespace

namespace Detail {

void UnloadSceneNow(SceneRecord& scene) {
    auto& st = State();
    const int handle = scene.handle;
    // Destroying objects can cause new roots to appear, so the list is read again. The limit of 8
    // passes stops objects that keep replacing themselves from holding this loop forever.
    for (int pass = 0; pass < 8; ++pass) {
        SceneRecord* s = FindScene(handle);
        if (!s || s->roots.empty()) break;
        // A copy, since the record's own list can change while its roots are destroyed.
        const std::vector<GameObject*> roots = s->roots;
        for (GameObject* root : roots) {
            if (Object::Resolve(root->id())) CoreAccess::DestroyGameObjectNow(root);
        }
    }
    SceneRecord* s = FindScene(handle);
    if (!s) return;
    // The record is only marked, not removed here, so handlers of sceneUnloaded can still read the
    // scene's name and index.
    s->loaded = false;
    Log::Debug("Scene \"{}\" unloaded", s->name);
    GuardedCall(nullptr, "sceneUnloaded", [&] { SceneManager::sceneUnloaded.Invoke(Scene(handle)); });
    // Falls back to the first loaded regular scene in record order, or 0 if there is none. No
    // activeSceneChanged is raised here; callers compare before and after and raise it themselves.
    if (st.activeScene == handle) {
        st.activeScene = 0;
        for (auto& other : st.scenes) {
            if (other->loaded && IsRegular(*other)) {
                st.activeScene = other->handle;
                break;
            }
        }
    }
}

void ProcessSceneOps() {
    auto& st = State();
    if (st.sceneOps.empty()) return;
    // Works on a copy because callbacks may queue more operations. Those are added to st.sceneOps
    // and wait for the next pass.
    const auto ops = st.sceneOps;
    for (const auto& op : ops) {
        if (op->done) continue;
        if (op->kind == AsyncOperation::State::Kind::Unload) {
            SceneRecord* s = FindScene(op->sceneHandle);
            // When the same scene was queued for unloading twice, the second operation finds it
            // unloaded and just completes, without events.
            if (s && s->loaded) {
                const Scene before(st.activeScene);
                UnloadSceneNow(*s);
                const Scene after(st.activeScene);
                if (before != after) {
                    GuardedCall(nullptr, "activeSceneChanged",
                                [&] { SceneManager::activeSceneChanged.Invoke(before, after); });
                }
            }
            Complete(op);
            continue;
        }
        if (op->stepped) {
            ProcessSteppedLoad(op);
            continue;
        }
        // With framesNeeded 2, the first pass gives 0.45 and the second 0.9. The second also
        // activates if that is allowed, since the check below follows in the same pass.
        if (op->framesDone < op->framesNeeded) {
            ++op->framesDone;
            op->progress = 0.9f * static_cast<float>(op->framesDone) / static_cast<float>(op->framesNeeded);
        } else {
            op->progress = 0.9f;
        }
        if (op->framesDone >= op->framesNeeded && op->allowActivation) {
            try {
                op->sceneHandle = Activate(op->sceneName, op->mode).handle();
            } catch (const std::exception& e) {
                Log::Error("Loading scene '{}' failed: {}", op->sceneName, e.what());
            }
            Complete(op);
        }
    }
    // Finished operations are removed after the loop; held or still counting ones keep their
    // place.
    std::erase_if(st.sceneOps, [](const auto& op) { return op->done; });
}

void ClearSceneState() {
    SceneManager::sceneLoaded.Clear();
    SceneManager::sceneUnloaded.Clear();
    SceneManager::activeSceneChanged.Clear();
}

}  // namespace Detail

// Scene

const std::string& Scene::name() const {
    // The function returns a reference, so an unknown handle needs a string that outlives the
    // call.
    static const std::string none;
    const SceneRecord* s = Detail::FindScene(handle_);
    return s ? s->name : none;
}
int Scene::buildIndex() const {
    const SceneRecord* s = Detail::FindScene(handle_);
    return s ? s->buildIndex : -1;
}
bool Scene::isLoaded() const {
    const SceneRecord* s = Detail::FindScene(handle_);
    // Unlike IsRegular, this lets the persistent record count as loaded.
    return s && s->loaded && !s->holder;
}
bool Scene::IsValid() const { return isLoaded(); }
int Scene::rootCount() const {
    const SceneRecord* s = Detail::FindScene(handle_);
    return s ? static_cast<int>(s->roots.size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneRecord* s = Detail::FindScene(handle_);
    return s ? s->roots : std::vector<GameObject*>{};
}

// AsyncOperation

float AsyncOperation::progress() const { return state_ ? state_->progress : 0.0f; }
bool AsyncOperation::isDone() const { return state_ && state_->done; }
bool AsyncOperation::allowSceneActivation() const { return state_ && state_->allowActivation; }
void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowActivation = allow;
}
int AsyncOperation::priority() const { return state_ ? state_->priority : 0; }
void AsyncOperation::SetPriority(int value) {
    if (state_) state_->priority = value;
}
Event<AsyncOperation>& AsyncOperation::completed() const {
    // The other getters fall back to defaults when empty, but a reference needs a real event to
    // refer to, so this one throws.
    if (!state_) Detail::ThrowNullReference("completed of an empty AsyncOperation");
    return state_->completed;
}
// For a load, the handle is stored once Activate has returned; for an unload, it is set when the
// operation is created.
Scene AsyncOperation::scene() const { return state_ ? Scene(state_->sceneHandle) : Scene(); }

// SceneManager

namespace {
void Register(std::string name, SceneManager::Builder builder, SceneManager::StepsFactory steps, int buildIndex) {
    auto& reg = Reg();
    for (SceneEntry& e : reg.scenes) {
        // Registering a known name replaces its functions in place. Its position stays, and so
        // does its build index unless a new one of 0 or more is given.
        if (e.name == name) {
            e.builder = std::move(builder);
            e.steps = std::move(steps);
            if (buildIndex >= 0) e.buildIndex = buildIndex;
            return;
        }
    }
    if (buildIndex < 0) {
        buildIndex = 0;
        // Takes one more than the highest index in use, without filling gaps: 0, 1 and 5 give 6,
        // and an empty table gives 0.
        for (const SceneEntry& e : reg.scenes) buildIndex = std::max(buildIndex, e.buildIndex + 1);
    }
    reg.scenes.push_back(SceneEntry{std::move(name), std::move(builder), std::move(steps), buildIndex});
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder, int buildIndex) {
    Register(std::move(name), std::move(builder), {}, buildIndex);
}

void SceneManager::RegisterSceneInSteps(std::string name, StepsFactory steps, int buildIndex) {
    // An empty factory must be refused, since loads tell stepped scenes from plain ones by whether
    // steps is set.
    if (!steps) throw Error(fmt::format("Scene '{}' is registered in steps without a step list", name));
    Register(std::move(name), {}, std::move(steps), buildIndex);
}

bool SceneManager::HasScene(std::string_view name) { return FindEntry(name) != nullptr; }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(Reg().scenes.size()); }
std::vector<std::string> SceneManager::registeredSceneNames() {
    std::vector<std::string> out;
    for (const SceneEntry& e : Reg().scenes) out.push_back(e.name);
    return out;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { QueueLoad(RequireEntry(name), mode, 0); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { QueueLoad(RequireEntry(buildIndex), mode, 0); }

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return QueueLoad(RequireEntry(name), mode, Reg().asyncFrames);
}
AsyncOperation SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return QueueLoad(RequireEntry(buildIndex), mode, Reg().asyncFrames);
}

AsyncOperation SceneManager::UnloadSceneAsync(std::string_view name) {
    // Additive loads can leave several loaded scenes with one name; the first in record order is
    // taken.
    SceneRecord* s = FindLoadedByName(name);
    if (!s) throw Error(fmt::format("Scene '{}' is not loaded, so it cannot be unloaded", name));
    return UnloadSceneAsync(Scene(s->handle));
}

AsyncOperation SceneManager::UnloadSceneAsync(Scene scene) {
    SceneRecord* s = Detail::FindScene(scene.handle());
    if (!s || !s->loaded || !IsRegular(*s)) {
        throw Error(fmt::format("Scene '{}' is not loaded, so it cannot be unloaded", scene.name()));
    }
    auto op = std::make_shared<AsyncOperation::State>();
    op->kind = AsyncOperation::State::Kind::Unload;
    op->sceneName = s->name;
    op->sceneHandle = s->handle;
    // The scene itself is included in the count, so 1 means no other would remain. The operation
    // is returned already done and never enters the queue.
    if (LoadedRegularCount() <= 1) {
        Log::Warning("Unloading '{}', the only loaded scene, is not supported", s->name);
        op->progress = 1.0f;
        op->done = true;
        return AsyncOperation(op);
    }
    State().sceneOps.push_back(op);
    return AsyncOperation(op);
}

Scene SceneManager::LoadSceneImmediate(std::string_view name, LoadSceneMode mode) {
    if (State().phase != LoopPhase::Idle) throw Error("LoadSceneImmediate is for use outside a frame");
    const SceneEntry& entry = RequireEntry(name);
    // Stays 0 for a plain scene, which tells Activate to create the record and run the builder.
    int built = 0;
    if (entry.steps) {
        const std::vector<SceneLoadStep> steps = entry.steps();
        built = BeginSteppedBuild(entry);
        RunAllSteps(built, steps);
    }
    Scene scene = Activate(entry.name, mode, built);
    // Carries out destroys requested during the load, as no frame is running that would do so.
    CoreAccess::ProcessDestroys();
    return scene;
}

Scene SceneManager::CreateScene(std::string name) {
    // Only loaded regular scenes are compared, so the name of an unloaded scene can be used again.
    if (FindLoadedByName(name)) throw Error(fmt::format("a scene named '{}' is already loaded", name));
    return Scene(Detail::CreateSceneRecord(std::move(name), -1).handle);
}

Scene SceneManager::GetActiveScene() { return Scene(Detail::EnsureActiveScene().handle); }

Scene SceneManager::GetBuildingScene() {
    const auto& stack = State().buildStack;
    // The innermost entry is returned, so a build nested in another reports its own scene.
    return stack.empty() ? Scene() : Scene(stack.back());
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneRecord* s = Detail::FindScene(scene.handle());
    if (!s || !s->loaded || !IsRegular(*s)) return false;
    auto& st = State();
    // Choosing the scene that is already active succeeds without raising the event.
    if (st.activeScene == s->handle) return true;
    const Scene previous(st.activeScene);
    st.activeScene = s->handle;
    GuardedCall(nullptr, "activeSceneChanged", [&] { activeSceneChanged.Invoke(previous, scene); });
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    SceneRecord* s = FindLoadedByName(name);
    return s ? Scene(s->handle) : Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : State().scenes) {
        if (s->loaded && IsRegular(*s) && s->buildIndex == buildIndex) return Scene(s->handle);
    }
    return Scene();
}

Scene SceneManager::GetSceneAt(int index) {
    int i = 0;
    for (auto& s : State().scenes) {
        if (s->loaded && IsRegular(*s)) {
            // Only loaded regular scenes are counted. With records persistent, A, unloaded B and
            // C, index 1 gives C. A negative index never matches and ends in the error, where i
            // has become the number of loaded scenes.
            if (i == index) return Scene(s->handle);
            ++i;
        }
    }
    throw Error(fmt::format("scene index {} out of range ({} loaded)", index, i));
}

int SceneManager::sceneCount() { return LoadedRegularCount(); }

void SceneManager::MoveGameObjectToScene(GameObject* go, Scene scene) {
    if (!go) Detail::ThrowNullReference("MoveGameObjectToScene of a null object");
    if (go->transform()->parent()) throw Error("only root objects can move to another scene");
    SceneRecord* s = Detail::FindScene(scene.handle());
    // Refuses holder records but accepts the persistent one, so a root can be moved there.
    if (!s || !s->loaded || s->holder) throw Error("MoveGameObjectToScene needs a loaded scene");
    CoreAccess::MoveToScene(go, s->handle);
}

int SceneManager::asyncLoadFrames() { return Reg().asyncFrames; }
// Negative values become 0, which lets a load activate at the first pass that processes it.
void SceneManager::SetAsyncLoadFrames(int frames) { Reg().asyncFrames = std::max(0, frames); }

}  // namespace Engine
