/*
 * Turns the game's arguments into an Options value, or into an exit code with the text to print.
 * Nothing is printed and the process is not ended here: the caller looks at exitCode first and
 * uses the options only when it is empty. The two check functions serve as CLI11 validators, where
 * an empty string means the value is accepted.
 */
#include "app/superhero/CommandLine.h"

#include "engine/core/Error.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace Superhero {
namespace {

// CLI11's own range checks print their bounds as full doubles (309 digits); this one says what it wants.
std::string CheckSeconds(const std::string& text) {
    const std::string wanted = fmt::format("expected seconds of game time from 0 to {:.0f}, got \"{}\"", kMaxSeconds, text);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "10s" parses as 10 but stops short of the end, so it is
    // refused.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return wanted;
    // from_chars accepts "inf" and "nan", hence the finite test. Both 0 and the maximum itself are
    // allowed.
    if (!std::isfinite(value) || value < 0 || value > kMaxSeconds) return wanted;
    return {};
}

// Uses the engine's own parser, so the option accepts exactly the names the engine knows.
std::string CheckLogLevel(const std::string& text) {
    try {
        Engine::Log::ParseLevel(text);
    } catch (const Engine::Error& e) {
        return e.what();
    }
    return {};
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
    CommandLine result;
    Options& o = result.options;
    // Kept as text until parsing succeeds, because the option's target is an optional that must
    // stay empty when no level is given.
    std::string logLevel;
    CLI::App cli{"superhero: an open-world superhero action game"};
    cli.add_flag("--headless", o.headless, "No window; run the player loop on a fixed clock");
    cli.add_option("--scene", o.scene, "Scene to start in")->capture_default_str();
    cli.add_option("--seconds", o.seconds,
                   fmt::format("Stop after this many seconds of game time, 0 to {:.0f} (0: until quit; headless "
                               "runs default to {:.0f})",
                               kMaxSeconds, kHeadlessDefaultSeconds))
        ->check(CLI::Validator(CheckSeconds, "SECONDS"));
    cli.add_option("--data-dir", o.dataDir, "Folder of the preference store and settings");
    cli.add_option("--seed", o.seed, "Seed of the game's random numbers")->capture_default_str();
    auto* level = cli.add_option("--log-level", logLevel,
                                 "trace, debug, info, warning, error or off; wins over the game's own log switch")
                      ->check(CLI::Validator(CheckLogLevel, "LEVEL"));
    cli.add_option("--screenshot", o.screenshot, "Write the first rendered frame to this PNG file");
    cli.add_flag("--returning-player", o.returningPlayer,
                 "Play as a returning player: the profile counts the intro and the tutorial as seen");
    cli.add_flag("--debug-keys", o.debugKeys,
                 "Developer keys in GamePlay: teleports, mission completion, kill, fly, enemy drops (see README)");
    cli.add_flag("--debug-tools", o.debugTools, "The \"Debug tools\" window among the debug panels in GamePlay");
    cli.add_option("--service", o.services, "Service setting section.key=value (over services.json)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Collects what CLI11 would print. Help is caught here too, as it is derived from
        // ParseError, and gives exit code 0.
        std::ostringstream out, err;
        result.exitCode = cli.exit(e, out, err);
        result.message = out.str() + err.str();
        return result;
    }
    // Cannot fail on a bad name, since the validator has already parsed the same text.
    if (level->count() > 0) o.logLevel = Engine::Log::ParseLevel(logLevel);
    return result;
}

std::string UnknownSceneMessage(std::string_view scene, const std::vector<std::string>& registered) {
    for (const auto& name : registered)
        if (name == scene) return {};
    std::string list;
    // Each name is quoted: "Consent", "Starter". An empty registry gives "none".
    for (const auto& name : registered) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return fmt::format("unknown scene \"{}\"; the scenes are {}", scene, list.empty() ? "none" : list);
}

}  // namespace Superhero
