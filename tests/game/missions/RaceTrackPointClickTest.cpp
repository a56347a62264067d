// The race track's chain of nodes: the scene lookup, undo of the last node, unlinking, finding links.
#include "game/missions/RaceNodeHelper.h"
#include "game/missions/RaceTrackPointClick.h"

#include "game/city/traffic/Node.h"

#include "tests/support/TestWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

using Engine::GameObject;
using Engine::Testing::LogCapture;
using Game::Missions::RaceNodeHelper;
using Game::Missions::RaceTrackPointClick;
using Game::Traffic::Node;

namespace {

// The track keeps its instance in a static member that outlives the scene, so it is reset both
// before and after each test; otherwise a lookup could answer with an object of an earlier scene.
class RaceTrackPointClickTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        RaceTrackPointClick::instance = nullptr;
    }
    void TearDown() override {
        RaceTrackPointClick::instance = nullptr;
        TestWorld::TearDown();
    }
};

TEST_F(RaceTrackPointClickTest, InstanceIsFoundInTheSceneOrLoggedAsMissing) {
    {
        LogCapture log;
        // A missing track is logged and answered with null, where the race manager and the quest
        // adapter throw, so callers have to check the result.
        EXPECT_EQ(RaceTrackPointClick::Instance(), nullptr);
        EXPECT_TRUE(log.Contains("RaceTrackPointClick отсутствует на сцене"));
    }
    auto* track = CreateWith<RaceTrackPointClick>("Track");
    // The failed lookup above was not remembered: a track added later is found, and is then kept
    // in instance.
    EXPECT_EQ(RaceTrackPointClick::Instance(), track);
    EXPECT_EQ(RaceTrackPointClick::instance.Get(), track);
}

TEST_F(RaceTrackPointClickTest, CtrlZRemovesTheLastNodeAndStepsTheEndBack) {
    auto* track = CreateWith<RaceTrackPointClick>("Track");
    track->CtrlZ();  // empty: nothing
    EXPECT_TRUE(track->raceNodesList.empty());

    GameObject* nodes = CreateObject("RaceNodes");
    GameObject* a = CreateObject("A", nodes);
    GameObject* b = CreateObject("B", nodes);
    GameObject* c = CreateObject("C", nodes);
    track->raceNodesList = {a, b, c};
    // The end node is kept apart from the list and has to be set here, since filling the list does
    // not move it.
    track->SetRaceNode(c);
    track->CtrlZ();
    EXPECT_EQ(track->raceNodesList.size(), 2u);
    EXPECT_EQ(track->GetRaceNode(), b);
    // Counted in the same frame, so a removal put off to the frame's end would still give 3.
    EXPECT_EQ(nodes->transform()->childCount(), 2) << "destroyed at once";

    // A last node outside "RaceNodes" does not become the end.
    GameObject* loose = CreateObject("Loose");
    track->raceNodesList = {loose, a};
    // Removes A, which leaves the loose node last in the list. It is not a child of "RaceNodes",
    // so the end stays at B although B is no longer in the list.
    track->CtrlZ();
    EXPECT_EQ(track->GetRaceNode(), b);

    // Removing the only node leaves the end as it was.
    track->CtrlZ();
    EXPECT_TRUE(track->raceNodesList.empty());
    EXPECT_EQ(track->GetRaceNode(), b);
}

TEST_F(RaceTrackPointClickTest, ClearLastLinksEmptiesOnlyTheLastNodesLinks) {
    auto* track = CreateWith<RaceTrackPointClick>("Track");
    track->ClearLastLinks();  // empty list: nothing
    GameObject* nodes = CreateObject("RaceNodes");
    Node* first = CreateObject("A", nodes)->AddComponent<Node>();
    Node* last = CreateObject("B", nodes)->AddComponent<Node>();
    // The nodes link to each other, so clearing the wrong node, or both, would show in the sizes
    // below.
    first->NodeLinks = {{last, 0.0f}};
    last->NodeLinks = {{first, 0.0f}};
    track->raceNodesList = {first->gameObject(), last->gameObject()};
    track->ClearLastLinks();
    EXPECT_TRUE(last->NodeLinks.empty());
    EXPECT_EQ(first->NodeLinks.size(), 1u);
}

TEST_F(RaceTrackPointClickTest, FindLinkAnswersTheLastLinkToTheNode) {
    Node* a = CreateObject("A")->AddComponent<Node>();
    Node* b = CreateObject("B")->AddComponent<Node>();
    // The widths serve to tell the links apart. Two lead to A, with 1 and 3, and the later one
    // with 3 is the answer.
    const std::vector<Game::Traffic::NodeLink> links{{a, 1.0f}, {b, 2.0f}, {a, 3.0f}};
    // Fatal when null, because the lines after it read through the returned pointer.
    ASSERT_NE(RaceNodeHelper::FindLink(links, a), nullptr);
    EXPECT_EQ(RaceNodeHelper::FindLink(links, a)->SpacerLineWidth, 3.0f);
    EXPECT_EQ(RaceNodeHelper::FindLink(links, b)->SpacerLineWidth, 2.0f);
    Node* c = CreateObject("C")->AddComponent<Node>();
    EXPECT_EQ(RaceNodeHelper::FindLink(links, c), nullptr);
    EXPECT_EQ(RaceNodeHelper::FindLink({}, a), nullptr);
}

}  // namespace
