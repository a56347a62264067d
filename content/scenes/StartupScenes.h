#pragma once
// The scenes the game starts through: "Starter" (start-up, the first-run benchmark inside it), "PerformanceScene"
// (the benchmark on its own), "MainMenu" and "GamePlay" (placeholders until the menus and the city exist).
namespace Content {

void BuildStarterScene();
void BuildPerformanceScene();
void BuildMainMenuScene();
void BuildGamePlayScene();

// Registers the four scenes with the scene manager, and the loading screen's template.
void RegisterStartupScenes();

}  // namespace Content
