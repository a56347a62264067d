/*
 * Keeps one stopwatch per name in a shared sorted map: Start resets an entry, Stop freezes it, and
 * GetResults formats them all without stopping any.
 */
#include "game/tools/demo/Profiler.h"

#include <fmt/format.h>

namespace Game::Character::Utils {

using Clock = std::chrono::steady_clock;

std::map<std::string, Profiler::Stopwatch>& Profiler::Segments() {
    static std::map<std::string, Stopwatch> segments;
    return segments;
}

// A running watch adds the time since its start, so results can be read mid-measurement.
Clock::duration Profiler::Stopwatch::Elapsed() const { return running ? elapsed + (Clock::now() - started) : elapsed; }

void Profiler::Start(const std::string& name) {
    Stopwatch& watch = Segments()[name];
    watch.elapsed = {};
    watch.started = Clock::now();
    watch.running = true;
}

void Profiler::Stop(const std::string& name) {
    Stopwatch& watch = Segments().at(name);
    // A second Stop changes nothing, so the time after the first one is not added.
    if (!watch.running) return;
    watch.elapsed += Clock::now() - watch.started;
    watch.running = false;
}

std::vector<std::string> Profiler::GetResults() {
    std::vector<std::string> results;
    for (const auto& [name, watch] : Segments()) {
        // Read once so both units describe the same instant; 1500 us prints as 1 ms and 1500 us,
        // as the cast truncates.
        const auto elapsed = watch.Elapsed();
        results.push_back(fmt::format("{} {} [ms] | {} [us]", name,
                                      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(),
                                      std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
    }
    return results;
}

}  // namespace Game::Character::Utils
