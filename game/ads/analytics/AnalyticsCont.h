#pragma once
// The play clock and the quit report: lives across scenes, counts minutes of game time (paused minutes are not
// counted) and, when the application quits, sends "playerQuitInfo" with the run's statistics. The statistics are
// static so the hero and the missions update them without a reference.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

#include <string>

namespace Game::Ads {

class AnalyticsCont : public Engine::Behaviour {
    ENGINE_COMPONENT(AnalyticsCont)
public:
    static constexpr float MinuteSeconds = 60.0f;

    // The active scene's name at quit.
    static inline std::string sceneName;
    // Side missions passed and failed, and the hero's deaths.
    static inline int qPasssedTimes = 0;
    static inline int qFailedTimes = 0;
    static inline int qDiedTimes = 0;
    // Minutes of game time since this component started.
    int totalMinutes = 0;
    // The index of the last side mission; -1 before one.
    static inline int lastMissionIndex = -1;
    // At quit: the rounded minutes and the stored side-mission number.
    static inline int totalSessTime = 0;
    static inline int totalMissions = 0;

    // 0 for up to 3 minutes, 5 for 4, else rounded down to a multiple of 5.
    static int RoundedMinutes(int minutes);

    void Start() override;
    void OnApplicationQuit() override;

private:
    Engine::Routine PlayClock();
};

}  // namespace Game::Ads
