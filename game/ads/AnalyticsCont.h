#pragma once
// Counters that the analytics events report.

namespace Game::Ads {

class AnalyticsCont {
public:
    // The hero's deaths.
    static inline int qDiedTimes = 0;
};

}  // namespace Game::Ads
