/*
 * Carries an old profile's counters over to the current version at start. Awake gathers the old
 * weapon names, which UpdateData needs for the weapon money; Start then checks the version key,
 * reads the old values into fields, resets the profile and writes the converted values back. The
 * fields are the only copy of the old values between the reset and the write, so reading has to
 * come first.
 */
#include "game/foundation/SyncStoredData.h"

#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/PlayerInfoManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::GlobalComponent {

namespace {
int TruncatedProduct(float rate, int value) {
    // The fraction is cut toward zero: a rate of 0.5 and a value of 3 give 1.5, stored as 1. The
    // clamp runs in double, which holds both int limits exactly, because casting a value outside
    // the int range is undefined.
    float product = rate * static_cast<float>(value);
    double truncated = std::trunc(static_cast<double>(product));
    return static_cast<int>(std::clamp(truncated, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

void SyncStoredData::DeclareMessages(Engine::MessageTable& table) {
    table.Add("DisablePanel", &SyncStoredData::DisablePanel);
    table.Add("ClearAllPrefs", &SyncStoredData::ClearAllPrefs);
}

void SyncStoredData::Awake() {
    WeaponsNames.clear();
    OldWeaponNames(WeaponsNames);
}

bool SyncStoredData::UserHaventActualVersionKey() const {
    return !AppPreferences::HasKey(VersionKeyHesh) || AppPreferences::GetString(VersionKeyHesh) != VersionKey;
}

void SyncStoredData::UpdateData() {
    using Game::Character::PlayerInfoManager;
    currentMoney = PlayerInfoManager::Money();
    currentExp = PlayerInfoManager::Experience();
    currentSP = PlayerInfoManager::UpgradePoints();
    for (const auto& weapon : WeaponsNames) {
        if (OwnedOldWeapon.Or(false, weapon)) currentMoney += 3000;
    }
}

void SyncStoredData::ConvertStats() {
    using Game::Character::PlayerInfoManager;
    newMoney = TruncatedProduct(MoneyExchangeRate, currentMoney);
    newExp = TruncatedProduct(ExpExchangeRate, currentExp);
    PlayerInfoManager::SetMoney(newMoney);
    PlayerInfoManager::SetExperience(newExp);
    // Upgrade points have no exchange rate; they are written back unchanged because the reset came
    // before.
    PlayerInfoManager::SetUpgradePoints(currentSP);
}

void SyncStoredData::AddVersionKey() { AppPreferences::SetString(VersionKeyHesh, VersionKey); }

void SyncStoredData::ShowMessage(const std::string& text) {
    message = text;
    if (Engine::UI::Text* label = debug.Get()) label->SetText(text);
}

void SyncStoredData::DisablePanel() {
    if (Engine::GameObject* panel = Panel.Get()) panel->SetActive(false);
}

void SyncStoredData::ClearAllPrefs() { BaseProfile::ClearBaseProfileWithoutSystemSettings(); }

void SyncStoredData::Start() {
    if (work) {
        if (!UserHaventActualVersionKey()) {
            ShowMessage("User already have version actual key");
        } else {
            // With neither money nor experience found, nothing is reset and no key is written, so
            // the check runs again at the next start.
            UpdateData();
            if (HaveDataForSave()) {
                // The reset, the converted counters and the version key reach the device in one save: a crash
                // part way leaves the old profile to be converted again, never converted money converted twice
                // nor a reset profile that lost what it should have carried.
                AppPreferences::SaveBatch batch;
                BaseProfile::ClearBaseProfileWithoutSystemSettings();
                ConvertStats();
                AddVersionKey();
                Game::Character::PlayerInfoManager::Instance()->SaveAllInfoValues();
                ShowMessage(fmt::format("old money {}, new money {} \n old exp {}, new exp {}", currentMoney, newMoney,
                                        currentExp, newExp));
                AppPreferences::Save();
            }
        }
    }
    // Runs whether or not anything was converted, so the panel closes after five seconds in every
    // case.
    Invoke("DisablePanel", 5.0f);
}

}  // namespace Game::GlobalComponent
