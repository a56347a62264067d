#pragma once
// An achievement: a scene component under the quest hub that hears the hub's game events. It is set up, stores
// its state and carries its done flag; it has no kinds, reward or picture.
#include "game/quests/GameEventManager.h"

#include "engine/core/Behaviour.h"

namespace Game::Items {

class Achievement : public Engine::Behaviour, public Game::GlobalComponent::Qwest::IEvent {
    ENGINE_COMPONENT(Achievement)
public:
    struct AchiveParams {
        bool isDone = false;
    };
    AchiveParams achiveParams;

    virtual void Init() {}
    virtual void SaveAchiev() {}
    virtual void LoadAchiev() {}
};

}  // namespace Game::Items
