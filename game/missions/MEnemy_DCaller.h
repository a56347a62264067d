#pragma once
// Added to every tutorial enemy: when its object goes down, the tutorial hears of it once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Missions {

class MEnemy_DCaller : public Engine::Behaviour {
    ENGINE_COMPONENT(MEnemy_DCaller)
public:
    // The tutorial object.
    Engine::Ref<Engine::Transform> CallBack;

    void Init(Engine::Transform* callBack) { CallBack = callBack; }
    void OnDisable() override;
};

}  // namespace Game::Missions
