#pragma once
// Small helpers shared by the preference store tests: temporary folders, log capture, child processes.
#include "engine/core/Log.h"

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace PrefsTest {

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Collects every log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> At(Engine::LogLevel level) const;

private:
    std::size_t id_;
    std::vector<Line> lines_;
};

// Runs `body` in a forked child and returns its exit status (the body's return value), or -1 when
// the child did not exit normally. The child leaves with _exit and runs no test machinery.
int RunInChild(const std::function<int()>& body);

// Forks a child that runs `body` (which must not return while the parent wants it alive).
pid_t StartChild(const std::function<int()>& body);

// Drops root to an unprivileged user so that file permissions apply; no-op for other users.
// Returns false when that is not possible.
bool DropPrivileges();

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace PrefsTest
