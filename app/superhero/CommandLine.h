#pragma once
// The game's command line: what each option means, and the checks that refuse what cannot be run.
#include "engine/core/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Superhero {

struct Options {
    bool headless = false;
    std::string scene = "Consent";  // the first scene: the consent form, then "Starter"
    double seconds = 0;  // 0: until quit (a headless run then stops after kHeadlessDefaultSeconds)
    std::string dataDir;
    unsigned seed = 1;
    // Only when given: a level from the command line wins over the game's own log switch.
    std::optional<Engine::LogLevel> logLevel;
    std::string screenshot;
    std::vector<std::string> services;
    // The profile counts the intro and the tutorial as seen (a returning player's first scene).
    bool returningPlayer = false;
    // The developer keys and the "Debug tools" window in "GamePlay" (always on in a debug build).
    bool debugKeys = false;
    bool debugTools = false;
};

inline constexpr double kHeadlessDefaultSeconds = 10.0;
// The longest run --seconds accepts (a bit over eleven days of game time).
inline constexpr double kMaxSeconds = 1e6;

struct CommandLine {
    Options options;
    // Set when the program ends at once: 0 after --help, non-zero after a mistake.
    std::optional<int> exitCode;
    // What to print before ending: the help text, or the mistake (for standard error).
    std::string message;
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

// Empty when `scene` is one of `registered`; otherwise the message that names it and lists the scenes there are.
std::string UnknownSceneMessage(std::string_view scene, const std::vector<std::string>& registered);

}  // namespace Superhero
