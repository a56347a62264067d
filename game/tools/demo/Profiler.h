#pragma once
// Named stopwatches for timing code by hand; Stop of a name never started throws.
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace Game::Character::Utils {

class Profiler {
public:
    // Restarts the named stopwatch from zero, registering a new name.
    static void Start(const std::string& name);
    // Throws std::out_of_range for a name never started.
    static void Stop(const std::string& name);
    // "name 12 [ms] | 12345 [us]" per segment, in name order.
    static std::vector<std::string> GetResults();
    static void Clear() { Segments().clear(); }

private:
    struct Stopwatch {
        std::chrono::steady_clock::time_point started;
        std::chrono::steady_clock::duration elapsed{};
        bool running = false;
        std::chrono::steady_clock::duration Elapsed() const;
    };
    static std::map<std::string, Stopwatch>& Segments();
};

}  // namespace Game::Character::Utils
