#pragma once
// Counters that the analytics events report.

namespace Game::Ads {

class AnalyticsCont {
public:
    // The hero's deaths.
    static inline int qDiedTimes = 0;
    // The number of the last mission started, for the quit report.
    static inline int lastMissionIndex = 0;
    // Missions of any family passed and failed.
    static inline int qPasssedTimes = 0;
    static inline int qFailedTimes = 0;
};

}  // namespace Game::Ads
