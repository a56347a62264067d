/*
 * Finds the data folder from the environment and the program's own folder from the Linux /proc
 * link.
 */
#include "app/superhero/AppPaths.h"

#include <cstdlib>
#include <system_error>

namespace Superhero {

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "superhero";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "superhero";
    return std::filesystem::current_path() / "superhero-data";
}

std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    // The link holds the real path even when argv[0] is a bare name found through PATH.
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0);
    return self.parent_path();
}

}  // namespace Superhero
