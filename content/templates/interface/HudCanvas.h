#pragma once
// The "GamePlay" canvas every HUD panel hangs from: a screen overlay scaled from a 1280 x 720 reference
// (between width and height, so a phone's wide screen keeps the sizes), a root fitted to the screen's safe
// area, and one anchor per place of the HUD. A panel finds its anchor through the scene's HudCanvas:
//
//     HudCanvas::Find()->Anchor(HudAnchor::Stats)      // in play, or
//     build.hud->GetComponent<HudCanvas>()->Anchor(...)  // in a "GamePlay" load step
//
// and sizes its text with the font sizes below, which read on a 1280 x 720 window.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
class Sprite;
namespace UI {
class Image;
class Text;
}
}  // namespace Engine

namespace Content {

enum class HudAnchor {
    Stats = 0,      // top left: health, stamina, money
    MiniMap = 1,    // top right
    Messages = 2,   // top centre: the message log, mission texts
    Crosshair = 3,  // the centre of the screen
    Controls = 4,   // along the bottom: stick on the left, action buttons on the right
    Panels = 5,     // the whole safe area: dialogs and full-screen panels
};

class HudCanvas : public Engine::Behaviour {
    ENGINE_COMPONENT(HudCanvas)
public:
    static constexpr float ReferenceWidth = 1280.0f;
    static constexpr float ReferenceHeight = 720.0f;
    static constexpr float MatchWidthOrHeight = 0.5f;
    static constexpr float Margin = 16.0f;  // between the anchors and the safe area's edges
    static constexpr int FontSize = 26;
    static constexpr int SmallFontSize = 20;
    static constexpr int TitleFontSize = 40;
    static constexpr int AnchorCount = 6;

    std::array<Engine::Ref<Engine::RectTransform>, AnchorCount> anchors;

    Engine::RectTransform* Anchor(HudAnchor anchor) const;
    // The game panel under Panels ("Game": the controls, hidden while another panel is open), else Panels.
    // A HUD button that must take taps over the controls' look area goes here.
    Engine::RectTransform* GamePanel() const;
    // The HUD of the loaded scenes; null when there is none.
    static HudCanvas* Find();

    // The canvas named "GamePlay" with its scaler, raycaster, safe-area root and anchors, and the event system
    // its panels need.
    static Engine::GameObject* Build();
    // A rect under parent placed at a corner or edge point of it (anchors and pivot on that point), sized and
    // moved from there.
    static Engine::RectTransform* Place(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 corner,
                                        Engine::Vector2 size, Engine::Vector2 position = {0.0f, 0.0f});
    // The soft disc of the HUD's round buttons and pads.
    static const std::shared_ptr<Engine::Sprite>& Disc();
    // An image of that colour on rect: the disc when round, else the plain rect.
    static Engine::UI::Image* Paint(Engine::RectTransform* rect, const Engine::Color& color, bool round = true);
    // A text in the HUD's style under parent (white, centred), sized to hold it.
    static Engine::UI::Text* AddText(Engine::Transform* parent, const std::string& name, const std::string& text,
                                     int fontSize = FontSize);
    // A cutscene's subtitle line: a dark strip along the bottom of parent, hidden, its text filling it (sized by
    // the strip, not by its first, empty, text). Returns the text; the strip is its parent.
    static Engine::UI::Text* SubtitleStrip(Engine::RectTransform* parent, const std::string& name);
    // The keys that press a button, written small on a dark plate ("KeyLabel") across its top edge (above a
    // small button), for a player at a keyboard; phones have no keys, so none is added there, nor for an empty
    // text. Returns the text.
    static Engine::UI::Text* AddKeyLabel(Engine::RectTransform* button, const std::string& keys);
    // The same at the right end inside a wide, low button, clear of its centred caption.
    static Engine::UI::Text* AddSideKeyLabel(Engine::RectTransform* button, const std::string& keys);
    static constexpr int KeyFontSize = 14;
};

}  // namespace Content
