/*
 * Clamping returns ActivateValue itself at the top, so the exact comparison detects a full gauge;
 * the events fire only when the active flag changes.
 */
#include "game/missions/ZombiePosionTimer.h"

#include <algorithm>

namespace Game::Missions {

void ZombiePosionTimer::SetValue(float value) {
    m_Value = std::clamp(value, 0.0f, std::max(ActivateValue, 0.0f));
    SetActivate(m_Value == ActivateValue);
}

void ZombiePosionTimer::SetActivate(bool active) {
    if (m_Activate == active) return;
    m_Activate = active;
    if (active)
        OnActivate.Invoke();
    else
        OnDeactivate.Invoke();
}

}  // namespace Game::Missions
