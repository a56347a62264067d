#pragma once
// The base of the benchmark's tests: each measures one thing for DetectingTime seconds after Init and reports
// its score (0 to about 100) once through EndTestingEvent.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Game::GlobalComponent {

class PerformanceTest : public Engine::Behaviour {
public:
    using CalcOfResults = Engine::Event<float, PerformanceTest*>;

    // The test has reported.
    bool IsEnd = false;
    // The test's score is not recorded.
    bool IsNotReturnResults = false;
    float DetectingTime = 1.0f;
    float Result = 0.0f;
    CalcOfResults EndTestingEvent;

    virtual void Init() = 0;
    virtual float GetResult() { return Result; }
    virtual void EndTesting() = 0;

    void CallEndTestingEvent(float score, PerformanceTest* test) {
        IsEnd = true;
        EndTestingEvent.Invoke(score, test);
    }
};

}  // namespace Game::GlobalComponent
