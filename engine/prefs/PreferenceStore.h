#pragma once
// Key-value preference store: strings, 32-bit ints and floats by case-sensitive key, kept in SQLite.
//
// Writes stay in memory (and are visible to reads at once) until Save, which commits every changed
// key in one transaction. A key holds one value of one type: writing another type replaces it, and
// reading it as a different type gives the caller's default.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PreferenceStore {
public:
    // The database's name inside the application's persistent data folder.
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (or creates, with its folders) the database at `path`, normally "prefs.sqlite" in the
    // application's persistent data folder. A damaged or foreign file in its place is renamed aside
    // ("<path>.damaged-<UTC time>"), the error is logged with both paths, and a fresh store starts.
    // Throws Engine::Error when the location cannot be used at all (folder or file cannot be created,
    // a damaged file cannot be moved aside); nothing on disk is removed in that case.
    // An existing database that can only be read opens with a warning; its saves then fail.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& path);
    // A store in ":memory:", for tests and as the stand-in when the app installs none.
    static std::unique_ptr<PreferenceStore> OpenInMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The stored value, or `defaultValue` when the key is missing or holds another type.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    bool HasKey(std::string_view key) const;
    // Every key that begins with `prefix`, in byte order; as fast as the number of keys it gives.
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every change since the last successful Save in one transaction. On failure (disk full,
    // read-only file) logs an error, keeps the changes in memory as unsaved, and returns false.
    bool Save();

    // Number of keys as reads see them (saved or not).
    std::size_t keyCount() const;
    // Whether anything changed since the last successful Save.
    bool hasUnsavedChanges() const;
    // The database file; empty for an in-memory store.
    const std::filesystem::path& path() const;
    bool isInMemory() const;
    // False when the database file could only be opened for reading.
    bool isWritable() const;

private:
    struct Impl;
    explicit PreferenceStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The process-wide store the game calls. Main thread, like the rest of the game code.
// Without a store installed, the first use installs an in-memory one and says so once in the log.
class Prefs {
public:
    // Installs `store` (nullptr removes the current one).
    static void Use(std::unique_ptr<PreferenceStore> store);
    static void UseInMemory();
    static PreferenceStore& Current();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();
};

}  // namespace Engine
