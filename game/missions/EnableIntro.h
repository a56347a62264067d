#pragma once
// The derby's intro: enabled, it shows the intro over what stood before it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game::Missions {

class EnableIntro : public Engine::Behaviour {
    ENGINE_COMPONENT(EnableIntro)
public:
    Engine::Ref<Engine::GameObject> intro;
    Engine::Ref<Engine::GameObject> preIntro;

    void OnEnable() override;
};

}  // namespace Game::Missions
