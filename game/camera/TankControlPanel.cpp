/*
 * Keeps one shared reference to the live panel, passes opening and closing on to the stick-panel
 * helpers, and offers two of its methods as named messages.
 */
#include "game/camera/TankControlPanel.h"

#include "game/camera/ControlButtonManager.h"
#include "game/camera/Joystick.h"

namespace Game::Character {

namespace {
Engine::Ref<TankControlPanel> g_tankPanel;
}

TankControlPanel* TankControlPanel::Instance() { return g_tankPanel.Get(); }

void TankControlPanel::Awake() { g_tankPanel = this; }

void TankControlPanel::OnDestroy() {
    // Only the registered panel clears the reference. If a second panel woke later, it has taken
    // the reference over, and destroying the first must not remove it.
    if (g_tankPanel == this) g_tankPanel = nullptr;
}

void TankControlPanel::OnOpen() { OpenStickPanel(Joysticks, ButtonManager.Get(), GetInAnimationLength); }
void TankControlPanel::OnClose() { CloseStickPanel(Joysticks, ButtonManager.Get(), GetOutButton); }

void TankControlPanel::DefferedGetOutButtonActivate() { SetShown(GetOutButton, true); }

void TankControlPanel::setReloadValue(float value) {
    // Either indicator may be unset and is then skipped.
    if (Engine::UI::Image* image = ReloadIndicator.Get()) image->SetFillAmount(value);
    if (Engine::UI::Image* image = Reload2Indicator.Get()) image->SetFillAmount(value);
}

void TankControlPanel::DeclareMessages(Engine::MessageTable& m) {
    // The text is the message's name and does not follow a rename of the method.
    m.Add("DefferedGetOutButtonActivate", &TankControlPanel::DefferedGetOutButtonActivate);
    m.Add("setReloadValue", &TankControlPanel::setReloadValue);
}

}  // namespace Game::Character
