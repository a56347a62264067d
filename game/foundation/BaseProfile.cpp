/*
 * Decides which stored list keys may be read and what a reset deletes, while the header's
 * templates convert the values. A list read takes its length from StoredLength, asks
 * StoredElements which indices really have keys, and reports gaps through FirstMissing and
 * ReportUnreadableElements.
 */
#include "game/foundation/BaseProfile.h"

#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/SystemSettingsList.h"

#include <algorithm>
#include <charconv>

namespace Game::GlobalComponent {

int BaseProfile::StoredLength(std::string_view key) {
    // This read can also write: a missing length is stored as 0 and saved.
    int count = ResolveValueOrDefault<int>(LengthName(key), 0);
    if (count < 0 || count > MaxStoredArrayLength) {
        // A length no list of the game reaches: damaged data, not a reason to allocate or walk millions of keys.
        Engine::Log::Error("BaseProfile: ignoring stored list length {} under {}", count, FullKey(LengthName(key)));
        return 0;
    }
    return count;
}

std::vector<int> BaseProfile::StoredElements(std::string_view key, int count) {
    const std::string prefix = FullKey(key);
    std::vector<int> indices;
    // The prefix matches more than elements. For the list Item, "v1_3_Item12" leaves the suffix
    // 12, while "v1_3_ItemLength" leaves Length and is skipped below.
    for (const std::string& stored : AppPreferences::KeysWithPrefix(prefix)) {
        const std::string_view suffix = std::string_view(stored).substr(prefix.size());
        // A sign before digits, or more digits than an int holds, is no name ElementName writes but a damaged
        // index: it must never reach the list's array.
        const bool negative = suffix.size() > 1 && suffix.front() == '-';
        const std::string_view digits = negative ? suffix.substr(1) : suffix;
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;  // another name that begins with the list's name
        int index = 0;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // After the digit check from_chars can fail only by overflow, as 99999999999 does for a
        // 32-bit int.
        if (negative || result.ec != std::errc()) {
            Engine::Log::Error("BaseProfile: ignoring the damaged list key {}", stored);
            continue;
        }
        // The index as ElementName writes it: no leading zero. Elements beyond the length are an old tail.
        if (digits.size() > 1 && digits.front() == '0') continue;
        if (index >= count) continue;
        indices.push_back(index);
    }
    // Keys arrive in byte order, where 10 comes before 2, but FirstMissing needs ascending
    // numbers.
    std::sort(indices.begin(), indices.end());
    return indices;
}

int BaseProfile::FirstMissing(const std::vector<int>& stored) {
    int expected = 0;
    // Stored indices 0, 1, 3 stop the loop at 3 and give 2; an empty vector gives 0, and a list
    // without gaps gives its size.
    for (int i : stored) {
        if (i != expected) break;
        ++expected;
    }
    return expected;
}

void BaseProfile::ReportUnreadableElements(std::string_view key, int unreadable, int firstBad) {
    if (unreadable == 1) {
        Engine::Log::Error("BaseProfile: Error loading value with key = {}", FullKey(ElementName(key, firstBad)));
    } else {
        // Three unreadable elements, the first at index 4, are reported as element 4 and 2 more.
        Engine::Log::Error("BaseProfile: Error loading value with key = {} and {} more elements of the list {}",
                           FullKey(ElementName(key, firstBad)), unreadable - 1, FullKey(key));
    }
}

void BaseProfile::ClearArray(std::string_view key) {
    int count = StoredLength(key);
    if (count == 0) return;
    for (int i : StoredElements(key, count)) AppPreferences::DeleteKey(FullKey(ElementName(key, i)));
    // StoreValue also saves, so coming last it takes the deletions above to the device in the same
    // write, or at the end of an open SaveBatch.
    StoreValue(0, LengthName(key));
}

void BaseProfile::ClearValue(std::string_view key) { AppPreferences::DeleteKey(FullKey(key)); }

bool BaseProfile::HasKey(std::string_view key) { return AppPreferences::HasKey(FullKey(key)); }

void BaseProfile::ClearProfile() { AppPreferences::DeleteAll(); }

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    std::vector<std::string> names;
    ProgressResetNames(names);
    names.emplace_back("SkipTraining");
    std::vector<std::string> kept;
    AppendMemberNames<SystemSettingsList>(kept);
    // Filtering waits until the hooks have added their names, so a system setting that one of them
    // lists is kept too.
    std::erase_if(names, [&](const std::string& name) { return std::find(kept.begin(), kept.end(), name) != kept.end(); });
    for (const auto& name : names) ClearValue(name);

    Game::Character::PlayerInfoManager::ClearPlayerInfo();
    ProgressResetClears();
}

namespace {
// The enumerator's own name is the profile key, so renaming a SystemSettingsList member makes its
// stored value unreachable.
const char* SettingName(SystemSettingsList setting) { return boost::describe::enum_to_string(setting, ""); }
}  // namespace

float BaseProfile::SoundVolume() {
    // The profile keeps this volume as a double, unlike MusicVolume, hence the casts here and in
    // the setter.
    return static_cast<float>(ResolveValue<double>(SettingName(SystemSettingsList::SoundVolume), 1.0));
}
void BaseProfile::SetSoundVolume(float value) {
    StoreValue(static_cast<double>(value), SettingName(SystemSettingsList::SoundVolume));
}
float BaseProfile::MusicVolume() { return ResolveValue<float>(SettingName(SystemSettingsList::MusicVolume), 1.0f); }
void BaseProfile::SetMusicVolume(float value) { StoreValue(value, SettingName(SystemSettingsList::MusicVolume)); }
bool BaseProfile::SkipTraining() { return ResolveValue<bool>("SkipTraining", false); }
void BaseProfile::SetSkipTraining(bool value) { StoreValue(value, "SkipTraining"); }

}  // namespace Game::GlobalComponent
