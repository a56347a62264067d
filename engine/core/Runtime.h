#pragma once
// Runtime: the process-wide engine state (objects, scenes, systems, routines, time) and its reset.
#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

class Runtime {
public:
    // Destroys every object (OnDisable and OnDestroy run), scene, template copy, data asset instance, routine,
    // delayed call and system; restores time, screen and application switches to their defaults and starts
    // one empty active scene. Registrations (scene builders, templates, data assets, layer names, text
    // resources, resource folder) stay. Tests call it between cases.
    static void Reset();
    // Raised at the start of Reset, before anything is destroyed (modules with static state clear it).
    static Event<>& resetting();

    template <typename T>
    static T& GetOrCreateSystem() {
        if (EngineSystem* s = FindSystem(typeid(T))) return static_cast<T&>(*s);
        return static_cast<T&>(AddSystem(typeid(T), std::make_unique<T>()));
    }
    template <typename T>
    static T* FindSystem() {
        return static_cast<T*>(FindSystem(typeid(T)));
    }
    // In phase order.
    static std::vector<EngineSystem*> systems();

    // A system every run has, whatever its scenes hold (the debug panels): `create` (which makes it with
    // GetOrCreateSystem) runs before the first frame and again before the first frame after each reset.
    // Modules register theirs while the program starts.
    static void AddStandingSystem(void (*create)());
    // Makes the standing systems when they are due; the player loop calls it as each frame begins.
    static void EnsureStandingSystems();

    static EngineSystem* FindSystem(std::type_index type);
    static EngineSystem& AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);

    // Number of live scene objects (all scenes, templates included).
    static int liveObjectCount();
};

}  // namespace Engine
