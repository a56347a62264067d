/*
 * Keeps a visibility flag that H toggles in Update, and in LateUpdate applies it to the panel and
 * rebuilds the text. Because a visible panel is refilled each late frame, a change of camera mode
 * or the player's death appears without any notification. HelpText depends on its arguments alone,
 * so it can be used without a panel.
 */
#include "game/tools/demo/HelpScreen.h"

#include "game/camera/CameraManager.h"
#include "game/city/npc/EntityManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutGroup.h"

namespace Game::Character::Demo {

using Game::Character::Modes::Type;

std::string HelpScreen::HelpText(Type mode, bool dieInfo) {
    // Death takes precedence over the mode: neither the general lines nor the mode's controls are
    // added, which suits the 50 px box used for this case.
    if (dieInfo) return "Press 'R' to resurect player.";
    std::string help = "Press Tab to lock mouse cursor\nPress Escape to unlock it\n";
    help += "Press 'H' to show/hide this window\n\n";
    switch (mode) {
        case Type::ThirdPerson:
            help += "WASD - move around the scene\nRight mouse button - Aim\nLeft mouse button - Shoot\n"
                    "Space - jump\nC - crouch\nLShift - Sprint\nCapsLock - Walk\n----------------------------\n"
                    "You can use gamepad as well!\n";
            break;
        case Type::RTS:
            help += "Use Right mouse button to set waypoint position.\nUse Right mouse button to attack enemies.\n"
                    "To move the camera move your mouse to screen.\nborder, use WSAD or drag the scene.\n"
                    "Use Mouse scrollwheel to zoom the camera.\nUse '[' and ']' to rotate the camera.\n";
            break;
        case Type::RPG:
            help += "Use Right mouse button to set waypoint position.\nUse Right mouse button to attack enemies.\n"
                    "Use Mouse scrollwheel to zoom the camera.\nUse '[' and ']' to rotate the camera.\n";
            break;
        case Type::LookAt:
            help += "Randomly choose camera position and target.\n"
                    "You can click on LookAt button again to repeat\nthe process.\n";
            break;
        case Type::Orbit:
            help += "Use Right mouse button to rotate the camera.\nUse Left right mouse button to pan the camera.\n"
                    "Use Mouse scrollwheel to zoom the camera.\n"
                    "Use Middle mouse double-click button to reset camera target\n";
            break;
        case Type::Dead:
            help += "Camera without controls, just rotating around\ncharacter.\n";
            break;
        // Modes without a case, including None, keep just the cursor and window lines built above.
        default:
            break;
    }
    return help;
}

void HelpScreen::Update() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::H)) show = !show;
}

void HelpScreen::LateUpdate() {
    // Runs before the early return, since otherwise pressing H could never hide a panel that is
    // already open.
    if (box) box->gameObject()->SetActive(show);
    if (!show) return;
    const auto* player = Game::Character::Extras::EntityManager::Instance().Player();
    // With no player registered this is false, so the ordinary controls are shown.
    Show(player && player->IsDead());
}

void HelpScreen::Show(bool dieInfo) {
    // Without a camera mode the box holds the general lines only.
    Type mode = Type::None;
    if (CameraManager* cameras = CameraManager::Instance())
        if (cameras->currMode) mode = cameras->currMode->Type();
    // The box and the label are tested separately, so a panel with only one of them set still gets
    // that part updated.
    if (Engine::RectTransform* rect = box.Get()) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        // Offsets are measured upwards from the top-left anchor, hence the minus: a guiPos of (10,
        // 20) places the box at (10, -50).
        rect->SetAnchoredPosition({guiPos.x, -(guiPos.y + 30.0f)});
        rect->SetSizeDelta({Width, BoxHeight(dieInfo)});
    }
    if (Engine::UI::Text* label = text.Get()) {
        label->SetFontSize(FontSize);
        label->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
        label->SetText(HelpText(mode, dieInfo));
    }
}

}  // namespace Game::Character::Demo
