#pragma once
// Editor tool of the traffic lights: places light packs on the road graph's crossings or on marker objects, and
// drops the links of the lights' objects that were deleted.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Game::Traffic {

class TrafficLightsGenerator : public Engine::Component {
    ENGINE_COMPONENT(TrafficLightsGenerator)
public:
    static constexpr const char* TrafficLightsGameObjectName = "Traffic Lights";

    Engine::Ref<Engine::GameObject> VehicleNodesContainer;
    Engine::Ref<Engine::GameObject> FourthTrafficLights;  // crossings of four or more roads
    Engine::Ref<Engine::GameObject> TripleTrafficLights;  // three-way crossings
    std::string WorkpieceName;
    Engine::Ref<Engine::GameObject> ConfigurateWorkpiecePrefab;
    Engine::Ref<Engine::GameObject> trafficLightsContainer;

    // A pack on every node with more than two links. Raises Engine::Error without the nodes container.
    void GenerateTrafficLightsPacks();
    // A configured light on every active object named WorkpieceName, the directions alternating; the markers go off.
    void GenerateTrafficLightsOnWorkpiece();
    static void ClearTrafficLightsLinks();

private:
    // "Traffic Lights" emptied, or made.
    void PrepareContainer();
};

}  // namespace Game::Traffic
