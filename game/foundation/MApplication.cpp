/*
 * Keeps the level and the menu state in one file-local struct for the whole process. Each static
 * accessor first runs a set-up that does its work once and again after a runtime reset. The values
 * live in memory alone and go back to level 1 and None at a reset.
 */
#include "game/foundation/MApplication.h"

#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"

namespace Game::GlobalComponent {

namespace {
struct State {
    bool initialized = false;
    int currentLevel = 1;
    Constants::MenuState menuState = Constants::MenuState::None;
};
State g_state;
}  // namespace

void MApplication::EnsureInitialized() {
    if (g_state.initialized) return;
    g_state.initialized = true;
    Engine::Screen::SetSleepTimeout(Engine::SleepTimeout::NeverSleep);
    static bool subscribed = false;
    // Kept outside State, because a reset clears initialized and the next accessor comes through
    // here again; without this flag it would add another handler.
    if (!subscribed) {
        subscribed = true;
        // One process is one game; tests reset the runtime between games.
        Engine::Runtime::resetting().Add([] { g_state = State{}; });
    }
}

MApplication& MApplication::instance() {
    EnsureInitialized();
    static MApplication application;
    return application;
}

int MApplication::CurrentLevel() {
    EnsureInitialized();
    return g_state.currentLevel;
}

void MApplication::SetCurrentLevel(int level) {
    EnsureInitialized();
    g_state.currentLevel = level;
}

Constants::MenuState MApplication::MenuState() {
    EnsureInitialized();
    return g_state.menuState;
}

void MApplication::SetMenuState(Constants::MenuState state) {
    EnsureInitialized();
    g_state.menuState = state;
}

}  // namespace Game::GlobalComponent
