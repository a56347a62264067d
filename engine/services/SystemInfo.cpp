/*
 * Answers questions about the machine, letting the device settings override what is found on it.
 * Where a setting is 0 or empty, several methods fall back to a measurement or a fixed answer;
 * operatingSystem does not look at the settings. Settings are read again on each call, so a change
 * shows at once, while memory size, processor type and the hashed machine id are kept in
 * function-local statics once measured.
 */
#include "engine/services/SystemInfo.h"

#include "engine/render/Window.h"
#include "engine/services/detail/ServiceState.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

DeviceSettings Device() {
    return Detail::WithServiceSettings([](const ServiceSettings& s) { return s.device; });
}

int MeasuredMemoryMB() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf reports failure as -1, which becomes 0 here.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, as the byte count can exceed a 32-bit long: 4194304 pages of
    // 4096 bytes are 17179869184 bytes, or 16384 MB.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string MeasuredProcessorType() {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // rfind limited to position 0 tests only the start of the line. The first match with a
        // colon decides.
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) {
                auto value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(" \t"));
                return value;
            }
        }
    }
    return "unknown processor";
}

std::string HashedMachineId() {
    std::string id;
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        if (in && std::getline(in, id) && !id.empty()) break;
    }
    if (id.empty()) {
        // The buffer is zeroed and its last byte held back, so a host name that is cut short still
        // ends in a zero.
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0) id = host;
    }
    // FNV-1a, twice with different offsets for 32 hex digits: the machine's id never leaves it.
    auto fnv = [&](std::uint64_t h) {
        for (unsigned char c : id) {
            h ^= c;
            h *= 0x100000001b3ULL;
        }
        return h;
    };
    // Room for two runs of 16 hex digits and the closing zero.
    char out[33];
    std::snprintf(out, sizeof out, "%016llx%016llx", static_cast<unsigned long long>(fnv(0xcbf29ce484222325ULL)),
                  static_cast<unsigned long long>(fnv(0x84222325cbf29ce4ULL)));
    return out;
}

}  // namespace

int SystemInfo::systemMemorySize() {
    const int set = Device().systemMemoryMB;
    if (set > 0) return set;
    static const int measured = MeasuredMemoryMB();
    return measured;
}

int SystemInfo::processorCount() {
    const int set = Device().processorCount;
    if (set > 0) return set;
    const unsigned n = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the count is unknown; callers then get 1.
    return n > 0 ? static_cast<int>(n) : 1;
}

std::string SystemInfo::processorType() {
    auto set = Device().processorType;
    if (!set.empty()) return set;
    static const std::string measured = MeasuredProcessorType();
    return measured;
}

std::string SystemInfo::graphicsDeviceName() {
    auto set = Device().graphicsDeviceName;
    if (!set.empty()) return set;
    auto name = Window::rendererName();
    return name.empty() ? "Null renderer" : name;
}

std::string SystemInfo::graphicsDeviceVendor() {
    auto set = Device().graphicsDeviceVendor;
    return set.empty() ? "unknown" : set;
}

// Nothing is measured here, so an unset value reaches the caller as 0.
int SystemInfo::graphicsMemorySize() { return Device().graphicsMemoryMB; }

int SystemInfo::maxTextureSize() {
    const int set = Device().maxTextureSize;
    // What every GL 3.3 device we draw with supports at least.
    return set > 0 ? set : 4096;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    auto set = Device().deviceId;
    if (!set.empty()) return set;
    static const std::string hashed = HashedMachineId();
    return hashed;
}

std::string SystemInfo::deviceModel() {
    auto set = Device().deviceModel;
    return set.empty() ? "Desktop" : set;
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    // System name and kernel release, in the form "Linux 6.1.0".
    return std::string(u.sysname) + " " + u.release;
}

bool SystemInfo::supportsImageEffects() { return Device().supportsImageEffects; }

}  // namespace Engine
