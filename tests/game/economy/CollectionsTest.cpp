// The collections: the found flags under "Collections", the set counts and the progress message, the quest
// event of a complete set, finds that never come back whichever wakes first, and damaged stored flags.
#include "tests/game/hero/HeroWorld.h"

#include "game/economy/CollectionPickUpsManager.h"
#include "game/economy/CollectionPickup.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/WeaponPickup.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PlayerInfoManager.h"

#include "tests/support/MessageLog.h"

#include "engine/core/Templates.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Testing::LogCapture;
using Engine::Testing::MessageLines;
using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::CollectionPickUpsManager;
using Game::GlobalComponent::ObjectRespawner;
using Game::GlobalComponent::RespawnedObjectType;
using Game::PickUps::CollectionPickup;
using Types = CollectionPickUpsManager::CollectionTypes;

namespace {

// Builds a container of respawners, starts a collections manager over it, and checks what it
// counts, hides, announces and stores. The manager keeps one found flag for each respawner, in
// container order, so the spots must exist before StartManager is called. Taking a pickup sets its
// flag, raises the count of its type and fires the manager's event, and the last one of a set also
// reaches the quest hub. The flags go to the profile when the hub saves, not at the take. NewRun
// drops the scene objects but leaves the profile, which is how a later run sees earlier finds.
class CollectionsTest : public HeroTest::HeroWorld {
protected:
    void SetUp() override {
        HeroWorld::SetUp();
        info = CreateWith<Game::Character::PlayerInfoManager>("Info");
        log = Engine::Testing::CreateMessageLog();
        // The type is captured by value because the builder runs later, when a spot makes its
        // pickup and the loop variable is gone.
        for (auto [name, type] : {std::pair{"Rope", Types::Rope}, {"Hook", Types::Hook}, {"Biceps", Types::Biceps}}) {
            Engine::Templates::Register(std::string("Collectible") + name, [type](GameObject& root) {
                root.AddComponent<CollectionPickup>()->CollectionType = type;
            });
        }
        container = CreateObject("Collectibles");
    }

    // A respawner under the container; a disabled one has not spawned yet.
    ObjectRespawner* Respawner(const std::string& prefab, bool enabled = true) {
        GameObject* go = CreateObject("Spot", container);
        // Kept inactive until the prefab, type and time are set, or the respawner would be enabled
        // with its fields still unset.
        go->SetActive(false);
        auto* r = go->AddComponent<ObjectRespawner>();
        r->ObjectPrefab = Engine::Templates::Get(prefab);
        r->ObjectType = RespawnedObjectType::Pickup;
        r->RespawnTime = 0.0f;  // any enabling would spawn again what was not found
        // With false the object is active but the respawner waits for SetEnabled(true), which lets
        // a test start the manager before the spot has made its pickup.
        r->SetEnabled(enabled);
        go->SetActive(true);
        return r;
    }
    void Ropes(int n, bool enabled = true) {
        for (int i = 0; i < n; ++i) Respawner("CollectibleRope", enabled);
    }

    CollectionPickUpsManager* StartManager(bool restart = false) {
        GameObject* go = CreateObject("CollectionsManager");
        go->SetActive(false);
        auto* m = go->AddComponent<CollectionPickUpsManager>();
        m->collectionsContainer = container->transform();
        m->restart = restart;
        // The container and the restart flag must be in place by now, since start-up reads both.
        go->SetActive(true);
        Frame();  // its start-up runs at Start
        return m;
    }
    // A new run of the scene: everything made again, the profile kept.
    void NewRun() {
        Engine::DestroyImmediate(container);
        // The first run of a loop has no manager yet. The pointer is cleared afterwards so that it
        // can't dangle until StartManager returns a new one.
        if (manager) Engine::DestroyImmediate(manager->gameObject());
        manager = nullptr;
        container = CreateObject("Collectibles");
    }

    // The order matches the stored flags: three ropes and then a hook give flags 0 to 2 for the
    // ropes and 3 for the hook.
    std::vector<ObjectRespawner*> Spots() const {
        return container->GetComponentsInChildren<ObjectRespawner>(true);
    }
    // Null both when the spot has made nothing and when what it made is switched off, so a pickup
    // already taken doesn't count as lying there.
    CollectionPickup* Lying(ObjectRespawner* r) const {
        GameObject* made = r->GetControlledObject();
        return made && made->activeSelf() ? made->GetComponent<CollectionPickup>() : nullptr;
    }
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void Take(ObjectRespawner* r) {
        CollectionPickup* pickup = Lying(r);
        ASSERT_NE(pickup, nullptr);
        pickup->TakePickUp();
    }
    // A missing or unreadable array comes back as an empty vector, so check for empty before
    // indexing.
    static std::vector<bool> Stored() {
        return BaseProfile::ResolveArray<bool>(CollectionPickUpsManager::ProfileKey).value_or(std::vector<bool>());
    }

    Game::Character::PlayerInfoManager* info = nullptr;
    Game::GlobalComponent::InGameLogManager* log = nullptr;
    GameObject* container = nullptr;
    CollectionPickUpsManager* manager = nullptr;
};

TEST_F(CollectionsTest, TheLastRopeCompletesTheSetAndTellsTheQuestHub) {
    Ropes(3);
    Respawner("CollectibleHook");
    // Totals come from the pickups the spots hold, grouped by type. A type with no spot, such as
    // Biceps, has a total of 0.
    manager = StartManager();
    EXPECT_EQ(manager->totalAmmount[Types::Rope], 3);
    EXPECT_EQ(manager->totalAmmount[Types::Hook], 1);
    EXPECT_EQ(manager->totalAmmount[Types::Biceps], 0);
    std::vector<Types> taken;
    manager->OnElementTakenEvent += [&](Types type) { taken.push_back(type); };
    // Taken before the first find, so the check below measures the gain and doesn't depend on the
    // starting sum.
    const int money = Game::Character::PlayerInfoManager::Money();

    auto said = [&](const std::string& line) {
        const auto lines = MessageLines(*log);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    Take(Spots()[0]);
    EXPECT_TRUE(said("+You have collected 1 / 3 of Rope"));
    EXPECT_TRUE(said("300 money"));
    EXPECT_TRUE(events->collections.empty()) << "the first of three raises no quest event";
    EXPECT_EQ(Game::Character::PlayerInfoManager::Money() - money, 300);
    Take(Spots()[1]);
    Take(Spots()[2]);
    EXPECT_TRUE(said("+You have collected 3 / 3 of Rope"));
    // The manager's event fires for every find, while the quest hub hears of the set once, at the
    // third of three.
    EXPECT_EQ(taken, (std::vector<Types>{Types::Rope, Types::Rope, Types::Rope}));
    EXPECT_EQ(events->collections, std::vector<std::string>{"Rope"});
    EXPECT_EQ(manager->countAmmount[Types::Rope], 3);
    EXPECT_EQ(manager->countAmmount[Types::Hook], 0);

    EXPECT_TRUE(Stored().empty() || !Stored()[0]) << "a find reaches the profile at the hub's save points";
    // The hub's save makes the manager write its flags: three ropes found, the hook not.
    quests->SaveAchievements();
    EXPECT_EQ(Stored(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(CollectionsTest, AFoundElementNeverComesBackWhicheverWakesFirst) {
    // Three flags fit the three ropes built below, so they are accepted. The find made in the
    // first case is not saved, so the second case starts from the same flags.
    BaseProfile::StoreArray(std::vector<bool>{true, false, true}, CollectionPickUpsManager::ProfileKey);
    struct Case {
        const char* order;
        bool respawnersFirst;
    };
    for (const Case& c : {Case{"respawners first", true}, Case{"manager first", false}}) {
        SCOPED_TRACE(c.order);
        NewRun();
        // Enabled spots have already made their pickups when the manager starts, so it has to
        // remove those at spots 0 and 2. Disabled ones make theirs later, and there it has to stop
        // them beforehand.
        Ropes(3, c.respawnersFirst);
        manager = StartManager();
        for (ObjectRespawner* r : Spots()) r->SetEnabled(true);
        const std::vector<ObjectRespawner*> spots = Spots();
        EXPECT_EQ(Lying(spots[0]), nullptr);
        EXPECT_NE(Lying(spots[1]), nullptr);
        EXPECT_EQ(Lying(spots[2]), nullptr);
        // The count is restored from the flags at start-up: two of the three are true.
        EXPECT_EQ(manager->countAmmount[Types::Rope], 2);

        // Switched off and on with its sector.
        for (ObjectRespawner* r : spots) {
            r->gameObject()->SetActive(false);
            r->gameObject()->SetActive(true);
        }
        EXPECT_EQ(Lying(spots[0]), nullptr);
        EXPECT_EQ(Lying(spots[2]), nullptr);

        // The second is found here and never spawns again either.
        Take(spots[1]);
        // Two finds from the profile and one made now complete the set, so restored finds count
        // towards the quest event.
        EXPECT_EQ(events->collections, std::vector<std::string>{"Rope"});
        // The recorded events outlive NewRun, so the list is emptied for the next case.
        events->collections.clear();
        spots[1]->gameObject()->SetActive(false);
        spots[1]->gameObject()->SetActive(true);
        EXPECT_EQ(Lying(spots[1]), nullptr);
    }
}

TEST_F(CollectionsTest, StoredFlagsThatDoNotFitClearTheProgress) {
    struct Case {
        const char* what;
        std::function<void()> store;
        int warnings;
    };
    const std::string key = std::string(CollectionPickUpsManager::ProfileKey);
    // An empty profile is a normal first run and gives no warning. The others warn once: two flags
    // for three spots, one flag that can't be parsed, and a length of 9 with no flags behind it.
    const Case cases[] = {
        {"nothing stored", [] {}, 0},
        {"one more respawner in a new scene",
         [] { BaseProfile::StoreArray(std::vector<bool>{true, true}, CollectionPickUpsManager::ProfileKey); }, 1},
        {"an unreadable flag",
         [key] {
             BaseProfile::StoreArray(std::vector<bool>{true, true, true}, key);
             // Overwrites the second flag alone, through the full preference key, so the length
             // still fits and only the reading of that flag fails.
             Game::GlobalComponent::AppPreferences::SetString(BaseProfile::FullKey(key + "1"), "{broken");
         },
         1},
        {"a length that counts missing flags",
         [key] { BaseProfile::StoreValue(9, key + "Length"); },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::GlobalComponent::AppPreferences::DeleteAll();
        NewRun();
        // Has to come after DeleteAll, which would wipe it, and before StartManager, which reads
        // it.
        c.store();
        Ropes(3);
        LogCapture capture;
        manager = StartManager();
        EXPECT_EQ(manager->collectinBools, std::vector<bool>(3, false));
        // The cleared flags are written back during start-up, without waiting for a save, so the
        // next run finds a list that fits.
        EXPECT_EQ(Stored(), std::vector<bool>(3, false));
        EXPECT_EQ(capture.Count("Collections", Engine::LogLevel::Warning), c.warnings);
        for (ObjectRespawner* r : Spots()) EXPECT_NE(Lying(r), nullptr);
    }
}

TEST_F(CollectionsTest, RestartAndAnEmptyContainer) {
    BaseProfile::StoreArray(std::vector<bool>{true, true}, CollectionPickUpsManager::ProfileKey);
    Ropes(2);
    // The two stored flags fit the two ropes, so it is the restart flag alone that discards them.
    manager = StartManager(/*restart=*/true);
    for (ObjectRespawner* r : Spots()) EXPECT_NE(Lying(r), nullptr) << "every element is available again";
    EXPECT_EQ(manager->countAmmount[Types::Rope], 0);

    NewRun();
    manager = StartManager();
    EXPECT_TRUE(manager->collectinBools.empty());
    // The length of 2 left by the ropes is replaced by 0.
    EXPECT_EQ(BaseProfile::GetValue<int>("CollectionsLength"), 0) << "an empty list is stored";
    manager->SaveCollections();
    EXPECT_TRUE(Stored().empty());
}

TEST_F(CollectionsTest, AWeaponUnderTheContainerIsAFindInNoSet) {
    GameObject* database = CreateObject("Database");
    // Inactive while the weapon is added and filled in, so the items manager wakes with its ID and
    // type already set.
    database->SetActive(false);
    auto* items = database->AddComponent<Game::Items::ItemsManager>();
    auto* weapon = GameObject::Create("Bat", database->transform())->AddComponent<Game::Items::GameItemWeapon>();
    weapon->ID = 501;
    weapon->Type = Game::Items::ItemsTypes::Weapon;
    weapon->ShopVariables.Name = "Bat";
    database->SetActive(true);
    (void)items;
    Engine::Templates::Register("BatPickup", [](GameObject& root) {
        // The pickup names its weapon by ID, so this number must equal the one given to the item
        // above.
        root.AddComponent<Game::PickUps::WeaponPickup>()->GameItemWeaponId = 501;
    });
    Ropes(1);
    ObjectRespawner* bat = Respawner("BatPickup");
    manager = StartManager();
    // Respawner() made it a Pickup; the manager changed the type when it took the spot in. The bat
    // gets a flag of its own but adds to no total.
    EXPECT_EQ(bat->ObjectType, RespawnedObjectType::CollectionItem);
    EXPECT_EQ(manager->totalAmmount[Types::Rope], 1);

    // Only messages logged after this point are searched for the progress text.
    const std::size_t lines = MessageLines(*log).size();
    bat->GetControlledObject()->GetComponent<Game::PickUps::WeaponPickup>()->TakePickUp();
    for (std::size_t i = lines; i < MessageLines(*log).size(); ++i)
        EXPECT_EQ(MessageLines(*log)[i].find("collected"), std::string::npos);
    // The bat's spot was added second, so its flag is the second one.
    EXPECT_EQ(manager->collectinBools, (std::vector<bool>{false, true}));
    EXPECT_EQ(manager->countAmmount[Types::Rope], 0);
    bat->gameObject()->SetActive(false);
    bat->gameObject()->SetActive(true);
    EXPECT_EQ(bat->GetControlledObject(), nullptr) << "taken once, never back";

    // A weapon lying anywhere else is no find.
    GameObject* loose = pools->GetFromPool(Engine::Templates::Get("BatPickup"), {}, Engine::Quaternion::identity);
    manager->ElementWasTaken(loose);
    EXPECT_EQ(manager->collectinBools, (std::vector<bool>{false, true}));
}

}  // namespace
