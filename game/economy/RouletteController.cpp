/*
 * Keeps one spin count in step between memory, two preference keys and the screen. Awake claims
 * the instance slot, then loads the count and zeroes it unless its check value agrees. After that
 * SetSpins is the way to change it: it updates the display and writes count and check together.
 * OnDestroy writes once more and frees the slot.
 */
#include "game/economy/RouletteController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/RouletteChipsCheck.h"
#include "game/economy/RoulettePanel.h"
#include "game/foundation/AppPreferences.h"

#include <string>

using Game::GlobalComponent::AppPreferences;

namespace Roulette {

void RouletteController::Awake() {
    RouletteController*& slot = InstanceSlot();
    if (slot && slot != this) {
        // A duplicate leaves before it reads any preference, and its OnDestroy stores nothing
        // because the slot holds the other instance.
        Engine::Object::Destroy(gameObject());
        return;
    }
    slot = this;
    if (AppPreferences::HasKey(ChipsKey())) {
        m_RouletteChips = AppPreferences::GetInt(ChipsKey(), 0);
        m_RouletteHash = AppPreferences::GetInt(CheetKey(), 0);
        // Text, a float, a missing or wrong check value, or a negative count: the chips are void.
        if (m_RouletteChips < 0 || !AppPreferences::HasKey(CheetKey()) ||
            RouletteChipsCheck::Of(m_RouletteChips) != m_RouletteHash) {
            m_RouletteChips = 0;
            Store();
        }
    }
    ShowCount();
}

void RouletteController::OnDestroy() {
    if (InstanceSlot() != this) return;
    Store();
    InstanceSlot() = nullptr;
}

void RouletteController::SetSpins(int value) {
    m_RouletteChips = value;
    ShowCount();
    Store();
}

void RouletteController::ShowCount() {
    // At 0 the text keeps its last number, such as "1" after the final spin; only the button's
    // state changes.
    if (m_RouletteChips > 0 && m_ChipsIndicator) m_ChipsIndicator->SetText(std::to_string(m_RouletteChips));
    if (m_ShowButton) {
        Engine::GameObject* button = m_ShowButton->gameObject();
        const bool show = m_RouletteChips > 0;
        if (button->activeSelf() != show) button->SetActive(show);
    }
}

void RouletteController::Store() {
    // Recomputed at every write: a count stored with an old check value would load as 0.
    m_RouletteHash = RouletteChipsCheck::Of(m_RouletteChips);
    AppPreferences::SetInt(ChipsKey(), m_RouletteChips);
    AppPreferences::SetInt(CheetKey(), m_RouletteHash);
    AppPreferences::Save();
}

void RouletteController::SetCurrent() {
    if (m_RoulettePanel) m_RoulettePanel->SetController(this);
}

void RouletteController::ClearPrefs() {
    if (AppPreferences::HasKey(ChipsKey())) AppPreferences::DeleteKey(ChipsKey());
    if (AppPreferences::HasKey(CheetKey())) AppPreferences::DeleteKey(CheetKey());
}

}  // namespace Roulette
