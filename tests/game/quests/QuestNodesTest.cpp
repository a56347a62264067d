// Authored quest trees: a maker under the hub, its container, quest nodes with task nodes as children. The
// nodes build the quest and task objects with their fields, their own links and the child quests.
#include "game/quests/GameEventManager.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestMaker.h"
#include "game/quests/QwestNode.h"
#include "game/quests/QwestTasks.h"
#include "game/quests/TaskNode.h"
#include "tests/support/TestWorld.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace Game::GlobalComponent::Qwest;
using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::Faction;
using Game::Vehicle::VehicleList;
using Game::Vehicle::VehicleType;

namespace {

// The objects form the tree that QwestMaker reads: hub, maker, container, then quest nodes with
// their tasks below. Nothing hands the container to the maker; it has to be found under it, so a
// test only builds objects and calls Rebuild.
class QuestNodes : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        hub = CreateObject("Quests");
        hub->AddComponent<GameEventManager>();
        maker = CreateObject("Maker", hub)->AddComponent<QwestMaker>();
        container = CreateObject("Container", maker->gameObject());
    }
    QwestNode* Quest(const std::string& name, GameObject* parent = nullptr) {
        return CreateObject(name, parent ? parent : container)->AddComponent<QwestNode>();
    }
    // The node kind is given by the caller, and each call adds one child, so the order of the
    // calls is the order of the tasks. The name hides TestWorld's Step, which runs frames.
    template <typename Node>
    Node* Step(QwestNode* quest, const std::string& name, const std::string& text) {
        auto* node = CreateObject(name, quest->gameObject())->AddComponent<Node>();
        node->TaskText = text;
        return node;
    }

    GameObject* hub = nullptr;
    QwestMaker* maker = nullptr;
    GameObject* container = nullptr;
};

}  // namespace

TEST_F(QuestNodes, EveryKindCopiesItsFieldsAndTheCommonOnes) {
    QwestNode* quest = Quest("Everything");
    GameObject* point = CreateObject("Point");
    point->transform()->SetPosition({5, 0, 7});
    auto* reach = Step<ReachPointTaskNode>(quest, "Reach", "walk");
    reach->PointPosition = point->transform();
    reach->AdditionalPointRadius = 3.0f;
    reach->DialogData = "start lines";
    reach->EndDialogData = "end lines";
    reach->AdditionalTimer = 12.0f;
    auto* drive = Step<DriveToPointTaskNode>(quest, "Drive", "drive");
    drive->transform()->SetPosition({-4, 0, 2});
    drive->VehicleName = VehicleList::ZBird;
    auto* leave = Step<LeaveACarAtPointTaskNode>(quest, "Leave", "leave");
    leave->AtPointDialog = "here";
    auto* collect = Step<CollectItemTaskNode>(quest, "Collect", "collect");
    collect->ItemCount = 4;
    collect->QwestPickupType = QwestPickupType::Drug;
    collect->TagetFaction = Faction::Yakuza;
    auto* massacre = Step<MassacreTaskNode>(quest, "Massacre", "kill");
    massacre->WeaponItemID = -168118;
    auto* steal = Step<StealAVehicleTaskNode>(quest, "Steal", "steal");
    steal->MarksCount = 2;
    steal->MarksType = "Enter";
    auto* race = Step<RaceTaskNode>(quest, "Race", "race");
    race->raceNumber = 3;

    const auto quests = maker->Rebuild();
    ASSERT_EQ(quests.size(), 1u);
    const Qwest& q = *quests[0];
    ASSERT_EQ(q.TasksList.size(), 7u);
    // A dynamic_cast to a reference throws when the type is wrong, so this line and the ones like
    // it also check that the node kind made the matching task kind.
    auto& r = dynamic_cast<ReachPointTask&>(*q.TasksList[0]);
    EXPECT_EQ(r.PointPosition, Vector3(5, 0, 7));
    EXPECT_EQ(r.AdditionalPointRadius, 3.0f);
    EXPECT_EQ(r.TaskText, "walk");
    EXPECT_EQ(r.DialogData, "start lines");
    EXPECT_EQ(r.EndDialogData, "end lines");
    EXPECT_EQ(r.AdditionalTimer, 12.0f);
    auto& d = dynamic_cast<DriveToPointTask&>(*q.TasksList[1]);
    EXPECT_EQ(d.PointPosition, Vector3(-4, 0, 2)) << "no point: the node's own position";
    EXPECT_EQ(d.SpecificVehicleName, VehicleList::ZBird);
    // Values that were not set on a node, such as this radius, the range of 10 and the 50 victims,
    // pin the nodes' defaults, so changing a default there breaks this test.
    EXPECT_EQ(d.PointRadius, 2.0f);
    EXPECT_EQ(d.VehicleType, VehicleType::Any);
    auto& l = dynamic_cast<LeaveACarAtPointTask&>(*q.TasksList[2]);
    EXPECT_EQ(l.Range, 10.0f);
    EXPECT_EQ(l.AtPointDialog, "here");
    auto& c = dynamic_cast<CollectItemsTask&>(*q.TasksList[3]);
    EXPECT_EQ(c.InitialCountToCollect, 4);
    EXPECT_EQ(c.PickupType, QwestPickupType::Drug);
    EXPECT_EQ(c.TargetFaction, Faction::Yakuza);
    EXPECT_EQ(c.MarksCount, 2);
    EXPECT_EQ(c.MarksTypeNPC, "Kill");
    EXPECT_EQ(c.MarksTypePickUp, "Pickup");
    auto& m = dynamic_cast<MassacreTask&>(*q.TasksList[4]);
    EXPECT_EQ(m.WeaponItemID, -168118);
    EXPECT_EQ(m.RequiredVictimsCount, 50);
    EXPECT_EQ(m.MarksCount, 5);
    auto& s = dynamic_cast<StealAVehicleTask&>(*q.TasksList[5]);
    EXPECT_EQ(s.countVisualMarks, 2);
    EXPECT_EQ(s.markVisualType, "Enter");
    EXPECT_EQ(dynamic_cast<RaceTask&>(*q.TasksList[6]).RaceNumber, 3);
}

// The sequence of the children is only a first guess: a node's own links win, and an unset link is none.
TEST_F(QuestNodes, TheNodesOwnLinksReplaceTheChildOrder) {
    QwestNode* quest = Quest("Loop");
    auto* a = Step<ReachPointTaskNode>(quest, "A", "a");
    auto* b = Step<CounterTaskNode>(quest, "B", "b");
    auto* c = Step<ReachPointTaskNode>(quest, "C", "c");
    CreateObject("NotATask", quest->gameObject());
    // The children stand as A, B, C, but the links run A, C, B, and B names A as its return task.
    // TasksList keeps the child order; only the links between the tasks follow the nodes.
    a->NextTask = c;
    c->PrevTask = a;
    c->NextTask = b;
    b->ReturnTask = a;
    b->Counts = 3;

    const auto quests = maker->Rebuild();
    ASSERT_EQ(quests.size(), 1u);
    const Qwest& q = *quests[0];
    ASSERT_EQ(q.TasksList.size(), 3u) << "children without a task node are no tasks";
    BaseTask* ta = q.TasksList[0].get();
    BaseTask* tb = q.TasksList[1].get();
    BaseTask* tc = q.TasksList[2].get();
    EXPECT_EQ(q.GetCurrentTask(), ta);
    EXPECT_EQ(ta->NextTask, tc);
    EXPECT_EQ(ta->PrevTask, nullptr);
    EXPECT_EQ(tb->NextTask, nullptr);
    EXPECT_EQ(tb->PrevTask, nullptr) << "unset on the node: none, not the child before";
    EXPECT_EQ(tc->PrevTask, ta);
    EXPECT_EQ(tc->NextTask, tb);
    EXPECT_EQ(dynamic_cast<CounterTask&>(*tb).ReturnTask, ta);
    EXPECT_EQ(dynamic_cast<CounterTask&>(*tb).TaskChecksCount, 3);
}

TEST_F(QuestNodes, AQuestNodeUnderAQuestNodeIsAChildQuestAndInactiveOnesAreLeftOut) {
    QwestNode* root = Quest("Root");
    root->QwestTitle = "The root";
    root->TimerValue = 30.0f;
    root->Rewards->MoneyReward = 70;
    root->transform()->SetPosition({1, 0, 1});
    Step<ReachPointTaskNode>(root, "Go", "go");
    // MMMarkId is the place of the mark among its siblings: Mark0 takes index 0, so Mark1 gives 1.
    // A quest without a mark gets -1.
    GameObject* marks = CreateObject("Marks");
    CreateObject("Mark0", marks);
    root->MMMark = CreateObject("Mark1", marks)->transform();
    QwestNode* first = Quest("First", root->gameObject());
    GameObject* start = CreateObject("StartHere");
    start->transform()->SetPosition({9, 0, 9});
    first->StartPosition = start->transform();
    first->AdditionalPointRadius = 2.5f;
    QwestNode* grandchild = Quest("Grandchild", first->gameObject());
    Quest("Second", root->gameObject());
    // One inactive node sits inside a quest and one at the top level, since both places must leave
    // it out.
    Quest("Off", root->gameObject())->gameObject()->SetActive(false);
    Quest("OffRoot")->gameObject()->SetActive(false);

    const auto quests = maker->Rebuild();
    std::vector<std::string> names;
    for (const auto& q : quests) names.push_back(q->Name);
    // The list is depth first: a quest is followed by its whole branch before its next sibling.
    // That is why the children of Root are entries 1 and 3, with Grandchild, a child of First,
    // between them.
    EXPECT_EQ(names, (std::vector<std::string>{"Root", "First", "Grandchild", "Second"}));
    const Qwest& r = *quests[0];
    EXPECT_EQ(r.QwestTitle, "The root");
    EXPECT_EQ(r.TimerValue, 30.0f);
    // The pointers are compared and not the amounts: node and quest share one reward object, so a
    // change through either is seen by both.
    EXPECT_EQ(r.Rewards.get(), root->Rewards.get()) << "the node's own reward object";
    EXPECT_EQ(r.MMMarkId, 1);
    EXPECT_EQ(r.StartPosition, Vector3(1, 0, 1));
    EXPECT_EQ(r.QwestTree, (std::vector<Qwest*>{quests[1].get(), quests[3].get()}));
    EXPECT_EQ(quests[1]->ParentQwest, &r);
    EXPECT_EQ(quests[1]->StartPosition, Vector3(9, 0, 9));
    EXPECT_EQ(quests[1]->AdditionalStartPointRadius, 2.5f);
    EXPECT_EQ(quests[1]->MMMarkId, -1);
    EXPECT_EQ(quests[2]->ParentQwest, quests[1].get());
    // A quest node without task nodes still gives a quest, with an empty task list.
    EXPECT_TRUE(quests[2]->TasksList.empty());
    (void)grandchild;
}

TEST_F(QuestNodes, ALinkToANodeOfAnotherQuestRaisesItsText) {
    QwestNode* quest = Quest("Mine");
    QwestNode* other = Quest("Theirs");
    auto* stranger = Step<ReachPointTaskNode>(other, "Stranger", "x");
    auto* node = Step<ReachPointTaskNode>(quest, "Lost", "y");
    // Tasks can be linked only within their own quest. Both nodes exist and lie under the same
    // maker, yet the target belongs to Theirs, so the link finds no task in Mine to point at and
    // Rebuild raises.
    node->NextTask = stranger;
    try {
        maker->Rebuild();
        FAIL() << "no error";
    } catch (const Engine::Error& error) {
        // The ids are given out at run time, so the text is put together here. It names the quest,
        // the node that holds the link and the node it aims at; the space at the end belongs to
        // the text.
        const std::string expected = "TaskNode-Task corresponding failed Mine->Lost(" + std::to_string(node->GetInstanceID()) +
                                     ")-Stranger(" + std::to_string(stranger->GetInstanceID()) + ") ";
        EXPECT_EQ(std::string(error.what()), expected);
    }
}

TEST_F(QuestNodes, AMakerOutsideAHubOrWithoutAContainerBuildsNothing) {
    Engine::Testing::LogCapture log;
    auto* loose = CreateWith<QwestMaker>("LooseMaker");
    // This maker has a container but no hub, and the next has a hub but no container, so each
    // lacks exactly one thing and logs its own error. Both return an empty list and raise nothing.
    CreateObject("Container", loose->gameObject());
    EXPECT_TRUE(loose->Rebuild().empty());
    EXPECT_TRUE(log.Contains("GameEventManager not found", Engine::LogLevel::Error));
    auto* empty = CreateObject("EmptyMaker", hub)->AddComponent<QwestMaker>();
    EXPECT_TRUE(empty->Rebuild().empty());
    EXPECT_TRUE(log.Contains("QwestContainer not found", Engine::LogLevel::Error));
}
