/*
 * Measures the processor by repeating a fixed piece of text work in each physics step. Init clears
 * the figures and arms the countdown, FixedUpdate times one batch per step and keeps the running
 * statistics, and EndTesting turns the mean into the score and reports it.
 */
#include "game/interface/quality/CPUTest.h"

#include "game/interface/quality/Variants.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

#include <algorithm>
#include <chrono>
#include <numeric>
#include <regex>

namespace Game::GlobalComponent {

namespace {

struct Replacement {
    std::regex pattern;
    const char* with;
};

// Compiled once, on first use. The order matters, as later patterns consume what earlier ones
// insert: "tHaNxtHaN" becomes "<4>x<4>", then "|x|", then "-".
const std::vector<Replacement>& Chain() {
    static const std::vector<Replacement> chain = {
        {std::regex(">.*\n|\n"), ""},         {std::regex("tHa[Nt]"), "<4>"},
        {std::regex("aND|caN|Ha[DS]|WaS"), "<3>"}, {std::regex("a[NSt]|BY"), "<2>"},
        {std::regex("<[^>]*>"), "|"},         {std::regex("\\|[^|][^|]*\\|"), "-"},
    };
    return chain;
}

}  // namespace

std::size_t CPUTest::Work(const std::string& text) {
    std::string sequence = text;
    for (const Replacement& step : Chain()) sequence = std::regex_replace(sequence, step.pattern, step.with);
    return sequence.size() + Variants::variantsCopy().size();
}

void CPUTest::Init() {
    IsEnd = false;
    t = 0.0;
    absLeadTime = 0.0;
    maxLeadTime = 0.0;
    s = 0;
    // Starts high so that the first step shorter than this replaces it.
    minLeadTime = 10000.0;
    timer = DetectingTime;
    results.clear();
    isInit = true;
}

void CPUTest::FixedUpdate() {
    if (!isInit || IsEnd) return;
    const Engine::UtcTime started = Engine::WallClock::UtcNow();
    // With the default count of 100 this is 27 repetitions; a fraction is cut off.
    const int repetitions = static_cast<int>(static_cast<float>(count) * point);
    // What the device reads from its standard input: nothing.
    const std::string input;
    for (int i = 0; i < repetitions; ++i) s = Work(input);
    time = std::chrono::duration<double, std::milli>(Engine::WallClock::UtcNow() - started).count();
    results.push_back(time);
    minLeadTime = std::min(minLeadTime, time);
    maxLeadTime = std::max(maxLeadTime, time);
    absLeadTime = std::accumulate(results.begin(), results.end(), 0.0) / static_cast<double>(results.size());
    t += time;
    // Counts physics time, not the time measured: at a step of 0.02 a DetectingTime of 1 gives
    // about 50 samples, however slow the work is.
    timer -= Engine::Time::fixedDeltaTime();
    if (timer <= 0.0f) EndTesting();
}

void CPUTest::EndTesting() {
    isInit = false;
    // The factor 2 is 100 / MaxLeadTime: a mean of 10 ms scores 80, and 60 ms scores -20, as
    // nothing is clamped here.
    Result = static_cast<float>(100.0 - 2.0 * absLeadTime);
    Engine::Log::Info("CPUTest: mean step {} ms, score {}", absLeadTime, Result);
    CallEndTestingEvent(Result, this);
}

}  // namespace Game::GlobalComponent
