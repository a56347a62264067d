// The owned-item tables in the profile: their four stored lists, saved together, and read back whatever an
// interrupted save or a damaged element left behind.
#include "game/economy/ShopManager.h"

#include "game/foundation/BaseProfile.h"

#include "tests/support/StoreCommits.h"
#include "tests/support/TestWorld.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using Engine::Prefs;
using Engine::Testing::LogCapture;
using Game::Shop::ShopManager;

namespace {

class ShopManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        dir_ = std::filesystem::temp_directory_path() / ("shop-manager-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        Prefs::Use(Engine::PreferenceStore::Open(database()));
        ShopManager::BoughtItems.clear();
        ShopManager::BoughtItemsGems.clear();
        shop = CreateWith<ShopManager>("Shop");
    }
    void TearDown() override {
        ShopManager::BoughtItems.clear();
        ShopManager::BoughtItemsGems.clear();
        TestWorld::TearDown();
        Prefs::UseInMemory();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path database() const { return dir_ / "prefs.sqlite"; }

    // A late-game profile: 230 owned items, IDs 100 to 329 with amounts 1 to 230 (ammunition reserves among them).
    static std::map<int, int> Owned() {
        std::map<int, int> table;
        for (int i = 0; i < 230; ++i) table[100 + i] = 1 + i;
        return table;
    }
    static void SaveOwned(const std::map<int, int>& coins, const std::map<int, int>& gems = {{7, 2}}) {
        ShopManager::BoughtItems = coins;
        ShopManager::BoughtItemsGems = gems;
        ShopManager::SaveBI();
    }
    // Writes one stored text straight to the device, as an older save or a damaged file left it.
    static void Leave(const std::string& name, const std::string& text) {
        Prefs::SetString("v1_3_" + name, text);
        Prefs::Save();
    }
    static std::string Int(long long value) {
        return R"({"$content":)" + std::to_string(value) + R"(,"$type":"System.Int32"})";
    }
    // Every item of `table` is owned with its amount, read as the hero's guns read their reserves (before set-up,
    // each read reloads the tables).
    void ExpectOwned(const std::map<int, int>& table) {
        for (const auto& [id, amount] : table) ASSERT_EQ(shop->GetBIValue(id, false), amount) << "item " << id;
    }

    ShopManager* shop = nullptr;
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(ShopManagerTest, AListLeftHalfWrittenLosesNoOwnedItem) {
    // What a kill between the length and the last elements of a list left: the length counts an element that
    // never reached the device.
    struct Case {
        const char* what;
        const char* lengthName;
        int newLength;
    };
    const Case cases[] = {
        {"the identifiers counted one more", "BoughtItemsKeysLength", 231},
        {"the amounts counted one more", "BoughtItemsValuesLength", 231},
        {"both counted fifteen more", "BoughtItemsKeysLength", 245},
        {"the gems identifiers counted one more", "GemsBoughtItemsKeysLength", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        SaveOwned(Owned());
        Leave(c.lengthName, Int(c.newLength));
        if (c.newLength == 245) Leave("BoughtItemsValuesLength", Int(245));
        LogCapture log;
        ASSERT_NO_THROW(ExpectOwned(Owned()));
        EXPECT_EQ(shop->GetBIValue(7, true), 2);
        EXPECT_TRUE(log.Contains("Error loading value with key", Engine::LogLevel::Error));

        // The next save writes back what was read: nothing is lost, and the list reads whole again.
        shop->SetBIValue(500, 9, false);
        ShopManager::LoadBI();
        std::map<int, int> expected = Owned();
        expected[500] = 9;
        EXPECT_EQ(ShopManager::BoughtItems, expected);
        EXPECT_EQ(ShopManager::BoughtItemsGems, (std::map<int, int>{{7, 2}}));
        log.Clear();
        ShopManager::LoadBI();
        EXPECT_EQ(log.Count("", Engine::LogLevel::Error), 0);
    }
}

TEST_F(ShopManagerTest, TheFourListsReachTheDeviceInOneSave) {
    SaveOwned(Owned());
    const int before = Engine::Testing::CommittedSaves(database());
    shop->SetBIValue(500, 9, false);
    EXPECT_EQ(Engine::Testing::CommittedSaves(database()) - before, 1);
    auto reopened = Engine::PreferenceStore::Open(database());
    EXPECT_EQ(reopened->GetString("v1_3_BoughtItemsKeysLength"), Int(231));
    EXPECT_EQ(reopened->GetString("v1_3_BoughtItemsValues230"), Int(9));
}

TEST_F(ShopManagerTest, AnElementOfAnotherKindCostsOnlyItsOwnEntry) {
    struct Case {
        const char* what;
        const char* name;
        const char* text;
        std::map<int, int> owned;  // what reads back besides the other 229 items
    };
    Game::GlobalComponent::KessaSerializier::RegisterKind<std::vector<int>>();  // as the game's own lists do
    const Case cases[] = {
        {"an amount beyond an int", "BoughtItemsValues5", R"({"$content":3000000000,"$type":"System.Int64"})",
         {{105, 0}}},
        {"an amount that is a list", "BoughtItemsValues5", R"({"$content":[6],"$type":"System.Int32[]"})", {{105, 0}}},
        {"an identifier that is text", "BoughtItemsKeys5", R"({"$content":"rifle","$type":"System.String"})", {}},
        {"an identifier that is a record", "BoughtItemsKeys5", R"({"x":1,"$type":"Nobody.Knows"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        SaveOwned(Owned());
        Leave(c.name, c.text);
        LogCapture log;
        std::map<int, int> expected = Owned();
        expected.erase(105);
        expected.insert(c.owned.begin(), c.owned.end());
        ASSERT_NO_THROW(ExpectOwned(expected));
        EXPECT_TRUE(log.Contains("v1_3_" + std::string(c.name), Engine::LogLevel::Error));
        ShopManager::LoadBI();
        EXPECT_EQ(ShopManager::BoughtItems, expected);
    }
}

TEST_F(ShopManagerTest, AListLengthOfAnotherKindReadsAsNoList) {
    SaveOwned(Owned());
    Game::GlobalComponent::BaseProfile::StoreValue(std::map<std::string, bool>{{"a", true}}, "BoughtItemsValuesLength");
    LogCapture log;
    ASSERT_NO_THROW(ShopManager::LoadBI());
    EXPECT_EQ(ShopManager::BoughtItems.size(), 230u) << "every item stays owned, its amount unknown";
    EXPECT_EQ(shop->GetBIValue(120, false), 0);
    EXPECT_TRUE(log.Contains("v1_3_BoughtItemsValuesLength", Engine::LogLevel::Error));
}
