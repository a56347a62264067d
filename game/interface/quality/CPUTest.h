#pragma once
// The processor test: every physics step runs the regex-redux replacement chain and builds the variant patterns
// count x point times, timing the step by the wall clock; a mean step of MaxLeadTime milliseconds scores 0,
// an instant one 100. The text it works on is the empty text the device reads: it never touches the process's
// standard input (reading it would block in a terminal and swallow input meant for someone else).
#include "game/interface/quality/PerformanceTest.h"

#include <vector>

namespace Game::GlobalComponent {

class CPUTest : public PerformanceTest {
    ENGINE_COMPONENT(CPUTest)
public:
    static constexpr float point = 0.27f;
    static constexpr float MaxLeadTime = 50.0f;

    // The work's result of the last repetition (discarded).
    std::size_t s = 0;
    int count = 100;
    double time = 0.0;
    double t = 0.0;
    double absLeadTime = 0.0;
    double minLeadTime = 10000.0;
    double maxLeadTime = 0.0;
    bool isInit = false;
    float timer = 0.0f;
    std::vector<double> results;

    void Init() override;
    void EndTesting() override;
    void FixedUpdate() override;

    // One repetition of the workload over text; the length of what the chain leaves.
    static std::size_t Work(const std::string& text);
};

}  // namespace Game::GlobalComponent
