#pragma once
// Above the mission zones: the screen-indicator templates and the enemy counter that every zone below copies
// when it is made, and the cleared look of the zones already won, given on the first frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Game::Missions {

class ZoneMissionManager;

class LevelZonesManager : public Engine::Behaviour {
    ENGINE_COMPONENT(LevelZonesManager)
public:
    Engine::Ref<ZoneMissionManager> occupyManager;
    Engine::Ref<Engine::Transform> OnscreenEnemy;
    Engine::Ref<Engine::Transform> OnscreenTarget;
    Engine::Ref<Engine::Transform> OffScreen;
    Engine::Ref<Engine::Transform> EnemyOnScreenIcon;
    Engine::Ref<Engine::Transform> EnemyOffScreenIcon;
    Engine::Ref<Engine::Transform> TextSubject;

    void initZonesVisuals();
    // The free-play button: the go-to point's indicators go away.
    void missionFailedOff();

    static void DeclareMessages(Engine::MessageTable& table);
    void Start() override;
};

}  // namespace Game::Missions
