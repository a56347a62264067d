#pragma once
// The gameplay scene's debug and game-kind switches.
#include "engine/core/Behaviour.h"

#include <vector>

// The control panels' kinds, the camera's; only carried here.
namespace Game::Character {
enum class ControlsType;
}

namespace Game::GlobalComponent {

class GamePlayManager : public Engine::Behaviour {
    ENGINE_COMPONENT(GamePlayManager)
public:
    bool isShowDebugs = false;
    // Copied from isShowDebugs when the manager is created; gates debug lines and checks.
    static inline bool ShowDebugs = false;
    // The game has robot-car transformers.
    bool IsTransformersGame = false;
    std::vector<Game::Character::ControlsType> TransformationTypes;

    static GamePlayManager* Instance();
    void Awake() override;
};

}  // namespace Game::GlobalComponent
