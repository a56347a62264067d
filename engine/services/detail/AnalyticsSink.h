#pragma once
// Internal to engine/services: the JSON-lines file both analytics services write to.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace Engine::Detail {

class AnalyticsSink {
public:
    static AnalyticsSink& Instance();

    void UseFolder(const std::filesystem::path& folder);
    std::filesystem::path filePath();
    // One line {"time", "service", "event", "params"}; false when it could not be written.
    bool Write(std::string_view service, std::string_view event, const nlohmann::ordered_json& params);
    std::uint64_t linesWritten();
    void Reset();

private:
    std::filesystem::path PathLocked(const std::string& fileName);
    bool OpenLocked(const std::filesystem::path& path);
    void RotateLocked(const std::filesystem::path& path, int keepFiles);
    void FailLocked(const std::string& what);

    std::mutex mutex_;
    std::filesystem::path folder_;
    bool folderSet_ = false;
    std::ofstream out_;
    std::filesystem::path openPath_;
    std::uint64_t size_ = 0;
    std::uint64_t lines_ = 0;
    bool failing_ = false;
};

}  // namespace Engine::Detail
