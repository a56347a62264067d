#pragma once
// The rampage's banner: each time it is enabled the title shows from 0.5 s to 5.5 s and the description from
// 1 s to 11 s.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
}

namespace Game::Missions {

class RampageUIX : public Engine::Behaviour {
    ENGINE_COMPONENT(RampageUIX)
public:
    Engine::Ref<Engine::GameObject> rampageGo;
    Engine::Ref<Engine::GameObject> descriptionGo;

    void OnEnable() override;

private:
    Engine::Routine showFor(Engine::Ref<Engine::GameObject> shown, float after, float length);
};

}  // namespace Game::Missions
