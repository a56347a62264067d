#pragma once
// What the fuzz targets of the stored profile share: an input is a preference database, one key a line.
//   name=text    the profile text `text` under "v1_3_" + name
//   name#number  an integer under "v1_3_" + name (a plain key's kind where the profile expects text)
// The engine's log is off: the readers log every damaged value, and the fuzzer runs millions of them.
#include "game/foundation/KessaSerializier.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Fuzz {

inline void StartOnce() {
    static const bool started = [] {
        Engine::Log::SetEnabled(false);
        Engine::Prefs::UseInMemory();
        Engine::Runtime::Reset();
        // Kinds the game stores elsewhere in the profile, so that a value of one of them under a name that holds
        // another kind is rebuilt as it would be in the game.
        using Game::GlobalComponent::KessaSerializier;
        KessaSerializier::RegisterKind<std::map<std::string, bool>>();
        KessaSerializier::RegisterKind<std::map<int, int>>();
        KessaSerializier::RegisterKind<std::vector<int>>();
        return true;
    }();
    (void)started;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Replaces the whole store by the keys of the input, saved as a database on the device would hold them.
inline void StoreInput(std::string_view input) {
    StartOnce();
    Engine::Prefs::DeleteAll();
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        const std::size_t split = line.find_first_of("=#");
        if (split == std::string_view::npos) continue;
        const std::string key = "v1_3_" + std::string(line.substr(0, split));
        const std::string value(line.substr(split + 1));
        if (line[split] == '=') Engine::Prefs::SetString(key, value);
        else Engine::Prefs::SetInt(key, std::atoi(value.c_str()));
    }
    Engine::Prefs::Save();
}

}  // namespace Fuzz
