#pragma once
// Marker: the camera's collision test ignores colliders on this object in the camera modes listed (all modes
// when the list is empty). Ragdoll bodies carry it; their character joints get projection when it is made.
#include "game/camera/CameraMode.h"

#include "engine/core/Behaviour.h"

#include <vector>

namespace Game::Character {

class IgnoreCollision : public Engine::Behaviour {
    ENGINE_COMPONENT(IgnoreCollision)
public:
    std::vector<Game::Character::Modes::Type> NeededCameraMods;

    void Awake() override;
    // Whether it works for that mode.
    bool AppliesTo(Game::Character::Modes::Type mode) const;
};

// Marker: the camera's collision test fades colliders on this object instead of stopping at them.
class TransparentCollision : public Engine::Behaviour {
    ENGINE_COMPONENT(TransparentCollision)
};

}  // namespace Game::Character
