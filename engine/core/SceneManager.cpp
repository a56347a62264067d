#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

using Detail::CoreAccess;
using Detail::SceneRecord;
using Detail::State;

Event<Scene, LoadSceneMode> SceneManager::sceneLoaded;
Event<Scene> SceneManager::sceneUnloaded;
Event<Scene, Scene> SceneManager::activeSceneChanged;

namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
    int buildIndex = 0;
};

struct Registry {
    std::vector<SceneEntry> scenes;
    int asyncFrames = 2;
};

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

const SceneEntry& RequireEntry(int buildIndex) {
    for (const SceneEntry& e : Reg().scenes) {
        if (e.buildIndex == buildIndex) return e;
    }
    throw Error(fmt::format("no scene has build index {}", buildIndex));
}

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

// Runs the builder with the scene asleep, then wakes its objects (root order, parent first), so Awake and
// OnEnable see the fields the builder set, as they would for a scene loaded from data.
void RunBuilder(SceneRecord& scene, const SceneManager::Builder& builder) {
    auto& st = State();
    const int handle = scene.handle;
    st.buildStack.push_back(handle);
    scene.building = true;
    GuardedCall(nullptr, "the builder of scene '" + scene.name + "'", [&] {
        if (builder) builder();
    });
    if (SceneRecord* s = Detail::FindScene(handle)) {
        s->building = false;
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

// Builds the scene of a load operation and raises the events.
Scene Activate(const std::string& name, LoadSceneMode mode) {
    auto& st = State();
    const SceneEntry* entry = FindEntry(name);
    if (!entry) throw Error(fmt::format("Scene '{}' is not registered (unknown scene name)", name));
    const SceneManager::Builder builder = entry->builder;
    const int buildIndex = entry->buildIndex;
    const Scene previous(st.activeScene);
    if (mode == LoadSceneMode::Single) {
        for (std::size_t i = 0; i < st.scenes.size(); ++i) {
            SceneRecord* s = st.scenes[i].get();
            if (s->loaded && IsRegular(*s)) Detail::UnloadSceneNow(*s);
        }
    }
    SceneRecord& rec = Detail::CreateSceneRecord(name, buildIndex);
    const int handle = rec.handle;
    if (mode == LoadSceneMode::Single) {
        st.activeScene = handle;
        st.time.levelLoad = st.time.time;
    }
    RunBuilder(rec, builder);
    const Scene scene(handle);
    if (mode == LoadSceneMode::Single) {
        GuardedCall(nullptr, "activeSceneChanged", [&] { SceneManager::activeSceneChanged.Invoke(previous, scene); });
    }
    Log::Debug("Scene \"{}\" loaded{}", name, mode == LoadSceneMode::Additive ? " (additive)" : "");
    GuardedCall(nullptr, "sceneLoaded", [&] { SceneManager::sceneLoaded.Invoke(scene, mode); });
    return scene;
}

void Complete(const std::shared_ptr<AsyncOperation::State>& op) {
    op->progress = 1.0f;
    op->done = true;
    GuardedCall(nullptr, "AsyncOperation.completed", [&] { op->completed.Invoke(AsyncOperation(op)); });
}

AsyncOperation QueueLoad(const SceneEntry& entry, LoadSceneMode mode, int frames) {
    auto op = std::make_shared<AsyncOperation::State>();
    op->kind = AsyncOperation::State::Kind::Load;
    op->sceneName = entry.name;
    op->mode = mode;
    op->framesNeeded = frames;
    State().sceneOps.push_back(op);
    return AsyncOperation(op);
}

}  // namespace

namespace Detail {

void UnloadSceneNow(SceneRecord& scene) {
    auto& st = State();
    const int handle = scene.handle;
    for (int pass = 0; pass < 8; ++pass) {
        SceneRecord* s = FindScene(handle);
        if (!s || s->roots.empty()) break;
        const std::vector<GameObject*> roots = s->roots;
        for (GameObject* root : roots) {
            if (Object::Resolve(root->id())) CoreAccess::DestroyGameObjectNow(root);
        }
    }
    SceneRecord* s = FindScene(handle);
    if (!s) return;
    s->loaded = false;
    Log::Debug("Scene \"{}\" unloaded", s->name);
    GuardedCall(nullptr, "sceneUnloaded", [&] { SceneManager::sceneUnloaded.Invoke(Scene(handle)); });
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
    const auto ops = st.sceneOps;
    for (const auto& op : ops) {
        if (op->done) continue;
        if (op->kind == AsyncOperation::State::Kind::Unload) {
            SceneRecord* s = FindScene(op->sceneHandle);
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
    if (!state_) Detail::ThrowNullReference("completed of an empty AsyncOperation");
    return state_->completed;
}
Scene AsyncOperation::scene() const { return state_ ? Scene(state_->sceneHandle) : Scene(); }

// SceneManager

void SceneManager::RegisterScene(std::string name, Builder builder, int buildIndex) {
    auto& reg = Reg();
    for (SceneEntry& e : reg.scenes) {
        if (e.name == name) {
            e.builder = std::move(builder);
            if (buildIndex >= 0) e.buildIndex = buildIndex;
            return;
        }
    }
    if (buildIndex < 0) {
        buildIndex = 0;
        for (const SceneEntry& e : reg.scenes) buildIndex = std::max(buildIndex, e.buildIndex + 1);
    }
    reg.scenes.push_back(SceneEntry{std::move(name), std::move(builder), buildIndex});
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
    Scene scene = Activate(entry.name, mode);
    CoreAccess::ProcessDestroys();
    return scene;
}

Scene SceneManager::CreateScene(std::string name) {
    if (FindLoadedByName(name)) throw Error(fmt::format("a scene named '{}' is already loaded", name));
    return Scene(Detail::CreateSceneRecord(std::move(name), -1).handle);
}

Scene SceneManager::GetActiveScene() { return Scene(Detail::EnsureActiveScene().handle); }

bool SceneManager::SetActiveScene(Scene scene) {
    SceneRecord* s = Detail::FindScene(scene.handle());
    if (!s || !s->loaded || !IsRegular(*s)) return false;
    auto& st = State();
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
    if (!s || !s->loaded || s->holder) throw Error("MoveGameObjectToScene needs a loaded scene");
    CoreAccess::MoveToScene(go, s->handle);
}

int SceneManager::asyncLoadFrames() { return Reg().asyncFrames; }
void SceneManager::SetAsyncLoadFrames(int frames) { Reg().asyncFrames = std::max(0, frames); }

}  // namespace Engine
