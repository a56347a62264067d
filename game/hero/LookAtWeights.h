#pragma once
// Look-at weights handed whole to an animator's head look.
namespace Game::Character::CharacterController {

class LookAtWeights {
public:
    float weight = 1.0f;
    float bodyWeight = 0.2f;
    float headWeight = 2.5f;
    float eyesWeight = 0.0f;
    float clampWeight = 0.5f;
};

}  // namespace Game::Character::CharacterController
