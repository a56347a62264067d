// The stored-data migration, the bit flags and the clear-preferences button.
#include "game/foundation/SyncStoredData.h"

#include "game/economy/PlayerStoreProfile.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/BitStorage.h"
#include "game/foundation/ClearPrefsButton.h"
#include "game/foundation/PlayerInfoManager.h"
#include "tests/support/TestWorld.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>

using Engine::Prefs;
using Game::Character::PlayerInfoManager;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::BitStorage;
using Game::GlobalComponent::ClearPrefsButton;
using Game::GlobalComponent::SyncStoredData;

// The tests run on a store file in a temporary directory instead of memory, so a second store
// opened on the same path shows what was really saved and not just what the running process holds.
class MigrationTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // directory. Leftovers of an earlier run under the same id are removed before the store is
        // opened.
        dir_ = std::filesystem::temp_directory_path() / ("migration-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Prefs::Use(Engine::PreferenceStore::Open(dir_ / "prefs.sqlite"));
    }
    void TearDown() override {
        // The world goes down while the file store is still current. The in-memory store then
        // takes its place, and the directory is deleted last, when Prefs no longer uses the file.
        TestWorld::TearDown();
        Prefs::UseInMemory();
        std::filesystem::remove_all(dir_);
    }
    // The old save: counters and weapon flags, written to the device.
    void OldSave(int money, int exp, int upgradePoints, std::initializer_list<const char*> weapons) {
        // BaseProfile puts "v1_3_" before the name, so this value is later found on the device as
        // "v1_3_MoneyPlayerInfo".
        BaseProfile::StoreValue(money, "MoneyPlayerInfo");
        BaseProfile::StoreValue(exp, "ExperiencePlayerInfo");
        BaseProfile::StoreValue(upgradePoints, "UpgradePointsPlayerInfo");
        BaseProfile::StoreValue(7, "Health");  // progress of another kind
        // Owned weapons get a true flag. For the others no key is written at all, which is a
        // different case from a stored false.
        for (const char* weapon : weapons) BaseProfile::StoreValue(true, weapon);
    }
    // The player info and, if wanted, the store profile are created before the component that
    // needs them. That component is configured while inactive and then gets one step, so its start
    // has run when the caller looks at the result.
    SyncStoredData* Migrate(bool work = true, bool withStoreProfile = true) {
        CreateWith<PlayerInfoManager>("PlayerInfo");
        if (withStoreProfile) CreateWith<Game::Shop::PlayerStoreProfile>("Store");
        auto* go = CreateObject("Sync");
        go->SetActive(false);
        panel = CreateObject("Panel");
        auto* sync = go->AddComponent<SyncStoredData>();
        sync->work = work;
        // A profile whose stored "VersionKey" equals this value counts as current and is not
        // converted.
        sync->VersionKey = "v2";
        sync->MoneyExchangeRate = 0.5f;
        sync->ExpExchangeRate = 2.0f;
        sync->Panel = panel;
        label = Engine::RectTransform::Create("Label")->gameObject()->AddComponent<Engine::UI::Text>();
        sync->debug = label;
        go->SetActive(true);
        Step();
        return sync;
    }
    // What a new process would read from the device.
    std::unique_ptr<Engine::PreferenceStore> Reopen() const { return Engine::PreferenceStore::Open(dir_ / "prefs.sqlite"); }

    // Both pointers are filled by Migrate and are null until then.
    Engine::GameObject* panel = nullptr;
    Engine::UI::Text* label = nullptr;
    std::filesystem::path dir_;
};

TEST_F(MigrationTest, AnOldSaveIsConvertedOnceAndSavedTogetherWithItsVersionKey) {
    OldSave(1000, 50, 4, {"Fists", "Minigun"});
    auto* sync = Migrate();
    EXPECT_EQ(PlayerInfoManager::Money(), 3500) << "0.5 × (1000 + 2 × 3000)";
    // Experience uses its own rate: 50 × 2.0 = 100. Upgrade points are carried over unchanged.
    EXPECT_EQ(PlayerInfoManager::Experience(), 100);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 4);
    EXPECT_EQ(sync->message, "old money 7000, new money 3500 \n old exp 50, new exp 100");
    EXPECT_EQ(label->text(), sync->message);
    EXPECT_FALSE(BaseProfile::HasKey("Health")) << "the progress was reset";
    EXPECT_FALSE(BaseProfile::HasKey("Fists"));

    // Everything is on the device: a crash now cannot run the conversion again.
    EXPECT_FALSE(Prefs::Current().hasUnsavedChanges());
    // The second store reads the file afresh, so these checks see saved data. The version key is
    // stored without the "v1_3_" prefix, unlike the counters.
    auto device = Reopen();
    EXPECT_EQ(device->GetString("VersionKey"), "v2");
    EXPECT_EQ(device->GetString("v1_3_MoneyPlayerInfo"), R"({"$content":3500,"$type":"System.Int32"})");
    EXPECT_EQ(device->GetString("v1_3_ExperiencePlayerInfo"), R"({"$content":100,"$type":"System.Int32"})");
    EXPECT_FALSE(device->HasKey("v1_3_Health"));

    RunFor(5.0);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MigrationTest, AWeaponFlagOfAnotherKindCountsAsNotOwnedAndTheMigrationGoesOn) {
    OldSave(1000, 50, 4, {"Minigun"});
    // The list is stored under the same key a weapon flag would use, so reading it as a flag
    // fails. Just the Minigun then counts: 1000 + 3000 = 4000, and half of that is 2000.
    BaseProfile::StoreValue(std::vector<int>{1}, "Fists");  // no flag: a list under the weapon's name
    Engine::Testing::LogCapture log;
    auto* sync = Migrate();
    EXPECT_EQ(sync->message, "old money 4000, new money 2000 \n old exp 50, new exp 100");
    EXPECT_EQ(PlayerInfoManager::Money(), 2000);
    EXPECT_TRUE(log.Contains("v1_3_Fists", Engine::LogLevel::Error));
    EXPECT_EQ(Reopen()->GetString("VersionKey"), "v2");
    RunFor(5.0);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(MigrationTest, TheResetAndTheConversionReachTheDeviceInOneSave) {
    // A batch keeps every save inside it for its end.
    BaseProfile::StoreValue(1, "Before");
    {
        // The save happens when the batch leaves its scope. A crash inside the block would
        // therefore leave the old state whole, with "Before" present and "Inside" absent.
        AppPreferences::SaveBatch batch;
        BaseProfile::StoreValue(2, "Inside");
        BaseProfile::ClearValue("Before");
        EXPECT_FALSE(Reopen()->HasKey("v1_3_Inside")) << "nothing reaches the device within the batch";
        EXPECT_TRUE(Reopen()->HasKey("v1_3_Before"));
    }
    EXPECT_TRUE(Reopen()->HasKey("v1_3_Inside"));
    EXPECT_FALSE(Reopen()->HasKey("v1_3_Before"));
}

TEST_F(MigrationTest, ACurrentProfileIsLeftAlone) {
    OldSave(1000, 50, 1, {});
    // The key is written through Prefs and not through BaseProfile, because the migration looks
    // for it without a prefix.
    Prefs::SetString("VersionKey", "v2");
    auto* sync = Migrate();
    EXPECT_EQ(sync->message, "User already have version actual key");
    EXPECT_EQ(label->text(), "User already have version actual key");
    EXPECT_EQ(PlayerInfoManager::Money(), 1000);
    EXPECT_TRUE(BaseProfile::HasKey("Health"));
}

TEST_F(MigrationTest, NothingToCarryMeansNoResetAndNoKey) {
    // Health alone is progress but gives nothing to convert: there is no money, experience or
    // weapon. It must survive, since a reset here would lose it for no gain.
    BaseProfile::StoreValue(7, "Health");
    Migrate();
    EXPECT_TRUE(BaseProfile::HasKey("Health"));
    EXPECT_FALSE(Prefs::HasKey("VersionKey")) << "examined again at the next start";
    EXPECT_EQ(Prefs::GetString("v1_3_Fists"), R"({"$content":false,"$type":"System.Boolean"})")
        << "weapon flags read on the way are stored as false";
}

TEST_F(MigrationTest, SwitchedOffItOnlyHidesThePanel) {
    OldSave(1000, 50, 1, {"Fists"});
    // The count is taken before the migration. It may grow afterwards, because the managers store
    // values of their own, but a fall would mean that something was reset.
    const std::size_t keys = Prefs::Current().keyCount();
    Migrate(false);
    EXPECT_EQ(PlayerInfoManager::Money(), 1000);
    EXPECT_FALSE(Prefs::HasKey("VersionKey"));
    // The two runs bracket the five seconds after which the panel is hidden: it is still shown at
    // 4.9 s and gone at 5.1 s.
    RunFor(4.9);
    EXPECT_TRUE(panel->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_GE(Prefs::Current().keyCount(), keys);
}

TEST_F(MigrationTest, WithoutTheStoreProfileTheStartStopsBeforeTheReset) {
    OldSave(1000, 50, 1, {"Fists"});
    Engine::Testing::LogCapture log;
    Migrate(true, false);
    EXPECT_TRUE(log.Contains("PlayerStoreProfile is not initialized", Engine::LogLevel::Error));
    EXPECT_TRUE(BaseProfile::HasKey("Health"));
    EXPECT_FALSE(Prefs::HasKey("VersionKey"));
    // Six seconds is past the time at which the panel disappears in the other tests, so a panel
    // still shown means the hiding was never started.
    RunFor(6.0);
    EXPECT_TRUE(panel->activeSelf()) << "the panel is not hidden either";
}

TEST_F(MigrationTest, BitStorage) {
    // Sixteen set flags are stored as decimal text, 65535, and then opened below with a count of
    // 8. The surplus upper flags must be cut off on loading.
    Prefs::SetString("quests_BitData", std::to_string(0xFFFF));
    Prefs::SetInt("quests_BitCount", 16);
    BitStorage bits(8, "quests");
    EXPECT_EQ(bits.GetCurrentBitCount(), 8);
    EXPECT_EQ(bits.bitData, 0xFF) << "only flags 0-7 stay";
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(bits.GetBit(i)) << i;
    bits.SetBit(8, true);
    EXPECT_FALSE(bits.GetBit(8)) << "beyond the count is ignored";
    EXPECT_EQ(Prefs::GetString("quests_BitData"), std::to_string(0xFFFF)) << "loading saves nothing";
    // Clearing flag 3 takes 8 from 255 and leaves 247, which is 0xF7. This first change also saves
    // the reduced count of 8 over the stored 16.
    bits.SetBit(3, false);
    EXPECT_EQ(Prefs::GetString("quests_BitData"), std::to_string(0xF7));
    EXPECT_EQ(Prefs::GetInt("quests_BitCount"), 8);
    EXPECT_FALSE(Prefs::Current().hasUnsavedChanges());
    bits.ClearAllBits();
    EXPECT_EQ(Prefs::GetString("quests_BitData"), "0");

    BitStorage all(32, "all");
    // Flag 31 is the top bit of a 32-bit value, the sign bit if the value is signed. The second
    // object reads it back to show that it survives the trip through text.
    all.SetBit(31, true);
    EXPECT_TRUE(all.GetBit(31));
    BitStorage reread(32, "all");
    EXPECT_TRUE(reread.GetBit(31));
    // An index below zero reads as false, just like one beyond the count.
    EXPECT_FALSE(reread.GetBit(-1));

    // The text starts with valid digits. It must be refused as a whole and not read as 12, and the
    // error leaves the constructor.
    Prefs::SetString("bad_BitData", "12abc");
    EXPECT_THROW(BitStorage(4, "bad"), Game::GlobalComponent::ConversionError);
}

TEST_F(MigrationTest, ClearPrefsButtonMakesTheNextStartAFirstStart) {
    Prefs::SetInt("firstTimePerformance123", 10);
    BaseProfile::StoreValue(3, "Health");
    CreateWith<ClearPrefsButton>("Clear")->Click();
    EXPECT_FALSE(Prefs::HasKey("firstTimePerformance123"));
    // The button empties the whole store, the prefixed profile values as well as the plain
    // preferences.
    EXPECT_EQ(Prefs::Current().keyCount(), 0u);
}
