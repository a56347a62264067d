#pragma once
// Restarts a cape's cloth a few frames after its object is shown, so the cloth starts from where the body is
// now instead of streaking over from where it was hidden.
#include "engine/cloth/Cloth.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::Character::CharacterController {

class CloakResetter : public Engine::Behaviour {
    ENGINE_COMPONENT(CloakResetter)
public:
    bool DebugLog = false;
    // The cloth on this object when not set.
    Engine::Ref<Engine::Cloth> cloak;
    // Frames to wait after being shown.
    int Frames = 1;
    int framesToWait = 0;
    bool reseted = false;

    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Game::Character::CharacterController
