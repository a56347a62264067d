/*
 * Overrides the minimap's signal state between RuleBegin and RuleEnd.
 */
#include "game/missions/MapSettingInterpreter.h"

#include "game/interface/hud/MiniMap.h"

namespace Vorbek::GameModes::Inheritors {

void MapSettingInterpreter::RuleBegin() {
    // A second begin must not save the overridden state as the old one, or RuleEnd would restore
    // the wrong value.
    if (m_Activate) return;
    auto* map = Game::UI::MiniMap::Instance();
    if (!map) return;
    m_OldSignal = map->HasSignal();
    map->SetHasSignal(m_HasSignal);
    m_Activate = true;
}

void MapSettingInterpreter::RuleEnd() {
    if (!m_Activate) return;
    if (auto* map = Game::UI::MiniMap::Instance()) map->SetHasSignal(m_OldSignal);
    m_Activate = false;
}

}  // namespace Vorbek::GameModes::Inheritors
