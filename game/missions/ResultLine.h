#pragma once
// One named score of a result table.
#include <string>
#include <utility>

namespace Vorbek::GameModes {

struct ResultLine {
    std::string Name;
    float Result = 0.0f;

    ResultLine() = default;
    ResultLine(std::string name, float result) : Name(std::move(name)), Result(result) {}
};

}  // namespace Vorbek::GameModes
