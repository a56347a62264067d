#pragma once
// The play scene's shared dialogs on the HUD's panels place: the yes/no offer dialog, the timed message box and
// the tooltip the power-up items open beside themselves. Each root stays live (so its Instance is found) and
// shows or hides a child.
namespace Engine {
class RectTransform;
}
namespace Game::UI {
class MessageDialog;
class UIDescriptor;
class UniversalYesNoPanel;
}  // namespace Game::UI

namespace Content {

struct InterfaceDialogObjects {
    Game::UI::UniversalYesNoPanel* yesNo = nullptr;
    Game::UI::MessageDialog* message = nullptr;
    Game::UI::UIDescriptor* tooltip = nullptr;
};

class InterfaceDialogs {
public:
    static constexpr float MessageCloseSeconds = 0.25f;

    static InterfaceDialogObjects Build(Engine::RectTransform* panels);
};

}  // namespace Content
