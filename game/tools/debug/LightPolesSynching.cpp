#include "game/tools/debug/LightPolesSynching.h"

#include "engine/core/Log.h"
#include "engine/jobs/BackgroundTask.h"

#include <cstdio>
#include <thread>

namespace Game::Tools {

namespace {

using Clock = LightPolesSynching::Clock;

Clock::rep Now() { return Clock::now().time_since_epoch().count(); }

// One step: a console line, and on the last step the seconds since the loop's stamp.
void Step(int i, const char* line, const char* took, const std::atomic<Clock::rep>& stamp) {
    std::puts(line);
    if (i + 1 != LightPolesSynching::checkLength.load()) return;
    const Clock::duration elapsed(Now() - stamp.load());
    Engine::Log::Info("{}{}", took, std::chrono::duration<double>(elapsed).count());
}

}  // namespace

void LightPolesSynching::checkFunc1(int i) { Step(i, " Method 1", "Time took 1: ", t1); }
void LightPolesSynching::checkFunc2(int i) { Step(i, " Method 2", "Time took 2: ", t2); }
void LightPolesSynching::checkFunc3(int i) { Step(i, " Method 3", "Time took 3: ", t3); }

void LightPolesSynching::Start() { StartRoutine(Run()); }

Engine::Routine LightPolesSynching::Run() {
    co_await Engine::WaitSeconds(StartDelay);
    // A negative bound would run nothing anyway; it must not reach a run that is under way.
    if (length < 0) co_return;
    checkLength = length;
    t1 = Now();
    Method1();
    t3 = Now();
    Method3();
}

Engine::JobHandle LightPolesSynching::Method1() {
    // The worker belongs to the engine's pool, which joins it when the game quits.
    return Engine::BackgroundTask::Run([] {
        for (int i = 0; i < checkLength.load(); ++i) {
            checkFunc1(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
}

void LightPolesSynching::Method2() {
    for (int i = 0; i < checkLength.load(); ++i) {
        checkFunc2(i);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void LightPolesSynching::Method3() {
    for (int i = 0; i < checkLength.load(); ++i) checkFunc3(i);
}

}  // namespace Game::Tools
