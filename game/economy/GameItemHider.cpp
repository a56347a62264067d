/*
 * Keeps an item's hidden state, stored under KeySave when that is set and otherwise only in
 * memory.
 */
#include "game/economy/GameItemHider.h"

#include "game/foundation/AppPreferences.h"

using Game::GlobalComponent::AppPreferences;

namespace Game::Items {

void SimpleGameItemHider::OnEnable() {
    // Taken before the stored value is applied, since Clear restores from it.
    DefaultValue = m_IsHide;
    if (!KeySave.empty() && AppPreferences::HasKey(KeySave)) {
        BeChanged = true;
        m_IsHide = AppPreferences::GetInt(KeySave) > 0;
    }
}

void SimpleGameItemHider::SetHide(bool value) {
    // An unchanged value writes nothing and leaves BeChanged alone.
    if (value == m_IsHide) return;
    m_IsHide = value;
    if (!KeySave.empty()) {
        AppPreferences::SetInt(KeySave, value ? 1 : 0);
        AppPreferences::Save();
    }
    BeChanged = true;
}

void SimpleGameItemHider::Clear() {
    if (!KeySave.empty() && AppPreferences::HasKey(KeySave)) AppPreferences::DeleteKey(KeySave);
    if (BeChanged) m_IsHide = DefaultValue;
    BeChanged = false;
}

}  // namespace Game::Items
