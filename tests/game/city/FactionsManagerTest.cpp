// The player's standings, the NPC relation table, crimes and the wanted level, the chase cool-down and the
// stored standings.
#include "game/city/npc/FactionsManager.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/damage/HitEntity.h"
#include "game/interface/audio/MusicManager.h"

#include "engine/core/Error.h"
#include "engine/core/Templates.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Slider.h"

#include "tests/support/StoreCommits.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using Game::GlobalComponent::MusicManager;

using Engine::GameObject;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::NpcRelations;
using Game::Character::CharacterController::PlayerRelations;
using Game::Character::CharacterController::Relations;
using Game::GlobalComponent::BaseProfile;

namespace {

// Runs the manager through crimes, time and stored preferences, and reads back standings, music,
// sliders and chase flags. A test builds its manager with MakeManager, which also triggers the
// load of stored standings. Player standings are numbers judged against thresholds at 10 and -10,
// while relations between NPC factions come from a table; a crime lowers the police standing and,
// through that table, those of their friends. The manager is a single instance, so a test that
// needs a second one destroys the first before making it.
class FactionsManagerTest : public Engine::Testing::TestWorld {
protected:
    // As the scene authors it: the military side with the police; police officers are friends of each other.
    FactionsManager* MakeManager() {
        GameObject* object = CreateObject("Factions");
        // Inactive while its fields are filled, so that start-up, run by the activation below,
        // already finds the default relations, the table and the sliders.
        object->SetActive(false);
        auto* manager = object->AddComponent<FactionsManager>();
        manager->PlayerDefaultRelations = {{Faction::Police, 0.0f}, {Faction::Civilian, 0.0f}, {Faction::Gang, -10.0f}};
        // The order matters: the attack test removes the police-police row by its position, the
        // second.
        manager->NpcRelationsList = {{Faction::Police, Faction::Military, Relations::Friendly},
                                     {Faction::Police, Faction::Police, Relations::Friendly},
                                     {Faction::Civilian, Faction::Police, Relations::Friendly},
                                     {Faction::Gang, Faction::Police, Relations::Hostile}};
        stars = CreateObject("Stars")->AddComponent<Engine::UI::Slider>();
        magnitude = CreateObject("Magnitude")->AddComponent<Engine::UI::Slider>();
        manager->CopRelationSlider = stars;
        manager->CopRelationSubSlider = magnitude;
        object->SetActive(true);
        return manager;
    }
    float Police(FactionsManager* m) { return m->GetPlayerRelationsValue(Faction::Police); }

    Engine::UI::Slider* stars = nullptr;
    Engine::UI::Slider* magnitude = nullptr;
};

}  // namespace

TEST_F(FactionsManagerTest, StandingsTurnHostileAndFriendlyAtTenInclusive) {
    struct Case {
        float value;
        Relations expected;
    };
    // The thresholds themselves count: -10 is hostile and 10 friendly, while 9.99 on either side
    // is still neutral.
    for (const Case& c : {Case{-10.0f, Relations::Hostile}, Case{-9.99f, Relations::Neutral}, Case{0, Relations::Neutral},
                          Case{9.99f, Relations::Neutral}, Case{10.0f, Relations::Friendly}, Case{-25, Relations::Hostile}}) {
        EXPECT_EQ((PlayerRelations{Faction::Gang, c.value}.CurrentRelations()), c.expected) << c.value;
    }
    PlayerRelations record{Faction::Gang, 3};
    // Setting a relation moves the number to the threshold and drops the old value, so 3 becomes
    // -10 and not -7.
    record.SetCurrentRelations(Relations::Hostile);
    EXPECT_FLOAT_EQ(record.RelationValue, -10);
    record.SetCurrentRelations(Relations::Friendly);
    EXPECT_FLOAT_EQ(record.RelationValue, 10);
}

TEST_F(FactionsManagerTest, RelationQuestionsFollowTheirRules) {
    FactionsManager* m = MakeManager();
    struct Case {
        Faction a, b;
        Relations expected;
    };
    // A pair with the player in it is answered from his standings, so Gang at -10 is hostile.
    // Other pairs use the table in either order, and equal factions are friends even without a
    // row.
    const Case cases[] = {
        {Faction::Player, Faction::Player, Relations::Friendly},
        {Faction::Gang, Faction::NoneFaction, Relations::Neutral},
        {Faction::NoneFaction, Faction::Gang, Relations::Neutral},
        {Faction::Player, Faction::Gang, Relations::Hostile},  // the player's default
        {Faction::Gang, Faction::Player, Relations::Hostile},
        {Faction::Military, Faction::Police, Relations::Friendly},  // the table, either order
        {Faction::Police, Faction::Gang, Relations::Hostile},
        {Faction::Yakuza, Faction::Yakuza, Relations::Friendly},  // equal factions
    };
    for (const Case& c : cases) EXPECT_EQ(m->GetRelations(c.a, c.b), c.expected) << int(c.a) << " " << int(c.b);

    // The table alone decides for the NPC question: equal factions are not friends by themselves.
    const std::size_t rows = m->NpcRelationsList.size();
    // Unlike GetRelations above, which calls Yakuza and Yakuza friends, this lookup has no rule
    // for equal factions.
    EXPECT_EQ(m->GetNpcRelations(Faction::Mafia, Faction::Mafia), Relations::Neutral);
    EXPECT_EQ(m->GetNpcRelations(Faction::Zombie, Faction::Boss), Relations::Neutral);
    // Asking about an unknown pair is not a pure read: it appends a neutral row. The two questions
    // above therefore add two rows, with Zombie and Boss last.
    ASSERT_EQ(m->NpcRelationsList.size(), rows + 2) << "unknown pairs are added";
    EXPECT_EQ(m->NpcRelationsList.back().FirstFaction, Faction::Zombie);
    // An unknown faction starts at 0.
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Rednecks), 0);
    // Reading an unknown standing also appends a record, so the player's list grows by being
    // asked.
    EXPECT_EQ(m->playerRelationsList.back().NpcFaction, Faction::Rednecks);
}

TEST_F(FactionsManagerTest, TenCrimesMakeThePoliceHostileWithFiveStarsAndTheirFriendsFollow) {
    FactionsManager* m = MakeManager();
    auto* music = CreateWith<MusicManager>("Music");
    std::vector<bool> chaseMusic;
    // Each crime costs one point: -3 after the third, -10 after the tenth. The last two find the
    // police already hostile and change no standing.
    for (int crime = 1; crime <= 12; ++crime) {
        m->CommitedACrime("crime_attackHuman");
        // Sampled right after the crime, before time moves on, so entry n shows the effect of
        // crime n itself.
        chaseMusic.push_back(music->IsPoliceChase());
        if (crime == 3) {
            EXPECT_TRUE(m->copMusic) << "the crime that takes the police from -2 to -3";
        }
        if (crime == 2) {
            EXPECT_FALSE(m->copMusic);
        }
        // Spreads the crimes over 12 seconds in all, far less than the 45 the police need to calm
        // down.
        RunFor(1.0);
    }
    EXPECT_FLOAT_EQ(Police(m), -10) << "crimes stop lowering the standing once it is hostile";
    // Military has no default and starts at 0. It falls along with the police because the table
    // has them as friends.
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Military), -10) << "a friend of the police";
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Civilian), -10);
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Gang), -10) << "no friend: unchanged";
    EXPECT_EQ(m->WantedStars(), 5);
    EXPECT_FLOAT_EQ(stars->value(), 5);
    EXPECT_FLOAT_EQ(stars->maxValue(), 5);
    EXPECT_FLOAT_EQ(magnitude->value(), 10);
    EXPECT_FLOAT_EQ(magnitude->maxValue(), 10);
    EXPECT_TRUE(m->copChase);
    // The twelfth crime lowered nothing but still set the time. One second has run since, and the
    // tolerance allows for the length of a frame.
    EXPECT_NEAR(m->lastCrimeTime, Engine::Time::time() - 1.0, 0.03) << "the last crime still counts for the cool-down";
    // The first two entries are false because the music starts at -3, on the third crime.
    EXPECT_EQ(chaseMusic, (std::vector<bool>{false, false, true, true, true, true, true, true, true, true, true, true}));
}

TEST_F(FactionsManagerTest, ThePoliceCalmDown45SecondsAfterTheLastCrime) {
    FactionsManager* m = MakeManager();
    auto* music = CreateWith<MusicManager>("Music");
    // Five crimes bring the police to -5, past the -3 where the chase music starts.
    for (int i = 0; i < 5; ++i) m->CommitedACrime("crime_attackHuman");
    ASSERT_TRUE(music->IsPoliceChase());
    RunFor(20);
    m->CommitedACrime("crime_hitFromVehicle");  // the clock starts again
    // 64 seconds after the first five crimes but 44 after the sixth. The standing is still -6, so
    // the wait counts from the latest crime.
    RunFor(44);
    EXPECT_FLOAT_EQ(Police(m), -6);
    EXPECT_TRUE(m->copChase);
    // Now 46.1 seconds after the sixth crime, just past the limit of 45.
    RunFor(2.1);
    EXPECT_FLOAT_EQ(Police(m), 0);
    // The friends who were drawn in by the crimes are calmed together with the police.
    EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Military), 0);
    EXPECT_FALSE(m->copChase);
    EXPECT_FALSE(m->copMusic);
    EXPECT_FALSE(music->IsPoliceChase());
    EXPECT_FLOAT_EQ(stars->value(), 0);

    // A standing at or above 0 is left alone however long ago the last crime was.
    m->ChangePlayerRelations(Faction::Police, 4.0f);
    // Set by hand as a marker: a calm-down would clear it, so finding it still true after 50
    // seconds shows that none ran at a standing of 4.
    m->copChase = true;
    RunFor(50);
    EXPECT_FLOAT_EQ(Police(m), 4);
    EXPECT_TRUE(m->copChase);
}

TEST_F(FactionsManagerTest, IgnoredCrimesChangeNothing) {
    FactionsManager* m = MakeManager();
    FactionsManager::ignoreCrime = true;
    // Moves the clock away from 0. Otherwise a crime time of 0 at the end could just as well have
    // been written by the crime.
    RunFor(1);
    m->CommitedACrime("crime_attackHuman");
    // The switch is static and outlives the manager, so it has to be put back or crimes in later
    // tests would be ignored too.
    FactionsManager::ignoreCrime = false;
    EXPECT_FLOAT_EQ(Police(m), 0);
    EXPECT_FALSE(m->copChase);
    EXPECT_FLOAT_EQ(m->lastCrimeTime, 0);
}

TEST_F(FactionsManagerTest, AnAttackIsACrimeOncePerLifeOfAPoliceFriendlyVictim) {
    FactionsManager* m = MakeManager();
    auto* pools = CreateWith<Game::GlobalComponent::PoolManager>("Pools");
    Engine::Templates::Register("FactionVictim", [](GameObject& root) { root.AddComponent<HitEntity>(); });
    struct Case {
        Faction faction;
        bool crime;
    };
    // The table has Civilian as a friend of the police and Gang as an enemy. Mafia has no row,
    // which makes it neutral, and neutral is not enough for a crime.
    for (const Case& c : {Case{Faction::Civilian, true}, Case{Faction::Gang, false}, Case{Faction::Mafia, false}}) {
        // Given a relation instead of a number, this sets the standing: Neutral puts it at 0 and
        // wipes the points of the previous row.
        m->ChangePlayerRelations(Faction::Police, Relations::Neutral);
        auto* victim = pools->GetFromPool<HitEntity>(Engine::Templates::Get("FactionVictim"));
        victim->Faction = c.faction;
        m->PlayerAttackHuman(victim);
        // The second attack on a victim already on the list costs nothing, so the standing stops
        // at -1.
        m->PlayerAttackHuman(victim);
        EXPECT_FLOAT_EQ(Police(m), c.crime ? -1 : 0) << int(c.faction);
        pools->ReturnToPool(victim);
        // Going back to the pool must take the body off the list, or its next life would count as
        // already attacked.
        EXPECT_TRUE(m->victimsList.empty());
        // The same pooled body in its next life.
        auto* again = pools->GetFromPool<HitEntity>(Engine::Templates::Get("FactionVictim"));
        // Makes sure the pool really handed out the same object. With a different one the second
        // crime would prove nothing.
        ASSERT_EQ(again, victim);
        m->PlayerAttackHuman(again);
        EXPECT_FLOAT_EQ(Police(m), c.crime ? -2 : 0) << int(c.faction);
        pools->ReturnToPool(again);
    }

    // A police officer is a victim only through the table's police-police friendship.
    m->NpcRelationsList.erase(m->NpcRelationsList.begin() + 1);
    m->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    auto* officer = CreateWith<HitEntity>("Officer");
    // With its row gone, police against police is neutral in the table, and being of the same
    // faction does not make the officer a victim.
    officer->Faction = Faction::Police;
    m->PlayerAttackHuman(officer);
    EXPECT_FLOAT_EQ(Police(m), 0);
    // A missing victim is accepted and must not throw.
    m->PlayerAttackHuman(nullptr);
}

TEST_F(FactionsManagerTest, OnlyTheOtherFactionsAreStoredAndLoaded) {
    FactionsManager* m = MakeManager();
    // Given a number, this adds to the standing: -10 + 3 = -7. Yakuza is unknown, starts at 0 and
    // ends at 12.
    m->ChangePlayerRelations(Faction::Gang, 3.0f);
    m->ChangePlayerRelations(Faction::Police, -4.0f);
    m->ChangePlayerRelations(Faction::Yakuza, 12.0f);
    m->SavePlayerRelations();
    // Two parallel lists: the faction at an index belongs to the value at the same index. Police
    // was changed to -4 but appears in neither.
    EXPECT_EQ(BaseProfile::ResolveArray<int>("PlayerRelationsFactions"),
              (std::vector<int>{int(Faction::Gang), int(Faction::Yakuza)}));
    EXPECT_EQ(BaseProfile::ResolveArray<float>("PlayerRelationsValues"), (std::vector<float>{-7.0f, 12.0f}));
    // Destroyed at once so that no old instance is alive when the next manager is made from the
    // stored lists.
    Engine::Object::DestroyImmediate(m->gameObject());

    // Stored police and civilian entries are ignored; their defaults come back.
    BaseProfile::StoreArray(std::vector<int>{int(Faction::Gang), int(Faction::Police), int(Faction::Yakuza)}, "PlayerRelationsFactions");
    BaseProfile::StoreArray(std::vector<float>{-7.0f, -9.0f, 12.0f}, "PlayerRelationsValues");
    FactionsManager* loaded = MakeManager();
    EXPECT_FLOAT_EQ(loaded->GetPlayerRelationsValue(Faction::Gang), -7);
    EXPECT_FLOAT_EQ(loaded->GetPlayerRelationsValue(Faction::Yakuza), 12);
    EXPECT_EQ(loaded->GetPlayerRelations(Faction::Yakuza), Relations::Friendly);
    // The stored -9 is passed over, so police begins at its default of 0.
    EXPECT_FLOAT_EQ(Police(loaded), 0);
    Engine::Object::DestroyImmediate(loaded->gameObject());

    // Static, so the stored lists can be cleared while no manager exists.
    FactionsManager::ClearPlayerRelations();
    FactionsManager* fresh = MakeManager();
    EXPECT_FLOAT_EQ(fresh->GetPlayerRelationsValue(Faction::Gang), -10) << "no stored list keeps the defaults";
    Engine::Object::DestroyImmediate(fresh->gameObject());
}

TEST_F(FactionsManagerTest, DamagedStoredStandingsNeverStopTheManager) {
    struct Case {
        const char* what;
        std::function<void()> store;
        // The Gang standing expected after loading: the stored one where it is readable, otherwise
        // the default of -10.
        float gang;
    };
    const Case cases[] = {
        {"fewer values than factions",
         [] {
             // Gang still pairs with 2.0. Mafia has no value at its index and ends at 0.
             BaseProfile::StoreArray(std::vector<int>{int(Faction::Gang), int(Faction::Mafia)}, "PlayerRelationsFactions");
             BaseProfile::StoreArray(std::vector<float>{2.0f}, "PlayerRelationsValues");
         },
         2.0f},
        {"a faction that is no number",
         [] {
             BaseProfile::StoreArray(std::vector<int>{int(Faction::Gang)}, "PlayerRelationsFactions");
             // Overwrites the stored text of entry 0 after a valid list was written, so the list
             // has its length but its one faction cannot be parsed.
             Engine::Prefs::SetString("v1_3_PlayerRelationsFactions0", "{oops");
         },
         -10.0f},
        {"a value under a negative index",
         [] {
             BaseProfile::StoreArray(std::vector<int>{int(Faction::Gang)}, "PlayerRelationsFactions");
             BaseProfile::StoreArray(std::vector<float>{2.0f}, "PlayerRelationsValues");
             // List entries are stored under the list's name followed by their index. An entry at
             // -1 lies outside the list and must not disturb the valid one at 0.
             Engine::Prefs::SetString("v1_3_PlayerRelationsValues-1", R"({"$content":5.0,"$type":"System.Single"})");
             Engine::Prefs::SetString("v1_3_PlayerRelationsFactions-1", R"({"$content":7,"$type":"System.Int32"})");
         },
         2.0f},
    };
    for (const Case& c : cases) {
        // Cases must not inherit stored entries from each other: the second one writes factions
        // but no values of its own.
        FactionsManager::ClearPlayerRelations();
        c.store();
        FactionsManager* m = nullptr;
        // An assertion rather than an expectation, because the pointer stays null if start-up
        // throws and the lines below use it.
        ASSERT_NO_THROW(m = MakeManager()) << c.what;
        EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Gang), c.gang) << c.what;
        EXPECT_FLOAT_EQ(m->GetPlayerRelationsValue(Faction::Mafia), 0) << c.what;
        Engine::Object::DestroyImmediate(m->gameObject());
    }
    // The preferences outlive the manager, so the damaged entries are removed at the end too.
    FactionsManager::ClearPlayerRelations();
}

TEST_F(FactionsManagerTest, WithoutAManagerTheInstanceNamesIt) {
    EXPECT_FALSE(FactionsManager::HasInstance());
    try {
        FactionsManager::Instance();
        // Reached only when Instance returns normally. The failure must be an exception that names
        // the missing manager, not a null result.
        FAIL() << "no error";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "FactionsManager is not initialized");
    }
}

TEST_F(FactionsManagerTest, BothStoredListsReachTheDeviceInOneSave) {
    // The process id keeps test runs that go on at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("factions-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    // A store in a real file, because the saves are counted from the database on disk.
    Engine::Prefs::Use(Engine::PreferenceStore::Open(dir / "prefs.sqlite"));
    FactionsManager* m = MakeManager();
    m->ChangePlayerRelations(Faction::Gang, 3.0f);
    m->ChangePlayerRelations(Faction::Yakuza, 12.0f);
    // Taken after the set-up, so that earlier commits do not count; the difference belongs to the
    // save alone.
    const int before = Engine::Testing::CommittedSaves(dir / "prefs.sqlite");
    m->SavePlayerRelations();
    // One commit for both lists: with two, an interruption between them could leave factions
    // stored beside values that do not match.
    EXPECT_EQ(Engine::Testing::CommittedSaves(dir / "prefs.sqlite") - before, 1);
    Engine::Object::DestroyImmediate(m->gameObject());
    // Switches the preferences away from the file before its directory is deleted, and leaves
    // later tests on the store in memory.
    Engine::Prefs::UseInMemory();
    std::filesystem::remove_all(dir);
}
