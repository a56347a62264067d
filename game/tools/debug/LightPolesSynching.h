#pragma once
// A timing test: two seconds after it starts it runs one counting loop on a background worker (about 1 ms of
// sleep a step) and the same loop on the main thread (no pause), and logs how long each took from its own start
// stamp to its last step. Instances share the loop bound and the stamps, so a second run started while a first
// runs on changes the first's bound; they are atomics, so that sharing is no data race.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/jobs/JobHandle.h"

#include <atomic>
#include <chrono>

namespace Game::Tools {

class LightPolesSynching : public Engine::Behaviour {
    ENGINE_COMPONENT(LightPolesSynching)
public:
    using Clock = std::chrono::system_clock;
    static constexpr float StartDelay = 2.0f;

    int length = 100;
    static inline std::atomic<int> checkLength{1000};
    // Wall-clock start stamps of loops 1, 2 and 3, in clock ticks; nothing writes t2.
    static inline std::atomic<Clock::rep> t1{0};
    static inline std::atomic<Clock::rep> t2{0};
    static inline std::atomic<Clock::rep> t3{0};

    // Hands loop 1 to a background worker and returns at once; the handle completes when the loop has ended.
    Engine::JobHandle Method1();
    // Loop 2, 100 ms of blocking a step; nothing starts it.
    void Method2();
    // Loop 3, on the calling thread.
    void Method3();
    static void checkFunc1(int i);
    static void checkFunc2(int i);
    static void checkFunc3(int i);

    void Start() override;

private:
    Engine::Routine Run();
};

}  // namespace Game::Tools
