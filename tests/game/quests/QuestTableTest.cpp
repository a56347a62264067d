// The built-in story table: its quests, tasks, dialogs and chains as built, without a scene.
#include "game/quests/MissionsV.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestTasks.h"
#include "game/quests/story/Dialog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace Game::GlobalComponent::Qwest;
using Game::DialogSystem::Dialog;
using Game::Vehicle::VehicleType;

namespace {

using Table = std::vector<std::shared_ptr<Qwest>>;

// Returns the first quest with that key, or null when there is none. The pointer belongs to the
// table and is valid only as long as the table keeps the quest.
const Qwest* Find(const Table& table, const std::string& name) {
    for (const auto& q : table)
        if (q->Name == name) return q.get();
    return nullptr;
}

// Keeps the order of the list, so the comparisons below also fix the order in which children are
// attached.
std::vector<std::string> Names(const std::vector<Qwest*>& quests) {
    std::vector<std::string> names;
    for (const Qwest* q : quests) names.push_back(q->Name);
    return names;
}

// The first matching cast wins, and a cast to a base also succeeds for a derived task. A kind that
// derives from another must therefore be tested before it, or it would be counted as its base. An
// unlisted kind gives "?", which breaks the comparison of the counts.
std::string KindOf(const BaseTask& task) {
    if (dynamic_cast<const LeaveACarAtPointTask*>(&task)) return "Leave";
    if (dynamic_cast<const DriveToPointTask*>(&task)) return "Drive";
    if (dynamic_cast<const ReachPointTask*>(&task)) return "Reach";
    if (dynamic_cast<const StealAVehicleTask*>(&task)) return "Steal";
    if (dynamic_cast<const MassacreTask*>(&task)) return "Massacre";
    if (dynamic_cast<const CollectItemsTask*>(&task)) return "Collect";
    if (dynamic_cast<const ArenaTutorialTask*>(&task)) return "Arena";
    if (dynamic_cast<const EnterArenaTask*>(&task)) return "Enter";
    if (dynamic_cast<const RaceTask*>(&task)) return "Race";
    return "?";
}

}  // namespace

TEST(QuestTable, ThirtyTwoQuestsOfUniqueKeysWithTheirTasksKindsAndLinks) {
    const Table table = MissionsV::GetNewLevels();
    // Stops the test here on a wrong size, since table[0] is used further down.
    ASSERT_EQ(table.size(), 32u);
    std::set<std::string> keys;
    std::set<const BaseTask*> tasks;
    std::map<std::string, int> kinds;
    for (const auto& q : table) {
        keys.insert(q->Name);
        EXPECT_TRUE(q->ShowQwestCompletePanel);
        EXPECT_FALSE(q->RepeatableQuest);
        EXPECT_TRUE(q->Rewards->RelationRewards.empty());
        ASSERT_FALSE(q->TasksList.empty()) << q->Name;
        // A newly built quest already stands on its first task.
        EXPECT_EQ(q->GetCurrentTask(), q->TasksList.front().get());
        for (std::size_t i = 0; i < q->TasksList.size(); ++i) {
            const BaseTask* task = q->TasksList[i].get();
            // The links must mirror the list: in a list of three, task 0 has no previous task,
            // task 2 has no next one, and task 1 points to both neighbours.
            EXPECT_EQ(task->PrevTask, i == 0 ? nullptr : q->TasksList[i - 1].get()) << q->Name << " task " << i;
            EXPECT_EQ(task->NextTask, i + 1 == q->TasksList.size() ? nullptr : q->TasksList[i + 1].get()) << q->Name << " task " << i;
            // A task shared by several quests is inserted once, so it is also counted once by
            // kind.
            if (tasks.insert(task).second) ++kinds[KindOf(*task)];
        }
    }
    EXPECT_EQ(keys.size(), 32u) << "a repeated key is lost from the stored status after a restart";
    // The kinds below add up to this number: 99 + 32 + 19 + 7 + 6 + 3 + 3 + 1 + 1 = 171.
    EXPECT_EQ(tasks.size(), 171u);
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"Drive", 99}, {"Reach", 32}, {"Steal", 19}, {"Leave", 7}, {"Massacre", 6},
                                                 {"Collect", 3}, {"Arena", 3}, {"Enter", 1}, {"Race", 1}}));
    for (const char* race : {"REALRACE", "REALRACE2", "REALRACE3", "REALRACE4"}) {
        // Asserted, because the following lines use the pointer.
        ASSERT_NE(Find(table, race), nullptr) << race;
        ASSERT_EQ(Find(table, race)->TasksList.size(), 1u);
        // Comparing the shared pointers checks that it is the same object, not an equal copy. That
        // is why "Race" is counted once above.
        EXPECT_EQ(Find(table, race)->TasksList[0], table[0]->TasksList[0]) << "one race task for the four";
    }
}

TEST(QuestTable, TheChainsAndTheRootsAFreshProfileIsOffered) {
    const Table table = MissionsV::GetNewLevels();
    std::vector<std::string> roots;
    for (const auto& q : table) {
        // A quest without a parent is a root. The roots are collected in table order, so moving a
        // quest within the table can change the expected list.
        if (!q->ParentQwest) roots.push_back(q->Name);
        // The chain is linked both ways, and each child must name the quest that lists it.
        for (const Qwest* child : q->QwestTree) EXPECT_EQ(child->ParentQwest, q.get()) << child->Name;
    }
    EXPECT_EQ(roots, (std::vector<std::string>{"REALRACE", "Start", "ArenaQuests"}));
    EXPECT_EQ(Names(Find(table, "Start")->QwestTree), (std::vector<std::string>{"Jumping testing"}));
    EXPECT_EQ(Names(Find(table, "Jumping testing")->QwestTree),
              (std::vector<std::string>{"First Blood", "Help to Babu", "Streetracing"}));
    EXPECT_EQ(Names(Find(table, "Massacre 1")->QwestTree), (std::vector<std::string>{"Massacre 2", "Massacres from Mr Smith"}));
    EXPECT_EQ(Names(Find(table, "Streetracing")->QwestTree), (std::vector<std::string>{"Race 2", "Car business", "Delivery man"}));
    EXPECT_EQ(Names(Find(table, "Race 4")->QwestTree), (std::vector<std::string>{"Race 5", "Jumping"}));
    EXPECT_EQ(Names(Find(table, "Jumping 2")->QwestTree), (std::vector<std::string>{"Jumping 3", "Jumping 4"}));
    EXPECT_EQ(Names(Find(table, "Steal a car 4")->QwestTree), (std::vector<std::string>{"Steal a tank"}));
    // The key and the shown title are separate: this quest is looked up as "Steal a tank" but
    // titled "Stealing tank".
    EXPECT_EQ(Find(table, "Steal a tank")->QwestTitle, "Stealing tank");
    EXPECT_EQ(Names(Find(table, "REALRACE3")->QwestTree), (std::vector<std::string>{"REALRACE4"}));
}

TEST(QuestTable, RewardsTimersAndTheMassacreWeapons) {
    const Table table = MissionsV::GetNewLevels();
    struct Case {
        const char* name;
        float timer;
        int experience, money;
        bool gems;
        int item;
    };
    // The rows cover money and gems, quests with and without a timer, and item IDs of both signs,
    // so an ID must not be taken for missing because it is negative.
    for (const Case& c : {Case{"Start", 0, 500, 30, false, 0}, Case{"Jumping testing", 210, 1000, 0, false, 0},
                          Case{"Break down mafia", 0, 8000, 3000, false, -168118}, Case{"Massacre 1", 0, 15000, 500, true, 0},
                          Case{"Massacre line 2 (3)", 300, 20000, 200, true, -1488988}, Case{"Help to Babu", 0, 2000, 0, true, -10560604},
                          Case{"Race 4", 0, 4000, 1500, false, 30}, Case{"Delivery man", 50, 2000, 500, false, 0}}) {
        const Qwest* q = Find(table, c.name);
        ASSERT_NE(q, nullptr) << c.name;
        // An exact comparison works here because whole numbers such as 210 and 50 are held exactly
        // in a float.
        EXPECT_EQ(q->TimerValue, c.timer) << c.name;
        EXPECT_EQ(q->Rewards->ExperienceReward, c.experience) << c.name;
        EXPECT_EQ(q->Rewards->MoneyReward, c.money) << c.name;
        EXPECT_EQ(q->Rewards->RewardInGems, c.gems) << c.name;
        EXPECT_EQ(q->Rewards->ItemRewardID, c.item) << c.name;
    }
    // A cast to a reference throws when the task is of another kind, so the test fails there
    // instead of going on with a null pointer.
    const auto& final = dynamic_cast<const MassacreTask&>(*Find(table, "Massacre line 2 (4)")->TasksList[1]);
    EXPECT_EQ(final.WeaponItemID, -1488988);
    EXPECT_EQ(final.RequiredVictimsCount, 20);
    // This extra time is set on the second task, not on the quest.
    EXPECT_EQ(Find(table, "Massacre 2")->TasksList[1]->AdditionalTimer, 120.0f);
    // The leave task's point is the drive's before it.
    for (const char* name : {"Massacre 1", "Car business", "Steal a car 2", "Steal a car 2 (1)", "Steal a car 3", "Steal a car 4"}) {
        const Qwest* q = Find(table, name);
        // The leave task comes last and its drive just before it, at size - 1 and size - 2, so
        // these quests need at least two tasks.
        const auto& leave = dynamic_cast<const LeaveACarAtPointTask&>(*q->TasksList.back());
        const auto& drive = dynamic_cast<const DriveToPointTask&>(*q->TasksList[q->TasksList.size() - 2]);
        EXPECT_EQ(leave.PointPosition, drive.PointPosition) << name;
        EXPECT_EQ(leave.Range, 10.0f);
        EXPECT_TRUE(leave.AtPointDialog.empty());
    }
    const auto& copter = dynamic_cast<const StealAVehicleTask&>(*Find(table, "Massacre 1")->TasksList[2]);
    EXPECT_EQ(copter.VehicleType, VehicleType::Copter);
    EXPECT_EQ(copter.countVisualMarks, 1);
}

TEST(QuestTable, TheDialogRecordsReadBackAndAreCountedWhereTheyAreAttached) {
    const Table table = MissionsV::GetNewLevels();
    std::set<std::string> records;
    std::set<std::string> names;
    int attached = 0, questStart = 0, questEnd = 0, taskStart = 0, taskEnd = 0;
    // Counts a text for its place and for the total, keeps it in the set of distinct records, then
    // parses it and checks its lines. A text attached in two places raises the counters twice but
    // is stored once.
    auto use = [&](const std::string& text, int& counter) {
        // An empty text means that no dialog is attached, so it is neither counted nor parsed.
        if (text.empty()) return;
        ++counter;
        ++attached;
        records.insert(text);
        const Dialog dialog = Dialog::FromJson(text);
        names.insert(dialog.DialogName);
        EXPECT_FALSE(dialog.SaveDialog);
        EXPECT_GE(dialog.Replics.size(), 1u);
        EXPECT_LE(dialog.Replics.size(), 9u);
        for (const auto& line : dialog.Replics) {
            // size() counts bytes, which equals characters here because the next check admits
            // plain ASCII only.
            EXPECT_LE(line.Replica.size(), 173u) << line.Replica;
            // Accepts 0x20 to 0x7e, so line breaks and tabs fail too. A byte above 0x7f fails
            // whether char is signed or not: it is either negative or too large.
            for (char ch : line.Replica + line.Actor) EXPECT_TRUE(ch >= 0x20 && ch < 0x7f) << "plain ASCII: " << line.Replica;
        }
    };
    std::set<const BaseTask*> seen;
    for (const auto& q : table) {
        use(q->StartDialog, questStart);
        use(q->EndDialog, questEnd);
        for (const auto& task : q->TasksList) {
            // Skips a task already seen through another quest, so its dialogs are not counted
            // again.
            if (!seen.insert(task.get()).second) continue;
            use(task->DialogData, taskStart);
            use(task->EndDialogData, taskEnd);
        }
    }
    // 32 quests less the two without a start dialog, which are named at the end of this test.
    EXPECT_EQ(questStart, 30);
    EXPECT_EQ(questEnd, 14);
    EXPECT_EQ(taskStart, 80);
    EXPECT_EQ(taskEnd, 41);
    // 30 + 14 + 80 + 41 = 165 attachments of 139 distinct texts, so 26 attachments repeat a text
    // used elsewhere.
    EXPECT_EQ(attached, 165);
    EXPECT_EQ(records.size(), 139u);
    EXPECT_TRUE(Find(table, "Jumping 4")->StartDialog.empty());
    EXPECT_TRUE(Find(table, "ArenaQuests")->StartDialog.empty());
}

TEST(QuestTable, TwoCallsBuildIndependentTables) {
    const Table first = MissionsV::GetNewLevels();
    const Table second = MissionsV::GetNewLevels();
    // The loop indexes both tables by the size of the first, so the sizes must agree.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Quest, reward and first task must each be a separate object, since sharing any of them
        // would carry a change from one table to the other.
        EXPECT_NE(first[i].get(), second[i].get());
        EXPECT_NE(first[i]->Rewards.get(), second[i]->Rewards.get());
        EXPECT_NE(first[i]->TasksList.front().get(), second[i]->TasksList.front().get());
    }
    // The vector is const but the quests it points to are not, so they can be changed here. The
    // second table must still show its own values afterwards, such as a money reward of 0 and not
    // 1.
    first[5]->QwestTitle = "changed";
    first[5]->Rewards->MoneyReward = 1;
    first[5]->TasksList[0]->TaskText = "changed";
    EXPECT_EQ(second[5]->QwestTitle, "Rope Practice");
    EXPECT_EQ(second[5]->Rewards->MoneyReward, 0);
    EXPECT_EQ(second[5]->TasksList[0]->TaskText, "Go to the point");
}
