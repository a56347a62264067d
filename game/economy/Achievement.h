#pragma once
// An achievement: a scene component under the quest hub that hears the hub's game events. Only what the hub
// calls exists so far (set-up, storing and the done flag); the kinds of achievement, their rewards and their
// picture come with the items subsystem.
#include "game/quests/GameEventManager.h"

#include "engine/core/Behaviour.h"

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
