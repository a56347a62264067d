#pragma once
// The scenes the game starts through: "Consent" (the consent form while it is required), "Starter" (start-up,
// the first-run benchmark inside it), "PerformanceScene"
// (the benchmark on its own), "MainMenu" (a placeholder until the menus exist) and "GamePlay" (built in load
// steps, see scenes/gameplay/GamePlaySteps.h).
namespace Content {

void BuildConsentScene();
void BuildStarterScene();
void BuildPerformanceScene();
void BuildMainMenuScene();
// "V7EruriDoza": the in-play ad break's wheel, loaded additively.
void BuildSpinWheelScene();
// "IntroBoss": the intro cutscene's boss shot, loaded additively.
void BuildIntroBossScene();

// Registers the four scenes, "GamePlayPackageCars", the additive scenes ("V7EruriDoza", "IntroBoss", "Arena")
// and the free-flow sample with the scene manager, and the loading screen's template.
void RegisterStartupScenes();

}  // namespace Content
