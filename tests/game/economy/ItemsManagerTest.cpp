// The item database and the item model: hierarchy order, repaired duplicates, inactive items, the shared bar
// scales, bonus and hider rules, and the insertion-ordered table the database and the loadout are made of.
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/economy/GameItemBonus.h"
#include "game/economy/GameItemHider.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ItemsManager.h"
#include "game/foundation/KessaSerializier.h"
#include "game/foundation/OrderedTable.h"
#include "game/foundation/PlayerInfoManager.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Testing::LogCapture;
using Game::GlobalComponent::KessaSerializier;
using Game::GlobalComponent::OrderedTable;
using Game::Items::GameItem;
using Game::Items::GameItemWeapon;
using Game::Items::ItemsManager;

namespace {

// Counts its set-ups.
class CountingItem : public GameItem {
    ENGINE_COMPONENT(CountingItem)
public:
    int inits = 0;
    void Init() override { ++inits; }
};

// Each test gets its own ItemsManager. Items are created as children of its object, since the
// database collects them by walking its hierarchy.
class ItemsManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        database = CreateWith<ItemsManager>("Items");
    }
    // Sets the fields by hand after AddComponent, so a test must create its items before it calls
    // Init. Without a parent, the item goes directly under the database object.
    template <typename T = CountingItem>
    T* Item(int id, Engine::GameObject* parent = nullptr, const std::string& name = "") {
        auto* item = CreateObject(name.empty() ? "Item" + std::to_string(id) : name,
                                  parent ? parent : database->gameObject())
                         ->AddComponent<T>();
        item->ID = id;
        item->ShopVariables.Name = name.empty() ? "item " + std::to_string(id) : name;
        return item;
    }
    // Reads the identifiers in the table's own iteration order, which lets a test check the order
    // as well as the contents.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const auto& [id, item] : database->Items) ids.push_back(id);
        return ids;
    }
    ItemsManager* database = nullptr;
};

TEST_F(ItemsManagerTest, TheTableKeepsHierarchyOrderRepairsADuplicateAndLeavesInactiveItemsOut) {
    auto* weapons = CreateObject("Weapons", database->gameObject());
    auto* first = Item(40, weapons);
    auto* five = Item(5, weapons);
    auto* hidden = Item(7);
    hidden->gameObject()->SetActive(false);
    auto* clothes = CreateObject("Clothes", database->gameObject());
    auto* again = Item(5, clothes, "second five");
    auto* last = Item(2, clothes);
    database->ShowDebug = true;
    LogCapture log;
    Step();
    database->Init();

    // The instance identifier differs from run to run, so it is read from the object and not
    // written as a number.
    const int repaired = again->gameObject()->GetInstanceID();
    EXPECT_EQ(again->ID, repaired) << "the later item takes its object's instance identifier";
    // Weapons gives 40 and 5, the inactive 7 is passed over, then Clothes gives the repaired
    // second 5 and 2. A sorted table would start with 2.
    EXPECT_EQ(Ids(), (std::vector<int>{40, 5, repaired, 2})) << "hierarchy order, not sorted";
    EXPECT_EQ(database->GetItem(5), five);
    EXPECT_EQ(database->GetItem(repaired), again);
    EXPECT_EQ(database->GetItem(7), nullptr) << "an item on an inactive object is not seen";
    EXPECT_EQ(database->GetItem(0), nullptr);
    // The repaired item is counted too: taking a new identifier must not cost it its Init or run
    // it twice.
    for (auto* item : {first, five, again, last}) EXPECT_EQ(item->inits, 1) << item->ShopVariables.Name;
    EXPECT_EQ(hidden->inits, 0);
    EXPECT_TRUE(log.Contains("second five - an item with this ID already exists. I'm trying to get an ID.",
                             Engine::LogLevel::Warning));

    database->Init();
    EXPECT_EQ(first->inits, 1) << "Init assembles once";
    database->AssembleGameitems();
    // An item's Init has to bear being repeated, because AssembleGameitems has no once-only guard
    // of the kind Init has.
    EXPECT_EQ(first->inits, 2) << "a direct assembly runs every Init again";
    // The second pass finds no duplicate, as the repaired item kept its new identifier, so the
    // table comes out the same.
    EXPECT_EQ(Ids(), (std::vector<int>{40, 5, repaired, 2}));
}

TEST_F(ItemsManagerTest, AnItemWhoseNewIdentifierIsTakenTooIsLeftOut) {
    auto* a = Item(5);
    auto* b = Item(5);
    auto* c = Item(0);
    c->ID = b->gameObject()->GetInstanceID();  // takes the identifier b will be given
    // c comes after b in the hierarchy: move it first.
    c->transform()->SetSiblingIndex(0);
    database->ShowDebug = true;
    LogCapture log;
    database->Init();
    EXPECT_EQ(database->GetItem(5), a);
    EXPECT_EQ(database->GetItem(c->ID), c);
    // Three items went in and two are listed: a under 5 and c under the identifier b wanted.
    EXPECT_EQ(database->Items.size(), 2u);
    EXPECT_TRUE(log.Contains("не добавлен", Engine::LogLevel::Error));
}

TEST_F(ItemsManagerTest, TheRegisteredManagerIsFoundBySearchAndForgottenWithItsObject) {
    // Created by the fixture and so registered; a manager destroyed with its scene counts as none.
    EXPECT_TRUE(ItemsManager::HasInstance());
    // Destroys at once, not at the end of the frame, so the very next line can already expect no
    // instance.
    Engine::DestroyImmediate(database->gameObject());
    EXPECT_FALSE(ItemsManager::HasInstance());
    EXPECT_EQ(ItemsManager::Instance(), nullptr);
    auto* other = CreateWith<ItemsManager>("Other items");
    EXPECT_EQ(ItemsManager::Instance(), other);
}

TEST_F(ItemsManagerTest, WeaponItemsRaiseTheSharedBarScales) {
    // Both scales are static and outlive a test, so they are cleared here. Zero must count as "not
    // set yet" for the delay: a plain minimum starting from 0 would never reach 0.2.
    GameItemWeapon::maxDamage = 0.0f;
    GameItemWeapon::minAttackDelay = 0.0f;
    const struct {
        float damage, delay;
    } weapons[] = {{120, 0.5f}, {450, 0.2f}, {80, 0.8f}};
    int id = 100;
    // Damage goes 120, then 450 cut to 300, and 80 does not lower it. The delay goes 0.5, then
    // 0.2, and 0.8 does not raise it.
    for (const auto& row : weapons) {
        auto* weapon = CreateWith<Game::Weapons::MeleeWeapon>("Gun" + std::to_string(id));
        weapon->Damage = row.damage;
        weapon->AttackDelay = row.delay;
        // The weapon is linked before Init runs, since the scales are worked out from the linked
        // weapon's damage and delay.
        Item<GameItemWeapon>(id++)->Weapon = weapon;
    }
    database->Init();
    EXPECT_FLOAT_EQ(GameItemWeapon::maxDamage, 300.0f) << "capped at the damage limit";
    EXPECT_FLOAT_EQ(GameItemWeapon::minAttackDelay, 0.2f);
    database->AssembleGameitems();
    EXPECT_FLOAT_EQ(GameItemWeapon::maxDamage, 300.0f) << "repeats change nothing";
    EXPECT_FLOAT_EQ(GameItemWeapon::minAttackDelay, 0.2f);
}

TEST_F(ItemsManagerTest, ParametersOfTheWrongKindRaiseAnInvalidCast) {
    auto* bonus = Item<Game::Items::GameItemBonus>(9);
    bonus->BonusType = Game::Items::BonusTypes::Money;
    bonus->BonusValue = 300;
    EXPECT_TRUE(bonus->SameParametrWithOther({Game::Items::BonusTypes::Money, 300}));
    EXPECT_FALSE(bonus->SameParametrWithOther({Game::Items::BonusTypes::Money, 200}));
    // With the type alone the value is not compared, so a bonus of 300 matches any question about
    // Money.
    EXPECT_TRUE(bonus->SameParametrWithOther({Game::Items::BonusTypes::Money}));
    // An empty list is an ordinary "no", while a first parameter of another type throws, as the
    // next check shows.
    EXPECT_FALSE(bonus->SameParametrWithOther({}));
    EXPECT_THROW(bonus->SameParametrWithOther({std::string("Money")}), Game::GlobalComponent::InvalidCastError);
}

TEST_F(ItemsManagerTest, BonusesSellOnlyWhatTheyCanStillGive) {
    using Game::Character::PlayerInfoManager;
    CreateWith<PlayerInfoManager>("Info");
    Step();
    auto* money = Item<Game::Items::GameItemBonus>(10);
    money->BonusType = Game::Items::BonusTypes::Money;
    money->BonusValue = 1000;
    // The sum is compared with the cap: MoneyMaxValue - 1000 + 1000 just fits, while two lines on,
    // one coin more makes it MoneyMaxValue + 1 and the bonus is refused.
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue - 1000);
    EXPECT_TRUE(money->CanBeBought()) << "exactly at the cap";
    PlayerInfoManager::SetMoney(PlayerInfoManager::MoneyMaxValue - 999);
    EXPECT_FALSE(money->CanBeBought()) << "above the cap";

    auto* vip = Item<Game::Items::GameItemBonus>(11);
    vip->BonusType = Game::Items::BonusTypes::VIP;
    vip->BonusValue = 2;
    // The bonus grants level 2, so it is worth buying at level 1 and has nothing to give once
    // level 2 is reached.
    PlayerInfoManager::SetVipLevel(1);
    EXPECT_TRUE(vip->CanBeBought());
    PlayerInfoManager::SetVipLevel(2);
    EXPECT_FALSE(vip->CanBeBought());
}

TEST_F(ItemsManagerTest, AHiderRemembersItsChangeAcrossRunsAndClearGoesBack) {
    Game::Items::SimpleGameItemHider hider;
    hider.m_IsHide = true;
    hider.KeySave = "HideLaser";
    // The hider is a plain local object here, so OnEnable, which looks up the stored value, is
    // called by hand.
    hider.OnEnable();
    EXPECT_TRUE(hider.IsHide()) << "never stored: the authored value";
    EXPECT_FALSE(hider.BeChanged);
    hider.SetHide(false);

    // A second object with the same KeySave stands for the next run: all it shares with the first
    // is the stored preference.
    Game::Items::SimpleGameItemHider nextRun;
    nextRun.m_IsHide = true;
    nextRun.KeySave = "HideLaser";
    nextRun.OnEnable();
    EXPECT_FALSE(nextRun.IsHide());
    EXPECT_TRUE(nextRun.BeChanged);
    // Clear removes the key as well as resetting the value, so a later OnEnable would find nothing
    // stored and keep the authored true.
    nextRun.Clear();
    EXPECT_TRUE(nextRun.IsHide());
    EXPECT_FALSE(Engine::Prefs::HasKey("HideLaser"));
}

TEST(OrderedTableTest, EntriesKeepTheirOrderThroughTheProfileText) {
    OrderedTable<std::string, int> table;
    table["HeadID"] = 0;
    table["BodyID"] = 7;
    table["ArmsID"] = 3;
    table["BodyID"] = 8;  // a known key keeps its place
    // emplace does not overwrite: it reports false and HeadID stays 0, as the text below shows.
    EXPECT_FALSE(table.emplace("HeadID", 5));
    const std::string text = KessaSerializier::JSONSerialize(table);
    EXPECT_EQ(text, R"({"HeadID":0,"BodyID":8,"ArmsID":3,"$type":"System.Collections.Generic.Dictionary<System.String,System.Int32>"})");
    auto read = KessaSerializier::JSONDeserialize<OrderedTable<std::string, int>>(
        R"({"ArmsID":1,"HeadID":2,"$type":"System.Collections.Generic.Dictionary<System.String,System.Int32>"})");
    std::vector<std::string> keys;
    // The "$type" entry of the text describes the table and must not turn up as a key, so two keys
    // are expected.
    for (const auto& [key, value] : read) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ArmsID", "HeadID"})) << "the stored order, not sorted";
    EXPECT_EQ(read.erase("ArmsID"), 1u);
    EXPECT_EQ(read.size(), 1u);
}

}  // namespace
