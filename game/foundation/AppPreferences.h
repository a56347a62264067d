#pragma once
// Static facade over the engine's preference store for plain strings, integers and floats. Nothing here saves
// by itself: callers that need a change on the device call Save (the profile store saves after every value).
#include <string>
#include <string_view>
#include <vector>

namespace Game::GlobalComponent {

class AppPreferences {
public:
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    // Every key that begins with `prefix`, in byte order.
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    // Writes the store to the device; false when that failed (the store keeps the values as unsaved).
    // Inside a SaveBatch the write waits for the end of the outermost batch.
    static bool Save();

    // Makes every Save inside its scope one write at its end, so a set of changes reaches the device together
    // or not at all (the store commits a save in one transaction).
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };
    static bool IsBatching();
};

}  // namespace Game::GlobalComponent
