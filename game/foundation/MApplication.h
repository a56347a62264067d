#pragma once
// The chosen level and the menu state handed from scene to scene. Its class initialisation forbids screen sleep.
#include "game/foundation/Constants.h"

namespace Game::GlobalComponent {

class MApplication {
public:
    static MApplication& instance();

    static int CurrentLevel();
    static void SetCurrentLevel(int level);
    static Constants::MenuState MenuState();
    static void SetMenuState(Constants::MenuState state);

private:
    static void EnsureInitialized();
};

}  // namespace Game::GlobalComponent
