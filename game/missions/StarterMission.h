#pragma once
// The campaign's starter mission: its entrance effect and points are placed, its steps do nothing yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Missions {

class StarterMission : public Engine::Behaviour {
    ENGINE_COMPONENT(StarterMission)
public:
    Engine::Ref<Engine::GameObject> enteranceParticle;
    Engine::Ref<Engine::Transform> targetPoint;
    Engine::Ref<Engine::Transform> policeStationPoint;

    void ActiveStatement() {}
    void GoToPoliceStation() {}
    void CompleteMission() {}

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override {}
};

}  // namespace Game::Missions
