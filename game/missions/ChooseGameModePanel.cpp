/*
 * Links a row of mode buttons to the game-mode manager. Awake hooks each button's click to
 * SelectGameModeButton, and OnEnable runs the same selection for the remembered button, so a click
 * and a reopening go through the same steps. Selection hands the mode to the manager, which
 * StartGame, RestartGame and EndGame then drive. The buttons read their icon, name and progress
 * from a visual mode they hold by raw pointer.
 */
#include "game/missions/ChooseGameModePanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/interface/ScalableElement.h"
#include "game/missions/Manager.h"
#include "game/missions/ResultTableShower.h"
#include "game/missions/VisualGameMode.h"

namespace Vorbek::GameModes::UI {

GameMode* GameModeButton::Mode() const { return m_visualGameMode ? m_visualGameMode->Mode() : nullptr; }

void GameModeButton::SetVisualMode(VisualGameMode* mode) {
    m_visualGameMode = mode;
    UpdateVisual();
}

void GameModeButton::UpdateVisual() {
    if (!m_visualGameMode) return;
    if (m_ModeIcon) m_ModeIcon->SetSprite(m_visualGameMode->ModeIcon());
    if (m_NameText) m_NameText->SetText(m_visualGameMode->ModeName());
}

void GameModeButton::SetSelecteStatus(bool selected) {
    if (m_ScalableElement) m_ScalableElement->SetSelectStatus(selected);
}

void GameModeButton::OnEnable() {
    if (!m_ProgressIcon) return;
    // Looked up on each enable, since UpdateVisual sets only the icon and the name; with no
    // progress sprite the badge is hidden.
    auto icon = m_visualGameMode ? m_visualGameMode->ProgressIcon() : nullptr;
    if (icon) m_ProgressIcon->SetSprite(icon);
    m_ProgressIcon->gameObject()->SetActive(icon != nullptr);
}

}  // namespace Vorbek::GameModes::UI

namespace Game::Missions {

using Vorbek::GameModes::UI::GameModeButton;

void ChooseGameModePanel::Awake() {
    for (const auto& ref : m_GameModeButtons) {
        GameModeButton* b = ref.Get();
        if (b && b->Button()) {
            Engine::Ref<GameModeButton> keep = b;
            b->Button()->onClick().AddListener([this, keep] { SelectGameModeButton(keep.Get()); });
        }
    }
}

void ChooseGameModePanel::OnEnable() {
    // The first opening falls back to the front button; later ones keep the last choice.
    if (!lastSelected && !m_GameModeButtons.empty()) lastSelected = m_GameModeButtons.front();
    if (lastSelected) SelectGameModeButton(lastSelected.Get());
}

void ChooseGameModePanel::SelectGameModeButton(GameModeButton* button) {
    if (!button) return;
    Manager::SetCurrentMod(button->Mode());
    if (m_ResultTableShower)
        m_ResultTableShower->ShowTable(button->VisualMode() ? button->VisualMode()->ResultTable() : nullptr);
    for (const auto& ref : m_GameModeButtons) {
        GameModeButton* b = ref.Get();
        if (!b) continue;
        // Runs over all buttons, so selecting one also clears the mark on the others.
        b->SetSelecteStatus(b == button);
        if (b == button && m_Description && b->VisualMode()) m_Description->SetText(b->VisualMode()->Description());
    }
    lastSelected = button;
}

void ChooseGameModePanel::StartGame() {
    if (Manager::IsActivated())
        Manager::Restart();
    else
        Manager::Activate();
}

void ChooseGameModePanel::RestartGame() { Manager::Restart(); }

void ChooseGameModePanel::EndGame() { Manager::Deactivate(); }

}  // namespace Game::Missions
