#pragma once
// Scene and menu enumerations; a scene is loaded by its member's name.
#include <string>

namespace Game::GlobalComponent {

class Constants {
public:
    enum class Scenes { MainMenu = 0, GamePlay = 1, PerformanceScene = 2 };
    enum class MenuState { None = 0, Levels = 1 };

    static std::string SceneName(Scenes scene) {
        switch (scene) {
            case Scenes::MainMenu: return "MainMenu";
            case Scenes::GamePlay: return "GamePlay";
            case Scenes::PerformanceScene: return "PerformanceScene";
        }
        return std::to_string(static_cast<int>(scene));
    }
    // Whether the value is one of the members above (any other value stands for the scene of that build index).
    static bool IsNamed(Scenes scene) {
        return scene == Scenes::MainMenu || scene == Scenes::GamePlay || scene == Scenes::PerformanceScene;
    }
};

}  // namespace Game::GlobalComponent
