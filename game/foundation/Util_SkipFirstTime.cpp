/*
 * A stored count of 0 or 1 is raised by one and the object hidden; from 2 on it stays visible.
 */
#include "game/foundation/Util_SkipFirstTime.h"

#include "game/foundation/AppPreferences.h"

#include "engine/core/GameObject.h"

namespace Game::GlobalComponent {

void Util_SkipFirstTime::OnEnable() {
    int opened = AppPreferences::GetInt(FirstTimeOpenKey);
    if (opened > 1) return;
    AppPreferences::SetInt(FirstTimeOpenKey, opened + 1);
    gameObject()->SetActive(false);
}

}  // namespace Game::GlobalComponent
