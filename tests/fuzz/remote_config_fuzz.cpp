// libFuzzer target of the remote-config file reader: any text must give values or one message saying what is
// wrong, never a crash, a hang or an exception.
#include "engine/services/detail/RemoteConfigFile.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::map<std::string, Engine::RemoteConfig::Default> defaults = {
        {"DisableAllADS", false}, {"RegularGamePlayAdTime", std::int64_t{120}}, {"ratio", 1.0},
        {"modesetting", std::string("{}")}};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> values;
    const std::string problem = Engine::Detail::ReadRemoteConfigText(text, defaults, values);
    // A value kept for a key with a default fits that default's type.
    if (problem.empty()) {
        for (const auto& [key, value] : values) {
            auto d = defaults.find(key);
            if (d == defaults.end()) continue;
            std::int64_t l = 0;
            double x = 0;
            if (std::holds_alternative<std::int64_t>(d->second) && !Engine::Detail::ParseLong(value, l)) __builtin_trap();
            if (std::holds_alternative<double>(d->second) && !Engine::Detail::ParseDouble(value, x)) __builtin_trap();
        }
    }
    return 0;
}
