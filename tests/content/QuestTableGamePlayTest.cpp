// The story table in "GamePlay": a fresh profile is offered its three roots, every place a task sends the hero
// to lies on the navigation mesh, the items it names are in the item database, "Start" and "Jumping testing"
// are played through at their markers and points, and after a restart the stored progress offers "First Blood".
// A massacre puts its rifle in the hero's hands for the task and gives his own weapon back.
#include "tests/content/QuestsGamePlayWorld.h"

#include "game/city/npc/FactionsManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/hero/Human.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestCompletePanel.h"
#include "game/quests/QwestMarkers.h"
#include "game/quests/QwestProfile.h"
#include "game/quests/QwestTasks.h"
#include "game/quests/UniversalReward.h"
#include "game/quests/story/DialogManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::PlayerManager;
using namespace Game::GlobalComponent::Qwest;

namespace {

// Adds to the world fixture a way to play a quest made only of walks. PlayOnFoot checks with fatal
// assertions, and a failed one leaves the helper alone, so the test that called it still goes on
// to its next line.
class QuestTableGamePlay : public QuestsGamePlayWorld {
protected:
    // The names keep the order of availableQwests, so comparing them with a list checks the order
    // of the offers as well as their presence.
    static std::vector<std::string> Offered() {
        std::vector<std::string> names;
        for (const Qwest* q : GameEventManager::Instance().availableQwests) names.push_back(q->Name);
        return names;
    }
    // The hero stands at the point until the condition holds (at most 3 s of play; the quests' dialogs stop
    // the clock while they show and go on by themselves).
    bool WalkInto(const Vector3& at, const std::function<bool()>& done) {
        // PlayUntil's 3 s are game time, which stands still under a dialog. Waiting the dialogs
        // out first leaves its 5000-frame cap to the walk itself.
        SitOutDialogs();
        PlaceHero(at + Vector3(0, 0.2f, 0));
        return PlayUntil(done);
    }
    // Started at its marker and walked point by point to its end.
    void PlayOnFoot(Qwest& qwest) {
        GameEventManager& hub = GameEventManager::Instance();
        const bool started = WalkInto(qwest.StartPosition, [&] { return hub.IsActive(&qwest); });
        ASSERT_TRUE(started) << qwest.Name << " starts at its marker";
        // Each pass has to finish the quest or change its current task, else the last assertion
        // leaves the helper, so the loop can't hang on one point. "Start", with two tasks, takes
        // two passes.
        while (hub.IsActive(&qwest)) {
            // The cast gives null both for a task of another kind and for no current task at all,
            // and either one ends the helper.
            auto* reach = dynamic_cast<ReachPointTask*>(qwest.GetCurrentTask());
            ASSERT_NE(reach, nullptr) << qwest.Name << ": a walk";
            ASSERT_NE(reach->TaskTarget(), nullptr) << reach->TaskText << ": the arrow has a target";
            // The quest's end is asked first: once it is inactive, its current task is not looked
            // at. After the change, reach serves only as an address to compare with.
            ASSERT_TRUE(WalkInto(reach->PointPosition, [&] { return !hub.IsActive(&qwest) || qwest.GetCurrentTask() != reach; }))
                << reach->TaskText;
        }
        SitOutDialogs();
        // The completion panel holds the game paused while it shows, so it has to go before the
        // next quest can be played.
        QwestCompletePanel::Instance().HideQwestInfo();
    }
};

// The places a quest sends the hero to.
std::vector<std::pair<std::string, Vector3>> Places(const Qwest& q) {
    // The start always goes in, so even a quest without any point task gives one place to check.
    std::vector<std::pair<std::string, Vector3>> out{{q.Name + " start", q.StartPosition}};
    for (const auto& task : q.TasksList) {
        const std::string label = q.Name + ": " + task->TaskText;
        if (auto* reach = dynamic_cast<const ReachPointTask*>(task.get())) out.emplace_back(label, reach->PointPosition);
        if (auto* drive = dynamic_cast<const DriveToPointTask*>(task.get())) out.emplace_back(label, drive->PointPosition);
        if (auto* arena = dynamic_cast<const EnterArenaTask*>(task.get())) out.emplace_back(label, arena->HighlightPoint);
    }
    return out;
}

}  // namespace

TEST_F(QuestTableGamePlay, AFreshProfileIsOfferedTheRootsOnTheMeshWithTheTablesItemsInTheDatabase) {
    LoadCityInPlay();
    GameEventManager& hub = GameEventManager::Instance();
    EXPECT_EQ(hub.allQwests.size(), 32u);
    EXPECT_EQ(Offered(), (std::vector<std::string>{"REALRACE", "Start", "ArenaQuests"}));
    int places = 0;
    for (const auto& q : hub.allQwests) {
        for (const auto& [label, at] : Places(*q)) {
            Engine::NavMeshHit hit;
            // A place passes if the mesh has a point within 1.0 of it, so small differences in
            // height between the point and the mesh are allowed.
            const bool onMesh = Engine::NavMesh::SamplePosition(at, hit, 1.0f, Engine::NavMesh::AllAreas);
            EXPECT_TRUE(onMesh) << label << " at " << at.x << ", " << at.z;
            ++places;
        }
        // An ID of 0 is taken as no item reward and is not looked up.
        if (q->Rewards->ItemRewardID != 0) {
            EXPECT_NE(UniversalReward::FindItem(q->Rewards->ItemRewardID), nullptr) << q->Name;
        }
        for (const auto& task : q->TasksList) {
            if (auto* massacre = dynamic_cast<const MassacreTask*>(task.get())) {
                // Casting a null item gives null again, so this one check catches both an ID that
                // is not in the database and an item that is no weapon.
                EXPECT_NE(dynamic_cast<Game::Items::GameItemWeapon*>(UniversalReward::FindItem(massacre->WeaponItemID)), nullptr)
                    << q->Name;
            }
        }
    }
    // The 32 starts alone count 32, so passing 100 takes at least 69 task points. Without this
    // floor, casts in Places that matched nothing would go unnoticed.
    EXPECT_GT(places, 100);
}

TEST_F(QuestTableGamePlay, AFreshProfilePlaysStartAndRopePracticeAndARestartOffersFirstBlood) {
    LoadCityInPlay();
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* start = hub.FindQwest("Start");
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->TasksList.size(), 2u);
    PlayOnFoot(*start);
    EXPECT_EQ(PlayerInfoManager::Money(), 30);
    // The finished quest drops out of the list and its follow-up joins at the end, behind the
    // roots still open.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"REALRACE", "ArenaQuests", "Jumping testing"}));

    Qwest* rope = hub.FindQwest("Jumping testing");
    ASSERT_NE(rope, nullptr);
    PlayOnFoot(*rope);
    EXPECT_EQ(hub.CurrentTimeQwest, nullptr) << "the countdown ended with the quest";
    EXPECT_EQ(Offered(), (std::vector<std::string>{"REALRACE", "ArenaQuests", "First Blood", "Help to Babu", "Streetracing"}));

    // Loading again replaces the scene, so start and rope are not used past this point. Offered()
    // asks for the hub's instance anew at each call.
    LoadCity();
    RunFor(0.5);
    // These are the same five names as before the restart, less the order: quests unlocked in play
    // were appended, while restored ones stand in table order, which puts "ArenaQuests" last.
    EXPECT_EQ(Offered(), (std::vector<std::string>{"REALRACE", "First Blood", "Help to Babu", "Streetracing", "ArenaQuests"}))
        << "the stored progress, in table order";
}

TEST_F(QuestTableGamePlay, TheMassacreHandsTheHeroItsRifleAndGivesHisOwnWeaponBack) {
    LoadCityInPlay();
    GameEventManager& hub = GameEventManager::Instance();
    Qwest* sabotage = hub.FindQwest("Massacre 1");
    ASSERT_NE(sabotage, nullptr);
    auto* massacre = dynamic_cast<MassacreTask*>(sabotage->TasksList[1].get());
    ASSERT_NE(massacre, nullptr);
    Game::Weapons::WeaponController* weapons = PlayerManager::Instance()->DefaultWeaponController();
    ASSERT_NE(weapons, nullptr);
    auto* rifle = dynamic_cast<Game::Items::GameItemWeapon*>(UniversalReward::FindItem(massacre->WeaponItemID));
    ASSERT_NE(rifle, nullptr);
    // The slot follows from the rifle's own weapon type, and the loadout key from the slot, so the
    // test holds for whichever weapon the task names.
    const int slot = weapons->WeaponSet.FirstSlotOfType(Game::Weapons::WeaponController::GetTargetSlot(rifle->Weapon.Get()));
    ASSERT_GE(slot, 0);
    const std::string key = Game::Shop::Loadout::KeyFromWeaponSlot(slot);
    // Read before the quest starts, because the task puts its rifle in this slot; the value is
    // compared again at the end.
    const int own = Game::Shop::PlayerStoreProfile::CurrentLoadout.Weapons[key];

    // "Massacre 1" is not among the three quests a fresh profile offers, so it is put on the map
    // and started by hand.
    hub.PlaceQuestOnMap(sabotage);
    hub.StartQwest(sabotage);
    ASSERT_TRUE(hub.IsActive(sabotage));
    // Jumps straight to the second task, leaving out whatever the first one asks of the hero.
    sabotage->MoveToTask(massacre);
    Step();
    EXPECT_TRUE(hub.MassacreTaskActive);
    EXPECT_EQ(weapons->WeaponSet.Slots[static_cast<std::size_t>(slot)].WeaponPrefab.Get(), rifle->Weapon.Get());
    EXPECT_EQ(weapons->currentSlotIndex, slot) << "the rifle in hand";
    EXPECT_TRUE(weapons->WeaponSet.Locked);
    // The task itself keeps the ID of the weapon it displaced, which is what lets it give that
    // weapon back.
    EXPECT_EQ(massacre->defaultWeaponID, own);
    weapons->ChooseSlot(0);
    EXPECT_EQ(weapons->currentSlotIndex, slot) << "locked: the hero keeps it";

    FactionsManager& factions = FactionsManager::Instance();
    // Spoils the police standing first, so that the 0 and the empty wanted level checked below
    // have to come from the end of the task.
    factions.ChangePlayerRelations(Faction::Police, -6.0f);
    auto* victim = Pedestrian(PlayerManager::Instance()->Player->transform()->position() + Vector3(3, 0, 0));
    ASSERT_NE(victim, nullptr);
    // The one pedestrian is reported again and again: the task counts calls, not different
    // victims, and nobody has to be killed here.
    for (int i = 0; i < massacre->RequiredVictimsCount; ++i) massacre->CheckForComplite(victim);
    EXPECT_NE(sabotage->GetCurrentTask(), massacre) << "three victims: on to the copter";
    EXPECT_FALSE(hub.MassacreTaskActive);
    EXPECT_FALSE(weapons->WeaponSet.Locked);
    // The stored loadout and the weapon set in the hero's hands are separate state, so the return
    // is checked in both.
    EXPECT_EQ(Game::Shop::PlayerStoreProfile::CurrentLoadout.Weapons[key], own) << "his own weapon is back in the slot";
    EXPECT_NE(weapons->WeaponSet.Slots[static_cast<std::size_t>(slot)].WeaponPrefab.Get(), rifle->Weapon.Get());
    EXPECT_FLOAT_EQ(factions.GetPlayerRelationsValue(Faction::Police), 0.0f) << "the police stand down";
    EXPECT_EQ(factions.WantedStars(), 0);
}
