#pragma once
// The kinds of zone mission: they choose a zone's cutscene subtitles and name the mission in analytics.
#include <string_view>

namespace Game::Missions {

enum class missionZType { gangWar = 0, hostageRescue = 1, bombDefuse = 2, labRaid = 3, bossFight = 4 };

// The kind's analytics name; "unknown" for a value outside the list.
constexpr std::string_view missionZTypeName(missionZType type) {
    switch (type) {
        case missionZType::gangWar: return "gangWar";
        case missionZType::hostageRescue: return "hostageRescue";
        case missionZType::bombDefuse: return "bombDefuse";
        case missionZType::labRaid: return "labRaid";
        case missionZType::bossFight: return "bossFight";
    }
    return "unknown";
}

}  // namespace Game::Missions
