#pragma once
// Face of the missions for the floors below: whether a side mission runs, for the in-play ads and the quit report.
// Only one mission runs at a time: while one runs, the start points of the other two families are hidden. Counts
// the passed missions in the preference store and feeds the progression analytics and the quit report.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace Engine {
class GameObject;
}

namespace Game::Missions {

class MissionDependencyManager : public Engine::Behaviour {
    ENGINE_COMPONENT(MissionDependencyManager)
public:
    // The mission family; also the index of its container.
    enum class mdm_mission { main = 0, rampage = 1, fly = 2 };

    Engine::Ref<Engine::GameObject> mainMissionsContainer;
    Engine::Ref<Engine::GameObject> rampageContainer;
    Engine::Ref<Engine::GameObject> flyMissionsContainer;
    std::array<Engine::Ref<Engine::GameObject>, 3> missionsArray;
    // A mission of any family is running.
    static inline bool ruvoMissionFlag = false;
    // One more than the number of missions passed so far.
    static constexpr const char* missionPREF = "ruvoMissionPPX";
    static inline std::string lastMissionType = "noneTaken";
    bool initBool = false;
    // The progression statuses of the missions' analytics events.
    static constexpr int ProgressStart = 1, ProgressComplete = 2, ProgressFail = 3;

    // The game flow's manager, or none.
    static MissionDependencyManager* OfGameFlow();

    void ruvoMissionStarted(mdm_mission family);
    void ruvoMissionEnded(bool passed);
    void ruvoMissionLastIndex(int index);
    int getRuvoMissionIndex() const;
    void setRuvoMissionIndex(int index);
    static int getTotalMissions();
    // "missionInProgress" or "idle", for the quit report.
    static std::string missionState();
    void reInit();
};

}  // namespace Game::Missions
