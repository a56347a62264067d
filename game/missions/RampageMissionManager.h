#pragma once
// The rampage side mission. So far only its offer entry point, which the hero's trigger router calls.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
}

namespace Game::Missions {

class RampageMissionManager : public Engine::Behaviour {
    ENGINE_COMPONENT(RampageMissionManager)
public:
    Engine::Ref<Engine::GameObject> missionStartPanel;
    // The disk touched last.
    Engine::Ref<Engine::GameObject> currentDisk;

    // The hero touched a disk: the offer for it.
    void triggeredDisk(Engine::GameObject* disk);
};

}  // namespace Game::Missions
