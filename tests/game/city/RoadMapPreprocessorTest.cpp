// Editor-time baking of Node graphs into road maps: curing, depth-first baking, and the splitting of long edges.
#include "game/city/traffic/NodeHelper.h"
#include "game/city/traffic/RoadMapPreprocessor.h"
#include "game/city/traffic/RoadMapSerializer.h"
#include "game/city/traffic/TrafficManager.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>

using Engine::Vector3;
using Game::Traffic::Node;
using Game::Traffic::NodeHelper;
using Game::Traffic::NodeLink;
using Game::Traffic::RoadGraph;
using Game::Traffic::RoadMapPreprocessor;
using Game::Traffic::RoadMapSerializer;
using Game::Traffic::RoadPoint;
using Game::Traffic::TrafficManager;

namespace {

// The nodes are components on objects of the test world, while the graphs baked from them are
// plain data that can be examined without it.
class RoadMapPreprocessorTest : public Engine::Testing::TestWorld {
protected:
    Node* MakeNode(const std::string& name, const Vector3& position) {
        Engine::GameObject* object = CreateObject(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<Node>();
    }
    // Links are appended, so the order of the calls becomes the order of each node's links. The
    // depth-first test depends on that for the indices it expects.
    static void Link(Node* a, Node* b, float spacer = 0.0f) {
        a->NodeLinks.emplace_back(b, spacer);
        b->NodeLinks.emplace_back(a, spacer);
    }
};

// The cases below fit this rule: an edge of up to 50 m stays whole, and a longer one gets
// floor(length / 50) + 1 parts. So 51 m gives 2, 120 m gives 3, and 250 m gives 6 parts of about
// 41.7 m, not 5 of 50.
struct SplitCase {
    float length;
    int edges;
};
// GoogleTest finds this function by its name and uses it to describe the parameter when a case
// fails.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.length << " m into " << c.edges << " edges"; }

class EdgeSplitting : public ::testing::TestWithParam<SplitCase> {};

}  // namespace

TEST_P(EdgeSplitting, LongEdgesBecomeEvenParts) {
    const SplitCase c = GetParam();
    RoadGraph graph;
    // The ends differ in lane count and speed limit, and the two directions in spacer, so it can
    // be seen which of them a new point takes its values from.
    RoadPoint* a = graph.AddPoint({0, 0, 0}, 2, 50.0f);
    RoadPoint* b = graph.AddPoint({c.length, 0, 0}, 1, 30.0f);
    a->AddLink(b, 1.0f);
    b->AddLink(a, 2.0f);
    RoadMapPreprocessor().SplitLongEdges(graph);
    ASSERT_EQ(graph.Points.size(), static_cast<std::size_t>(c.edges + 1));
    // Walk from a to b: every part is as long, in both directions, with the mean spacer.
    RoadPoint* previous = nullptr;
    RoadPoint* current = a;
    for (int part = 0; part < c.edges; ++part) {
        // The start has only its link onward, at index 0. A split point has its way back at 0 and
        // its way onward at 1.
        RoadPoint* next = current->LinkTarget(current == a ? 0 : 1);
        ASSERT_NE(next, nullptr) << part;
        EXPECT_NEAR(Vector3::Distance(current->Point, next->Point), c.length / static_cast<float>(c.edges), 1e-3f);
        // An edge that is not split keeps the spacer of its own direction, 1. A split one gets the
        // mean of both directions, (1 + 2) / 2 = 1.5.
        const float spacer = c.edges == 1 ? 1.0f : 1.5f;
        EXPECT_FLOAT_EQ(current->GetSpaceLineWidthToNode(next), spacer);
        EXPECT_EQ(next->FindLinkTo(current) != nullptr, true) << part;
        if (next != b) {
            EXPECT_EQ(next->LineCount, 2);  // the lane count of where the split started
            EXPECT_EQ(next->SpeedLimit, RoadPoint::NoSpeedLimit);  // even though both ends have a limit
            EXPECT_EQ(next->LinkTarget(0), current);
        }
        previous = current;
        current = next;
    }
    EXPECT_EQ(current, b);
    // The way back from b was redirected to the last split point. A link added beside the old one
    // would make this 2.
    EXPECT_EQ(b->linkCount(), 1);
    (void)previous;
}

INSTANTIATE_TEST_SUITE_P(Lengths, EdgeSplitting,
                         ::testing::Values(SplitCase{120.0f, 3}, SplitCase{50.0f, 1}, SplitCase{100.5f, 3},
                                           SplitCase{49.0f, 1}, SplitCase{51.0f, 2}, SplitCase{250.0f, 6}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // decimal point is replaced and 100.5 becomes "100_5m".
                             std::ostringstream name;
                             name << info.param.length << "m";
                             std::string text = name.str();
                             std::replace(text.begin(), text.end(), '.', '_');
                             return text;
                         });

TEST(EdgeSplittingOneWay, AOneWayEdgeStillReachesItsEnd) {
    RoadGraph graph;
    RoadPoint* a = graph.AddPoint({0, 0, 0});
    RoadPoint* b = graph.AddPoint({0, 0, 120});
    a->AddLink(b);
    RoadMapPreprocessor().SplitLongEdges(graph);
    RoadPoint* first = a->LinkTarget(0);
    ASSERT_NE(first, nullptr);
    // 120 m makes three parts and so two new points. As in the two-way case, index 1 leads onward
    // from a split point.
    RoadPoint* second = first->LinkTarget(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LinkTarget(1), b);
    // Splitting must not make a one-way road passable the other way, so b still has no link.
    EXPECT_EQ(b->linkCount(), 0);
}

TEST_F(RoadMapPreprocessorTest, CureRemovesBadLinksAndAddsTheWayBack) {
    Node* a = MakeNode("A", {0, 0, 0});
    Node* b = MakeNode("B", {10, 0, 0});
    Node* c = MakeNode("C", {20, 0, 0});
    // One link of each kind: a good one, one to itself, one to nothing, and one that c does not
    // return. The two that remain keep their order.
    a->NodeLinks = {NodeLink(b, 1.5f), NodeLink(a, 0.0f), NodeLink(nullptr, 0.0f), NodeLink(c, 0.25f)};
    b->NodeLinks = {NodeLink(a, 9.0f)};
    RoadMapPreprocessor::CureNodes({a, b, c});
    ASSERT_EQ(a->NodeLinks.size(), 2u);
    EXPECT_EQ(a->NodeLinks[0].Link.Get(), b);
    EXPECT_EQ(a->NodeLinks[1].Link.Get(), c);
    ASSERT_EQ(b->NodeLinks.size(), 1u);  // it already linked back
    // The existing way back keeps its 9; it is not brought into line with the 1.5 of the opposite
    // direction.
    EXPECT_FLOAT_EQ(b->NodeLinks[0].SpacerLineWidth, 9.0f);
    ASSERT_EQ(c->NodeLinks.size(), 1u);
    EXPECT_EQ(c->NodeLinks[0].Link.Get(), a);
    // The way back that was missing takes over the spacer of the link it answers.
    EXPECT_FLOAT_EQ(c->NodeLinks[0].SpacerLineWidth, 0.25f);
}

TEST_F(RoadMapPreprocessorTest, BakingWalksTheNodesDepthFirstAndSplitsLongEdges) {
    // A -- B (short) and A -- C (120 m); D has no links and is skipped.
    Node* a = MakeNode("A", {0, 0, 0});
    Node* b = MakeNode("B", {0, 0, 30});
    Node* c = MakeNode("C", {120, 0, 0});
    Node* d = MakeNode("D", {5, 0, 5});
    // B is linked before C, so the walk from A meets B first and the points come out as A, B, C.
    Link(a, b, 0.5f);
    Link(a, c);
    a->LineCount = 2;
    b->SpeedLimit = 40.0f;
    RoadMapPreprocessor preprocessor;
    // D stands first in the list to show that a skipped node takes no place in the result: index 0
    // is still A.
    RoadGraph graph = preprocessor.BakeRoadPoints({d, a, b, c});
    ASSERT_EQ(graph.Points.size(), 5u);  // A, B, C, then the two split points
    EXPECT_TRUE(graph.Points[0]->Point.Equals({0, 0, 0}));
    EXPECT_TRUE(graph.Points[1]->Point.Equals({0, 0, 30}));
    EXPECT_TRUE(graph.Points[2]->Point.Equals({120, 0, 0}));
    EXPECT_EQ(graph.Points[0]->LineCount, 2);
    EXPECT_EQ(graph.Points[0]->SpeedLimit, RoadPoint::NoSpeedLimit);  // +infinity becomes the largest float
    EXPECT_EQ(graph.Points[1]->SpeedLimit, 40.0f);
    EXPECT_EQ(graph.Points[0]->LinkTarget(0), graph.Points[1]);
    EXPECT_FLOAT_EQ(graph.Points[0]->RoadLinks[0]->SpacerLineWidth, 0.5f);
    // The long edge keeps its position among A's links and only its target changes, from C to the
    // first split point at 120 / 3 = 40 m.
    EXPECT_EQ(graph.Points[0]->LinkTarget(1), graph.Points[3]);
    EXPECT_NEAR(graph.Points[3]->Point.x, 40.0f, 1e-4f);
    EXPECT_EQ(graph.Points[4]->LinkTarget(1), graph.Points[2]);
    EXPECT_EQ(graph.Points[2]->LinkTarget(0), graph.Points[4]);

    const std::vector<Node*> nodes{d, a, b, c};
    const std::string text = preprocessor.PrebuildRoadPoints(&nodes);
    // The same nodes baked a second time must give the same text, so the result cannot depend on
    // anything left over from the first run.
    EXPECT_EQ(text, RoadMapSerializer::Write(graph));
    EXPECT_EQ(preprocessor.PrebuildRoadPoints(nullptr), "");
}

TEST_F(RoadMapPreprocessorTest, SpacerIsTheFirstLinkTowardsTheTarget) {
    Node* a = MakeNode("A", {0, 0, 0});
    Node* b = MakeNode("B", {0, 0, 10});
    a->NodeLinks = {NodeLink(b, 1.0f), NodeLink(b, 2.0f)};
    b->NodeLinks = {NodeLink(a, 0.0f)};
    // Only A is handed over; B gets in because the walk follows the links.
    RoadGraph graph = RoadMapPreprocessor().BakeRoadPoints({a});
    ASSERT_EQ(graph.Points[0]->linkCount(), 2);
    // This is the second link, which was given 2, yet it is baked with 1. The spacer is looked up
    // by target and the first link to that target answers.
    EXPECT_FLOAT_EQ(graph.Points[0]->RoadLinks[1]->SpacerLineWidth, 1.0f);
    EXPECT_FLOAT_EQ(a->GetSpaceLineWidthToNode(b), 1.0f);
    EXPECT_EQ(NodeHelper::FindLink(a->NodeLinks, b), &a->NodeLinks[1]);  // the last one
    EXPECT_EQ(NodeHelper::FindLink(b->NodeLinks, b), nullptr);
    // Double links are listed twice; nothing removes them here.
    EXPECT_EQ(a->GetLinkedNodesList(), (std::vector<Node*>{b, b}));
}

TEST_F(RoadMapPreprocessorTest, LinkIntoANodeWithoutLinksStopsTheBaking) {
    Node* a = MakeNode("Alpha", {0, 0, 0});
    Node* b = MakeNode("Beta", {0, 0, 10});
    // A leads into B, but B has no links and so would be skipped, which would leave A's link
    // without a point to go to.
    a->NodeLinks = {NodeLink(b, 0.0f)};
    // The error is caught by hand because its text matters: it has to name both nodes so that the
    // faulty link can be found in the scene.
    try {
        RoadMapPreprocessor().BakeRoadPoints({a, b});
        FAIL() << "no error";
    } catch (const Engine::Error& error) {
        EXPECT_NE(std::string(error.what()).find("'Alpha' links to node 'Beta'"), std::string::npos) << error.what();
    }
    // Curing gives B the way back to A. After that B has a link and both nodes are baked.
    RoadMapPreprocessor::CureNodes({a, b});
    EXPECT_EQ(RoadMapPreprocessor().BakeRoadPoints({a, b}).Points.size(), 2u);
}

TEST_F(RoadMapPreprocessorTest, LongNodeChainBakesWithoutOverflow) {
    // Depth-first order goes through the whole chain in one descent, so a walk that called itself
    // for each node would be 20000 calls deep here.
    constexpr int count = 20000;
    std::vector<Node*> nodes;
    for (int i = 0; i < count; ++i) {
        nodes.push_back(MakeNode("N", {static_cast<float>(i), 0, 0}));
        if (i > 0) Link(nodes[i - 1], nodes[i]);
    }
    RoadGraph graph = RoadMapPreprocessor().BakeRoadPoints({nodes[0]});
    ASSERT_EQ(graph.Points.size(), static_cast<std::size_t>(count));
    EXPECT_TRUE(graph.Points[count - 1]->Point.Equals({count - 1.0f, 0, 0}));
    // Link was called for the previous pair first, so the way back is at index 0.
    EXPECT_EQ(graph.Points[count - 1]->LinkTarget(0), graph.Points[count - 2]);
}

TEST_F(RoadMapPreprocessorTest, ProblemFixerConvertsTheOlderLinks) {
    TrafficManager* manager = CreateWith<TrafficManager>("TrafficManager");
    manager->SerializedMapForVehicle.clear();
    manager->SerializedMapForPedestrian.clear();
    Node* a = MakeNode("A", {0, 0, 0});
    Node* b = MakeNode("B", {0, 0, 10});
    a->gameObject()->transform()->SetParent(manager->transform(), true);
    // B hangs below A and not directly below the manager, so nodes have to be found at any depth.
    b->gameObject()->transform()->SetParent(a->transform(), true);
    a->Links = {b};
    b->Links = {a, a};
    manager->ProblemFixer();
    ASSERT_EQ(a->NodeLinks.size(), 1u);
    EXPECT_EQ(a->NodeLinks[0].Link.Get(), b);
    // The older links hold a target and no spacer, so the converted ones start at 0.
    EXPECT_EQ(a->NodeLinks[0].SpacerLineWidth, 0.0f);
    // The double entry is converted as it stands and gives two links; removing doubles is not part
    // of the conversion.
    EXPECT_EQ(b->NodeLinks.size(), 2u);
}
