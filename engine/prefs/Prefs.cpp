/*
 * Forwards the static preference calls to one process-wide PreferenceStore that is owned here.
 * Every read, write, delete and save goes through Current(), which opens an in-memory store when
 * none is installed. Install the real store before the first access: values written to the
 * fallback are not carried over when Use replaces it.
 */
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <utility>

namespace Engine {
namespace {

struct PrefsState {
    std::unique_ptr<PreferenceStore> store;
    bool announcedFallback = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

}  // namespace

void Prefs::Use(std::unique_ptr<PreferenceStore> store) { State().store = std::move(store); }

void Prefs::UseInMemory() { Use(PreferenceStore::OpenInMemory()); }

// The returned reference lasts only until the next Use, which destroys the store behind it. After
// Use(nullptr) the next call opens another in-memory store, but the flag stays set, so the message
// is logged at most once.
PreferenceStore& Prefs::Current() {
    auto& s = State();
    if (!s.store) {
        s.store = PreferenceStore::OpenInMemory();
        if (!s.announcedFallback) {
            s.announcedFallback = true;
            Log::Info("Prefs: no preference store installed; using an in-memory store, nothing reaches the disk");
        }
    }
    return *s.store;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}
int Prefs::GetInt(std::string_view key, int defaultValue) { return Current().GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Current().GetFloat(key, defaultValue); }
void Prefs::SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
void Prefs::SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
bool Prefs::HasKey(std::string_view key) { return Current().HasKey(key); }
std::vector<std::string> Prefs::KeysWithPrefix(std::string_view prefix) { return Current().KeysWithPrefix(prefix); }
void Prefs::DeleteKey(std::string_view key) { Current().DeleteKey(key); }
void Prefs::DeleteAll() { Current().DeleteAll(); }
bool Prefs::Save() { return Current().Save(); }

}  // namespace Engine
