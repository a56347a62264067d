#pragma once
// The derby's start, enabled when its intro ends: the derby's interface, cars, car camera and mini map come on,
// the intro goes, and the start is reported to the analytics as "Derby_Started".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {
class GameObject;
}
namespace Game::Vehicle {
class PackageCarController;
}

namespace Game::Missions {

class AI_DerbyCar;
class DerbyCar;

class StartDerby : public Engine::Behaviour {
    ENGINE_COMPONENT(StartDerby)
public:
    std::vector<Engine::Ref<AI_DerbyCar>> derbyCarScripts;
    // The AI driver of the car at the same index.
    std::vector<Engine::Ref<Game::Vehicle::PackageCarController>> rccAIController;
    Engine::Ref<DerbyCar> derbyCar;
    Engine::Ref<Engine::GameObject> canvas;
    Engine::Ref<Engine::GameObject> introCutScene;
    Engine::Ref<Engine::GameObject> rccCamera;
    Engine::Ref<Engine::GameObject> miniMap;

    void OnEnable() override;
};

}  // namespace Game::Missions
