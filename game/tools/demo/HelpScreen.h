#pragma once
// The demo's help box: the controls of the current camera mode (or, for a dead player, how to bring him back),
// shown and hidden with H. Its drawing pass fills the box and text panel set on it each late frame.
#include "game/camera/CameraMode.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game::Character::Demo {

class HelpScreen : public Engine::Behaviour {
    ENGINE_COMPONENT(HelpScreen)
public:
    static constexpr float Width = 300.0f;
    static constexpr int FontSize = 12;

    // Screen position of the box, top-left origin (the box sits 30 px below it).
    Engine::Vector2 guiPos;
    Engine::Vector2 showLiveGUIPos;
    bool show = true;
    bool showLiveGUI = false;
    // The panel drawn: its box (anchored top-left) and the text inside.
    Engine::Ref<Engine::RectTransform> box;
    Engine::Ref<Engine::UI::Text> text;

    void Update() override;
    void LateUpdate() override;

    // Draws the box for the current camera mode, or the resurrect line.
    void Show(bool dieInfo);
    static std::string HelpText(Game::Character::Modes::Type mode, bool dieInfo);
    static float BoxHeight(bool dieInfo) { return dieInfo ? 50.0f : 200.0f; }
};

}  // namespace Game::Character::Demo
