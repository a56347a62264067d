#include "engine/services/detail/AnalyticsSink.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/services/detail/ServiceState.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace Engine::Detail {
namespace {

std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
    return text;
}

// "analytics.jsonl" -> "analytics.2.jsonl"
std::filesystem::path Rotated(const std::filesystem::path& path, int index) {
    auto name = path.stem().string() + "." + std::to_string(index) + path.extension().string();
    return path.parent_path() / name;
}

}  // namespace

AnalyticsSink& AnalyticsSink::Instance() {
    static AnalyticsSink s;
    return s;
}

void AnalyticsSink::UseFolder(const std::filesystem::path& folder) {
    std::lock_guard lock(mutex_);
    folder_ = folder;
    folderSet_ = true;
    if (out_.is_open()) out_.close();
    openPath_.clear();
}

std::filesystem::path AnalyticsSink::PathLocked(const std::string& fileName) {
    if (!folderSet_) {
        folder_ = Application::persistentDataPath();
        folderSet_ = true;
    }
    return folder_ / fileName;
}

std::filesystem::path AnalyticsSink::filePath() {
    const auto name = WithServiceSettings([](const ServiceSettings& s) { return s.analytics.fileName; });
    std::lock_guard lock(mutex_);
    return PathLocked(name);
}

void AnalyticsSink::FailLocked(const std::string& what) {
    if (out_.is_open()) out_.close();
    openPath_.clear();
    if (failing_) return;
    failing_ = true;
    Log::Error("Analytics: {}; events are dropped until a write succeeds", what);
}

bool AnalyticsSink::OpenLocked(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    out_.open(path, std::ios::binary | std::ios::app);
    if (!out_) {
        FailLocked("cannot open " + path.string() + " (" + std::strerror(errno) + ")");
        return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    size_ = ec ? 0 : size;
    if (size_ > 0) {
        // A line cut short (the game was killed while writing) stays a line of its own.
        std::ifstream in(path, std::ios::binary);
        in.seekg(-1, std::ios::end);
        char last = '\n';
        if (in.get(last) && last != '\n') {
            out_.put('\n');
            ++size_;
        }
    }
    openPath_ = path;
    return true;
}

void AnalyticsSink::RotateLocked(const std::filesystem::path& path, int keepFiles) {
    out_.close();
    openPath_.clear();
    std::error_code ec;
    if (keepFiles <= 0) {
        std::filesystem::remove(path, ec);
        return;
    }
    std::filesystem::remove(Rotated(path, keepFiles), ec);
    for (int i = keepFiles - 1; i >= 1; --i) {
        if (std::filesystem::exists(Rotated(path, i), ec)) std::filesystem::rename(Rotated(path, i), Rotated(path, i + 1), ec);
    }
    std::filesystem::rename(path, Rotated(path, 1), ec);
    if (ec) std::filesystem::remove(path, ec);
}

bool AnalyticsSink::Write(std::string_view service, std::string_view event, const nlohmann::ordered_json& params) {
    const AnalyticsSettings settings = WithServiceSettings([](const ServiceSettings& s) { return s.analytics; });
    nlohmann::ordered_json line = {{"time", UtcNow()}, {"service", service}, {"event", event}, {"params", params}};
    // Text that is not UTF-8 is written with replacement characters rather than dropping the event.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    text += '\n';

    std::lock_guard lock(mutex_);
    const auto path = PathLocked(settings.fileName);
    if (openPath_ != path) {
        if (out_.is_open()) out_.close();
        if (!OpenLocked(path)) return false;
    }
    if (size_ > 0 && size_ + text.size() > settings.maxFileBytes) {
        RotateLocked(path, settings.keepFiles);
        if (!OpenLocked(path)) return false;
    }
    out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    out_.flush();
    if (!out_) {
        FailLocked("cannot write to " + path.string());
        return false;
    }
    size_ += text.size();
    ++lines_;
    if (failing_) {
        failing_ = false;
        Log::Info("Analytics: writing to {} again", path.string());
    }
    return true;
}

std::uint64_t AnalyticsSink::linesWritten() {
    std::lock_guard lock(mutex_);
    return lines_;
}

void AnalyticsSink::Reset() {
    std::lock_guard lock(mutex_);
    lines_ = 0;
    if (out_.is_open()) out_.close();
    openPath_.clear();
    failing_ = false;
}

}  // namespace Engine::Detail
