#pragma once
// In the boss scene: its end puts the scene's camera behind the game's and resumes the intro.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"

namespace Engine {
class Camera;
}

namespace Game::Missions {

class CS_MainSceneNotifier : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_MainSceneNotifier)
public:
    Engine::Ref<Engine::Camera> sceneCamera;

    void sceneEnded();

    static void DeclareMessages(Engine::MessageTable& table);
};

}  // namespace Game::Missions
