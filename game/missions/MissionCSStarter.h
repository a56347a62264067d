#pragma once
// The subtitles of the zone missions' cutscenes: the lines of one mission kind, shown one after another on game
// time. The cutscene's end is signalled on its own.
#include "game/missions/missionZType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Text;
}

namespace Game::Missions {

class MissionCSStarter : public Engine::Behaviour {
    ENGINE_COMPONENT(MissionCSStarter)
public:
    struct subD {
        float delay = 0.0f;
        std::string subString;
    };
    struct missionStory {
        missionZType mType = missionZType::gangWar;
        std::vector<subD> subs;
        float endIn = 0.0f;
    };

    std::vector<missionStory> allExistingMissions;
    Engine::Ref<Engine::UI::Text> subtitleText;

    // Starts the subtitles of that kind; logs when the kind has none.
    void startThisMission(int kind);

private:
    Engine::Routine subtitlesRoutine(missionStory story);
};

}  // namespace Game::Missions
