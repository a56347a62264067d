#pragma once
// The combo meter of "GamePlay" on the HUD's right, below the minimap: "ComboPanel" with the meter's text
// ("X3 COMBO with Fists") and "ComboSlider", the part of the combo window left. The combo manager hides it
// until a kill shows it.
namespace Game::Weapons {
class ComboManager;
}

namespace Content {

class HudCanvas;

class ComboMeter {
public:
    static constexpr float Width = 340.0f;
    static constexpr float Height = 78.0f;

    // Builds the meter and hands its panel, text and slider to the manager.
    static void Build(HudCanvas& hud, Game::Weapons::ComboManager& manager);
};

}  // namespace Content
