// The traffic manager, which loads "SerializedMapForVehicle" and "SerializedMapForPedestrian" 0.02 s after it
// starts; the game flow switches it on when regular play begins.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "game/city/traffic/TrafficManager.h"

#include "engine/core/GameObject.h"

namespace Content {

bool BuildTrafficStep(GamePlayBuild& build) {
    build.traffic = Engine::GameObject::Create("TrafficManager");
    build.traffic->AddComponent<Game::Traffic::TrafficManager>();
    return true;
}

}  // namespace Content
