#pragma once
// The hit entity of a pooled NPC: it knows the NPC it stands for and passes alarms on to it. The humanoid kind
// (HumanoidStatusNPC) adds the ragdoll.
#include "game/hero/HitEntity.h"

#include "engine/core/Ref.h"

namespace Game::Enemy {
class BaseNPC;
}

class BaseStatusNPC : public HitEntity {
    ENGINE_COMPONENT(BaseStatusNPC)
public:
    Engine::Ref<Game::Enemy::BaseNPC> BaseNPC;
    // The water surface the NPC last went under at (written before a drowning ragdoll takes over).
    float LastWaterHeight = 0.0f;

    // The NPC is alarmed by the disturber (nothing without one).
    virtual void OnStatusAlarm(HitEntity* disturber);
};
