/*
 * Forwards reads, writes and deletions straight to Engine::Prefs, with an empty string or zero as
 * the default of the one-argument getters. The only logic of its own is in Save, which shares a
 * depth counter and a pending flag with SaveBatch so that writes can be put off.
 */
#include "game/foundation/AppPreferences.h"

#include "engine/prefs/PreferenceStore.h"

namespace Game::GlobalComponent {

std::string AppPreferences::GetString(std::string_view key) { return Engine::Prefs::GetString(key, {}); }
std::string AppPreferences::GetString(std::string_view key, std::string_view value) {
    return Engine::Prefs::GetString(key, value);
}
int AppPreferences::GetInt(std::string_view key) { return Engine::Prefs::GetInt(key, 0); }
int AppPreferences::GetInt(std::string_view key, int value) { return Engine::Prefs::GetInt(key, value); }
float AppPreferences::GetFloat(std::string_view key) { return Engine::Prefs::GetFloat(key, 0.0f); }
float AppPreferences::GetFloat(std::string_view key, float value) { return Engine::Prefs::GetFloat(key, value); }
bool AppPreferences::HasKey(std::string_view key) { return Engine::Prefs::HasKey(key); }
std::vector<std::string> AppPreferences::KeysWithPrefix(std::string_view prefix) {
    return Engine::Prefs::KeysWithPrefix(prefix);
}
void AppPreferences::DeleteKey(std::string_view key) { Engine::Prefs::DeleteKey(key); }
void AppPreferences::DeleteAll() { Engine::Prefs::DeleteAll(); }
void AppPreferences::SetString(std::string_view key, std::string_view value) { Engine::Prefs::SetString(key, value); }
void AppPreferences::SetInt(std::string_view key, int value) { Engine::Prefs::SetInt(key, value); }
void AppPreferences::SetFloat(std::string_view key, float value) { Engine::Prefs::SetFloat(key, value); }
namespace {
// The number of SaveBatch objects now alive, so nested batches add up.
int g_batchDepth = 0;
bool g_savePending = false;
}  // namespace

bool AppPreferences::Save() {
    if (g_batchDepth > 0) {
        g_savePending = true;
        // Here true means that the write was put off, not that it succeeded; the result of the
        // later write does not come back to this caller.
        return true;
    }
    return Engine::Prefs::Save();
}

AppPreferences::SaveBatch::SaveBatch() { ++g_batchDepth; }

AppPreferences::SaveBatch::~SaveBatch() {
    // With two nested batches the inner end lowers the depth from 2 to 1 and writes nothing; the
    // outer end reaches 0 and writes once, if a Save was asked for.
    if (--g_batchDepth == 0 && g_savePending) {
        g_savePending = false;
        Engine::Prefs::Save();
    }
}

bool AppPreferences::IsBatching() { return g_batchDepth > 0; }

}  // namespace Game::GlobalComponent
