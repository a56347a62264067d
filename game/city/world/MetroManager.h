#pragma once
// The metro: the scene's manager and its stations. Only the station the hero may enter and the riding flag
// exist so far; the map, the cutscenes and the travel come with the city subsystem.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class Metro : public Engine::Behaviour {
    ENGINE_COMPONENT(Metro)
};

class MetroManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MetroManager)
public:
    // The hero rides the metro.
    bool InMetro = false;
    // The station the hero stands at, enters, or last left from.
    Engine::Ref<Metro> CurrentMetro;

    static MetroManager* Instance();
    static bool InstanceExists() { return Instance() != nullptr; }

    void Awake() override;
    void OnDestroy() override;
};
