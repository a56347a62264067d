#pragma once
// The hero's surface sensor: also feeds the underwater camera effect and checks drowning while he drives.
#include "game/hero/SurfaceSensor.h"

#include "engine/core/Ref.h"

class Player;
class UnderwaterEffect;

class PlayerSurfaceSensor : public SurfaceSensor {
    ENGINE_COMPONENT(PlayerSurfaceSensor)
public:
    Engine::Ref<Player> player;
    Engine::Ref<UnderwaterEffect> underwaterEffect;

    void Awake() override;
    void FixedUpdate() override;
};
