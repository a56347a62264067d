#pragma once
// Analytics: named events with parameters, appended as one JSON object a line to a file in the data folder
// (analytics.fileName). The second, progression service writes into the same file (ProgressionAnalytics.h).
//
//     {"time":"2025-01-31T12:00:00.250Z","service":"analytics","event":"shopPurchase",
//      "params":{"itemType":"Gun","itemPrice":300}}
//
// Parameters keep their order; whole numbers are written as 64-bit integers. A file that would grow past
// analytics.maxFileBytes is rotated first (name.1.jsonl is the newest old file; analytics.keepFiles are
// kept). A write that fails is dropped with one error line (one more only after a write succeeded again).
// Any thread may log; lines are written whole, in the order the calls took the file.
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, double, std::string>;

    AnalyticsParameter(std::string parameterName, std::string_view text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    template <std::integral T>
    AnalyticsParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    AnalyticsParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(static_cast<double>(number)) {}

    std::string name;
    Value value;
};

// What the start-up check of the service answers.
enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableMissing = 2, UnavailableOther = 3 };

class Analytics {
public:
    // After analytics.checkDelay: Available when analytics.available, else UnavailableMissing.
    static void CheckDependencies(std::function<void(DependencyStatus)> onChecked);

    // Collection is on unless analytics.enabled is false or this switched it off.
    static void SetCollectionEnabled(bool enabled);
    static bool isCollectionEnabled();

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);
    template <typename T>
    static void LogEvent(std::string_view name, std::string parameterName, T value) {
        LogEvent(name, std::vector<AnalyticsParameter>{AnalyticsParameter(std::move(parameterName), value)});
    }

    // The folder the file lives in (Services::Initialize passes the data folder).
    static void UseFolder(const std::filesystem::path& folder);
    static std::filesystem::path filePath();
    // Lines written since the last runtime reset (both services).
    static std::uint64_t linesWritten();
};

}  // namespace Engine
