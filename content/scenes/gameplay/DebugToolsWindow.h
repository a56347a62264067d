#pragma once
// The "Debug tools" window among the debug panels (backquote shows them): the buttons an editor's inspector
// would show for the debug components on its object: hurt the hero, lay him down as a ragdoll, let the next
// help offer come at once, switch to the robot hero and back, list and empty the item database.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Game::Tools {
class PlayerSwitchTest;
class TestItemSystem;
class TestsHelper;
}  // namespace Game::Tools

namespace Content {

inline constexpr const char* kDebugToolsWindow = "Debug tools";

class DebugToolsWindow : public Engine::Behaviour {
    ENGINE_COMPONENT(DebugToolsWindow)
public:
    Engine::Ref<Game::Tools::TestsHelper> helper;
    Engine::Ref<Game::Tools::PlayerSwitchTest> switcher;
    Engine::Ref<Game::Tools::TestItemSystem> items;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();
    // Runs a button's operation; what it raised shows under the buttons (and in the log).
    template <typename F>
    void Press(F&& operation);

    int panel_ = -1;
    std::string lastError_;
};

}  // namespace Content
