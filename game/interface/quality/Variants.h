#pragma once
// The processor test's workload patterns: the nine DNA-variant patterns of the regex-redux benchmark.
#include <string>
#include <vector>

namespace Game::GlobalComponent {

class Variants {
public:
    // A fresh copy each call (building it is part of the work measured).
    static std::vector<std::string> variantsCopy();
};

}  // namespace Game::GlobalComponent
