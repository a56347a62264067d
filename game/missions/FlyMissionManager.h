#pragma once
// The fly-ring side mission. So far its offer and the ring trigger's walk along the course, which the hero's
// trigger router drives.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::Missions {

class FlyMissionManager : public Engine::Behaviour {
    ENGINE_COMPONENT(FlyMissionManager)
public:
    Engine::Ref<Engine::GameObject> missionStartPanel;
    // The trigger that stands in the next ring to fly through.
    Engine::Ref<Engine::GameObject> ringTrigger;
    bool missionInProg = false;
    // The current course: start point, ring positions, final ring position.
    Engine::Ref<Engine::Transform> currentLevelPar;
    // Child index of the course where the ring trigger stands.
    int triggerIndex = 0;
    // Every ring position has been collected; the final ring now counts.
    bool lastRingFlag = false;

    // The hero touched the start marker: the offer.
    void triggeredInMainFlyCP();
    void aquireRegularRing();
    void aquireFinalRing();

private:
    void setRingTrigger();
};

}  // namespace Game::Missions
