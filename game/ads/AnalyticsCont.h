#pragma once
// Counters that the analytics events report.
class AnalyticsCont {
public:
    // The hero's deaths.
    static inline int qDiedTimes = 0;
};
