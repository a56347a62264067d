#pragma once
// A second holder of the game's debug switch and game kind; nothing reads its instance.
#include "engine/core/Behaviour.h"

#include <vector>

// The control panels' kinds, the camera's; only carried here.
namespace Game::Character {
enum class ControlsType;
}

namespace Game::GlobalComponent {

class GameManager : public Engine::Behaviour {
    ENGINE_COMPONENT(GameManager)
public:
    // Nothing sets it, so the debug lines it gates (the pool report, the level-up line) stay silent.
    static inline bool ShowDebugs = false;
    bool IsTransformersGame = false;
    std::vector<Game::Character::ControlsType> TransformationTypes;

    // The registered manager; when none is, the first one in the scene (then kept).
    static GameManager* Instance();
    void Awake() override;
};

}  // namespace Game::GlobalComponent
