#pragma once
// The first-run benchmark as the start scene and the benchmark scene both have it: three groups (the frame rate,
// the processor, 40 props created), a progress bar with its per cent, the device's memory, and the result panel
// for a device too weak to play well ("Play anyway" goes to the menu, "Bonus game" to "FreeFlowCombat").
namespace Engine {
class Transform;
}
namespace Game::GlobalComponent {
class PerformanceScene;
}

namespace Content {

struct BenchmarkContent {
    static constexpr float MenuDelay = 0.5f;
    // The groups' tests: 2.2 s in all, so the menu replaces the start scene within the 3 s a later launch shows
    // the loading screen for (and before the start scene's own banner, 4 s in).
    static constexpr float FrameRateSeconds = 1.0f;
    static constexpr float ProcessorSeconds = 0.6f;
    static constexpr float PropsSeconds = 0.6f;
    static constexpr int Props = 40;
    // The bonus game's place in the build list ("FreeFlowCombat", see StartupScenes.cpp).
    static constexpr int BonusGameBuildIndex = 5;

    // The benchmark's objects under parent (the active scene's root when null); its controller.
    static Game::GlobalComponent::PerformanceScene* Build(Engine::Transform* parent = nullptr);
    // The props' templates ("BenchmarkCrate", "BenchmarkBarrel").
    static void RegisterTemplates();
};

}  // namespace Content
