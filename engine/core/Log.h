#pragma once
// Engine log facade: every log line of the engine and the game goes through here.
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Off = 5 };

struct LogLine {
    LogLevel level;
    std::string_view text;
};

class Log {
public:
    using Subscriber = std::function<void(const LogLine&)>;

    // Process-wide switch; while off nothing is written or handed to subscribers (unless the user chose a level,
    // see SetUserLevel).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // The level the user asked for on the command line. It wins over the game's switch and its own level
    // changes: while set, exactly the lines at or above it are written, whatever SetEnabled and SetLevel say
    // (Off writes nothing). ClearUserLevel goes back to the switch and the game's level.
    static void SetUserLevel(LogLevel level);
    static void ClearUserLevel();
    static bool HasUserLevel();
    // "trace", "debug", "info", "warning"/"warn", "error", "off"; throws Engine::Error on anything else.
    static LogLevel ParseLevel(std::string_view name);

    // Subscribers receive every line that passes the switch and the level, in subscription order.
    static std::size_t Subscribe(Subscriber subscriber);
    static void Unsubscribe(std::size_t id);

    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        if (Passes(LogLevel::Debug)) Write(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        if (Passes(LogLevel::Info)) Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        if (Passes(LogLevel::Warning)) Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        if (Passes(LogLevel::Error)) Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static bool Passes(LogLevel level);
};

}  // namespace Engine
