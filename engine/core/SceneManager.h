#pragma once
// Scenes: a scene is a registered builder function that creates its objects. SceneManager loads them by
// name (single, replacing every loaded scene, or additive), synchronously or as an AsyncOperation, and
// unloads them. Every switch happens at the end of the frame, after the end-of-frame routines.
//
// Objects created while a builder runs belong to that scene and stay asleep until it returns; then they wake
// (Awake, OnEnable; root order, parent first), so Awake sees every field the builder set, as for a scene
// loaded from data. Objects created during those wake calls also belong to the new scene. Other new objects
// go to the active scene.
// DontDestroyOnLoad objects live in a persistent pseudo-scene that no load removes and sceneCount omits.
// Unknown scene names raise Engine::Error naming them, at the call.
//
// Asynchronous loads: progress goes from 0 to 0.9 over asyncLoadFrames() frame ends (default 2), then, once
// allowSceneActivation is true, the scene is built at the next frame end: progress 1, isDone, completed.
// Several operations progress independently (a held one does not block the others).
//
// A scene registered in steps is built while its load runs, one step per frame end, so no frame has to build
// all of it: progress is 0.9 x the share of steps done. Until it is activated the scene is not loaded: its
// objects sleep, and sceneCount, GetSceneByName, Find and FindObjectsOfType do not see it. Once every step is
// done and activation is allowed it is activated at the next frame end (a frame of its own): the others are
// unloaded (single loads), it wakes as a built scene does, and the operation is done. A synchronous load
// (LoadScene, LoadSceneImmediate) runs every step at once, waiting for steps that wait. A step that throws is
// logged, naming it and the scene, and the load goes on.
#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// One step of a scene's load: it builds a part of the scene into the scene being loaded. run returns true
// when the step is done, false to be called again at a later frame end (while it waits for work running
// elsewhere, such as navigation tiles on the job workers).
struct SceneLoadStep {
    std::string name;
    std::function<bool()> run;
};

// A value naming one loaded (or once loaded) scene; default-constructed is invalid.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    // Still readable after the scene is unloaded.
    const std::string& name() const;
    int buildIndex() const;
    bool isLoaded() const;
    // A scene that is loaded now (or is the persistent one).
    bool IsValid() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int handle() const { return handle_; }

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    int handle_ = 0;
};

class AsyncOperation {
public:
    AsyncOperation() = default;

    float progress() const;
    bool isDone() const;
    bool allowSceneActivation() const;
    void SetAllowSceneActivation(bool allow);
    int priority() const;
    void SetPriority(int value);
    // Raised once, when the operation is done (with the operation).
    Event<AsyncOperation>& completed() const;
    // The scene it loads or unloads.
    Scene scene() const;

    explicit operator bool() const { return static_cast<bool>(state_); }
    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a.state_ == b.state_; }

    struct State;
    explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}
    const std::shared_ptr<State>& state() const { return state_; }

private:
    std::shared_ptr<State> state_;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    // Makes the steps of one load (afresh for every load, so steps can share the state of their load).
    using StepsFactory = std::function<std::vector<SceneLoadStep>()>;

    // Registers (or replaces) a scene. buildIndex -1 takes the next free index.
    static void RegisterScene(std::string name, Builder builder, int buildIndex = -1);
    static void RegisterSceneInSteps(std::string name, StepsFactory steps, int buildIndex = -1);
    static bool HasScene(std::string_view name);
    static int sceneCountInBuildSettings();
    static std::vector<std::string> registeredSceneNames();

    // At the end of this frame (or of the next one when called outside a frame).
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unknown or not loaded: Engine::Error naming it. Unloading the only loaded scene is refused (warning; the
    // operation is done at once and nothing changes).
    static AsyncOperation UnloadSceneAsync(std::string_view name);
    static AsyncOperation UnloadSceneAsync(Scene scene);
    // Right now; only outside a frame (start-up, tests). Returns the new scene.
    static Scene LoadSceneImmediate(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // An empty scene, loaded at once (additively).
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    // While a builder or a load step runs: the scene it builds (its roots and name can be read; it is not
    // loaded yet). Otherwise an invalid Scene.
    static Scene GetBuildingScene();
    // Only a loaded scene can become active; false otherwise.
    static bool SetActiveScene(Scene scene);
    // Invalid Scene when no loaded scene has that name.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static Scene GetSceneAt(int index);
    static int sceneCount();
    // Root objects only; the object moves with its children.
    static void MoveGameObjectToScene(GameObject* go, Scene scene);

    // Frames an asynchronous load takes to reach 0.9 (>= 0).
    static int asyncLoadFrames();
    static void SetAsyncLoadFrames(int frames);

    // After the scene's objects are built and awake.
    static Event<Scene, LoadSceneMode> sceneLoaded;
    // After the scene's objects are destroyed.
    static Event<Scene> sceneUnloaded;
    // (previous, new).
    static Event<Scene, Scene> activeSceneChanged;
};

}  // namespace Engine
