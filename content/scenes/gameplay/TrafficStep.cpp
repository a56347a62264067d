// The traffic manager, which loads "SerializedMapForVehicle" and "SerializedMapForPedestrian" 0.02 s after the
// scene starts.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/city/traffic/TrafficManager.h"

#include "engine/core/GameObject.h"

namespace Content {

bool BuildTrafficStep(GamePlayBuild&) {
    Engine::GameObject::Create("TrafficManager")->AddComponent<Game::Traffic::TrafficManager>();
    return true;
}

}  // namespace Content
