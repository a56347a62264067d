/*
 * Implements the test helpers for temporary folders, log capture, child processes and whole-file
 * access. TempDir and LogCapture tie their resource to object lifetime, while RunInChild is
 * StartChild followed by a wait that turns the child's status into an int.
 */
#include "PrefsTestHelpers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace PrefsTest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overloads report failures here instead of throwing out of the destructor.
    std::error_code ec;
    // Tests may leave folders without write permission behind.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    // Each entry gets its permissions before increment steps into it, so a locked subfolder can be
    // entered. An error turns the iterator into the end iterator and stops the loop.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

LogCapture::LogCapture() {
    // The callback holds this, so the object must stay in place until the destructor unsubscribes
    // it.
    id_ = Engine::Log::Subscribe(
        [this](const Engine::LogLine& line) { lines_.push_back({line.level, std::string(line.text)}); });
}

LogCapture::~LogCapture() { Engine::Log::Unsubscribe(id_); }

std::vector<std::string> LogCapture::At(Engine::LogLevel level) const {
    std::vector<std::string> result;
    for (const auto& line : lines_)
        if (line.level == level) result.push_back(line.text);
    return result;
}

pid_t StartChild(const std::function<int()>& body) {
    // Output still buffered at the fork would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        int code = 99;
        try {
            // Exceptions are turned into exit codes 98 and 97, since one that escaped would carry
            // the child back into the parent's test code.
            code = body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child: exception: %s\n", e.what());
            code = 98;
        } catch (...) {
            code = 97;
        }
        std::fflush(nullptr);
        // Skips static destructors and exit handlers, and stdio flushing too, hence the fflush
        // above. Only the low 8 bits reach the parent, so a body returning 256 looks like 0.
        _exit(code);
    }
    return pid;
}

int RunInChild(const std::function<int()>& body) {
    const pid_t pid = StartChild(body);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool DropPrivileges() {
    if (geteuid() != 0) return true;
    // "nobody" on Debian.
    constexpr uid_t kNobody = 65534;
    // The group goes first, because without root the process may no longer change it. This cannot
    // be undone for the process.
    return setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
}

std::string ReadFile(const std::filesystem::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace PrefsTest
