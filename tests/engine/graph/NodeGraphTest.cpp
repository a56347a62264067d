// Node graphs: ports and connections with their hooks, copies, and JSON in and out (bad files included).
#include "engine/graph/Graph.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using nlohmann::json;
using Engine::Testing::LogCapture;
using Engine::Testing::TestWorld;

namespace {

// A state of a state machine: one fixed input, transitions as dynamic outputs, a Ref to another node.
class StateNode : public Node {
    ENGINE_NODE(StateNode)
public:
    // Enter keeps the default connection type, which lets several transitions end in one state;
    // ConnectionRulesAndHooks has two on C at once.
    StateNode() : Node("State") { AddInput("Enter", "StateNode"); }

    std::string label;
    // A Ref reads as null once its node is removed, where a plain pointer would dangle.
    Ref<Node> fallback;
    // The hooks write only when a test sets this. It is not owned here and is not part of the
    // saved data.
    std::vector<std::string>* journal = nullptr;
    int loaded = 0;

    // What a transition port leads to: the node at the other end of its first connection.
    Object* GetValue(const NodePort& port) const override {
        // An unconnected port gives null, and so does a connection to a node of another class,
        // because the cast fails.
        NodePort* other = port.Connection();
        return other ? dynamic_cast<StateNode*>(other->node()) : nullptr;
    }
    // The hook runs on both nodes with the output as from, whichever side called Connect. The
    // leading name tells who heard it: "B +A.next>B" is B's entry for a connection from A.
    void OnCreateConnection(NodePort& from, NodePort& to) override {
        if (journal) journal->push_back(name() + " +" + from.node()->name() + "." + from.fieldName() + ">" + to.node()->name());
    }
    // Each side reports its own port, so one broken connection gives two entries, such as "A
    // -next" and "B -Enter".
    void OnRemoveConnection(NodePort& port) override {
        if (journal) journal->push_back(name() + " -" + port.fieldName());
    }
    // The reference goes through the writer because a pointer means nothing in a file; it is
    // stored as the node's index in the graph.
    void WriteJson(json& data, const GraphWriter& w) const override {
        data["label"] = label;
        data["fallback"] = w.NodeRef(fallback.Get());
    }
    void ReadJson(const json& data, const GraphReader& r) override {
        // The default covers only a missing key. A label of the wrong type makes the JSON library
        // throw, and loading must then refuse the file.
        label = data.value("label", std::string());
        fallback = r.NodeAt(data.value("fallback", json(nullptr)), "fallback");
        // This stands for a node class whose own reading fails with a plain exception, after it
        // has already changed fields. The NodeDataFails case relies on it.
        if (label == "explode") throw std::runtime_error("bad label");
    }
    // Counting the calls lets the round-trip test check that the hook ran exactly once.
    void OnAfterDeserialize() override { ++loaded; }
};

// Takes only strict StateNode values.
class SinkNode : public Node {
    ENGINE_NODE(SinkNode)
public:
    // With the strict constraint, a "StateNode" output does not match the "Number" type of this
    // port and the connection is refused.
    SinkNode() : Node("Sink") { AddInput("In", "Number", ConnectionType::Override, TypeConstraint::Strict); }
};

class MachineGraph : public NodeGraph {
    ENGINE_NODE_GRAPH(MachineGraph)
public:
    MachineGraph() : NodeGraph("Machine") {}
    // A reference held by the graph itself, not by a node, so the tests can check that loading and
    // copying rebind it to the new nodes.
    Ref<Node> start;
    void WriteJson(json& data, const GraphWriter& w) const override { data["start"] = w.NodeRef(start.Get()); }
    // An index can only be checked against the nodes of the same file: start 3 with an empty node
    // list is an error. A missing key reads as no start node.
    void ReadJson(const json& data, const GraphReader& r) override { start = r.NodeAt(data.value("start", json(nullptr)), "start"); }
};

class NodeGraphTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The "type" of a node in a file is looked up among these names. Without them, loading
        // would fail with "no node class".
        NodeTypes::Register<StateNode>("StateNode");
        NodeTypes::Register<SinkNode>("SinkNode");
    }

    // idle --toWalk--> walk --back--> idle, walk --toRun--> run; run falls back to idle.
    struct Machine {
        // The graph owns the nodes, and the pointers below are valid only while they remain in it.
        // Returning a Machine moves the owner but not the graph on the heap, so they stay good.
        std::unique_ptr<MachineGraph> graph = std::make_unique<MachineGraph>();
        StateNode* idle;
        StateNode* walk;
        StateNode* run;
    };
    Machine Build() {
        Machine m;
        // The order of these calls fixes the indices 0, 1 and 2 that the tests use to find idle,
        // walk and run after loading or copying.
        m.idle = m.graph->AddNode<StateNode>();
        m.walk = m.graph->AddNode<StateNode>();
        m.run = m.graph->AddNode<StateNode>();
        m.idle->SetName("Idle");
        m.walk->SetName("Walk");
        m.run->SetName("Run");
        m.idle->position = Vector2(10, 20);
        m.run->label = "fast";
        m.run->fallback = m.idle;
        m.graph->start = m.idle;
        // Each transition is an output of its own that takes one connection. walk gets two, so a
        // state can branch while each port still leads to a single node.
        m.idle->AddInstanceOutput("StateNode", ConnectionType::Override, "toWalk")->Connect(m.walk->GetPort("Enter"));
        m.walk->AddInstanceOutput("StateNode", ConnectionType::Override, "back")->Connect(m.idle->GetPort("Enter"));
        m.walk->AddInstanceOutput("StateNode", ConnectionType::Override, "toRun")->Connect(m.run->GetPort("Enter"));
        return m;
    }
};

TEST_F(NodeGraphTest, OutputValuesAreTheNodesAtTheOtherEnd) {
    Machine m = Build();
    // The port's value comes from StateNode::GetValue, which follows the connection to the node at
    // the other end.
    EXPECT_EQ(m.idle->GetOutputPort("toWalk")->GetOutputValue(), m.walk);
    EXPECT_EQ(m.walk->GetPort("Enter")->ConnectionCount(), 1);
    EXPECT_EQ(m.idle->GetPort("Enter")->ConnectionCount(), 1);
    // Once the link is cut the port has no connection, so its value falls back to null.
    m.walk->GetOutputPort("toRun")->Disconnect(m.run->GetPort("Enter"));
    EXPECT_EQ(m.walk->GetOutputPort("toRun")->GetOutputValue(), nullptr);
}

TEST_F(NodeGraphTest, JsonRoundTripKeepsEverything) {
    Machine m = Build();
    const std::string text = m.graph->SaveJson();
    MachineGraph loaded;
    loaded.LoadJson(text);
    ASSERT_EQ(loaded.nodes().size(), 3u);
    auto* idle = dynamic_cast<StateNode*>(loaded.nodes()[0].get());
    auto* walk = dynamic_cast<StateNode*>(loaded.nodes()[1].get());
    auto* run = dynamic_cast<StateNode*>(loaded.nodes()[2].get());
    ASSERT_TRUE(idle && walk && run);
    EXPECT_EQ(idle->name(), "Idle");
    EXPECT_EQ(idle->position, Vector2(10, 20));
    EXPECT_EQ(run->label, "fast");
    // The reference must lead to the loaded idle, not to the one in the original graph, which is
    // still alive here.
    EXPECT_EQ(run->fallback.Get(), idle);
    EXPECT_EQ(loaded.start.Get(), idle);
    EXPECT_EQ(idle->GetOutputPort("toWalk")->GetOutputValue(), walk);
    EXPECT_EQ(walk->GetOutputPort("back")->GetOutputValue(), idle);
    EXPECT_EQ(walk->GetOutputPort("toRun")->GetOutputValue(), run);
    // The constructor adds only Enter, so a transition port can come from nowhere but the file,
    // with its connection type.
    EXPECT_TRUE(walk->GetPort("toRun")->IsDynamic());
    EXPECT_EQ(walk->GetPort("toRun")->connectionType(), ConnectionType::Override);
    EXPECT_EQ(idle->graph(), &loaded);
    EXPECT_EQ(run->loaded, 1) << "the after-read hook runs";
    // Comparing the whole text also catches fields not checked above, and needs the order of
    // nodes, ports and keys to be stable.
    EXPECT_EQ(loaded.SaveJson(), text) << "saving again gives the same text";
}

TEST_F(NodeGraphTest, CopyPointsIntoItselfAndLeavesTheOriginalAlone) {
    Machine m = Build();
    // Copy returns the base type, so the cast below also proves that the copy was built as the
    // derived class.
    std::unique_ptr<NodeGraph> copied = m.graph->Copy();
    auto* copy = dynamic_cast<MachineGraph*>(copied.get());
    ASSERT_NE(copy, nullptr) << "the copy has the original's class";
    ASSERT_EQ(copy->nodes().size(), 3u);
    auto* idle = dynamic_cast<StateNode*>(copy->nodes()[0].get());
    auto* walk = dynamic_cast<StateNode*>(copy->nodes()[1].get());
    auto* run = dynamic_cast<StateNode*>(copy->nodes()[2].get());
    EXPECT_NE(idle, m.idle);
    EXPECT_EQ(copy->start.Get(), idle);
    EXPECT_EQ(run->fallback.Get(), idle);
    EXPECT_EQ(idle->GetOutputPort("toWalk")->GetOutputValue(), walk);
    // The link is checked from its input side too, since each port keeps its own view of the
    // connection.
    EXPECT_EQ(walk->GetPort("Enter")->Connection()->node(), idle);
    EXPECT_EQ(idle->graph(), copy);
    // Changing the copy does not touch the original.
    copy->RemoveNode(walk);
    EXPECT_EQ(idle->GetOutputPort("toWalk")->GetOutputValue(), nullptr);
    // If the two graphs shared ports or connections, removing walk from the copy would have cut
    // this one as well.
    EXPECT_EQ(m.idle->GetOutputPort("toWalk")->GetOutputValue(), m.walk);
    EXPECT_EQ(m.walk->GetPort("Enter")->ConnectionCount(), 1);
    EXPECT_EQ(copy->nodes().size(), 2u);
    EXPECT_EQ(m.graph->nodes().size(), 3u);
}

TEST_F(NodeGraphTest, ConnectionRulesAndHooks) {
    std::vector<std::string> journal;
    MachineGraph g;
    auto* a = g.AddNode<StateNode>();
    auto* b = g.AddNode<StateNode>();
    auto* c = g.AddNode<StateNode>();
    a->SetName("A");
    b->SetName("B");
    c->SetName("C");
    for (StateNode* n : {a, b, c}) n->journal = &journal;
    NodePort* out = a->AddInstanceOutput("StateNode", ConnectionType::Override, "next");
    NodePort* many = a->AddInstanceOutput("StateNode", ConnectionType::Multiple, "all");

    EXPECT_TRUE(out->Connect(b->GetPort("Enter")));
    EXPECT_EQ(journal, (std::vector<std::string>{"A +A.next>B", "B +A.next>B"})) << "both nodes hear it";
    journal.clear();
    // out can hold one connection, so the link to B goes first, with both ends told, and only then
    // is the one to C made.
    EXPECT_TRUE(c->GetPort("Enter")->Connect(out));  // from the input side: same order of arguments
    EXPECT_EQ(journal, (std::vector<std::string>{"A -next", "B -Enter", "A +A.next>C", "C +A.next>C"}))
        << "an override port drops its old connection";
    EXPECT_EQ(out->ConnectionCount(), 1);
    EXPECT_EQ(b->GetPort("Enter")->ConnectionCount(), 0);

    EXPECT_TRUE(many->Connect(b->GetPort("Enter")));
    // C's Enter still holds the connection from out, so it now has two.
    EXPECT_TRUE(many->Connect(c->GetPort("Enter")));
    EXPECT_EQ(many->ConnectionCount(), 2);

    // Capturing starts after the successful connections, so the count below covers the refused
    // ones alone.
    LogCapture log;
    journal.clear();
    EXPECT_FALSE(many->Connect(c->GetPort("Enter"))) << "already connected";
    EXPECT_FALSE(out->Connect(many)) << "output to output";
    EXPECT_FALSE(out->Connect(out)) << "itself";
    EXPECT_FALSE(out->Connect(nullptr));
    auto* sink = g.AddNode<SinkNode>();
    // out still holds its connection to C during these refusals. A refused call must not drop it
    // to make room.
    EXPECT_FALSE(out->Connect(sink->GetPort("In"))) << "strict type";
    MachineGraph other;
    auto* stranger = other.AddNode<StateNode>();
    EXPECT_FALSE(out->Connect(stranger->GetPort("Enter"))) << "another graph";
    // One warning for each refusal: a duplicate, output to output, itself, null, the strict type
    // and another graph.
    EXPECT_EQ(log.Count("Cannot connect", LogLevel::Warning), 6);
    // An empty journal shows that the rules are checked before anything is disconnected; otherwise
    // "A -next" would appear.
    EXPECT_TRUE(journal.empty());

    // Removing a dynamic port disconnects it first; fixed ports stay.
    EXPECT_TRUE(a->RemoveInstancePort("all"));
    EXPECT_FALSE(a->HasPort("all"));
    // C had two incoming connections and loses just the one from the removed port.
    EXPECT_EQ(c->GetPort("Enter")->ConnectionCount(), 1);
    EXPECT_FALSE(a->RemoveInstancePort("Enter"));
    EXPECT_FALSE(a->RemoveInstancePort("nothing"));
    // Ports are found by name, so a second "next" would be ambiguous. This throws, while removing
    // an unknown port just returns false.
    EXPECT_THROW(a->AddInstanceOutput("StateNode", ConnectionType::Multiple, "next"), Error);

    // A removed node's connections read as absent and Refs to it as null.
    Ref<Node> gone = c;
    g.RemoveNode(c);
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_EQ(out->ConnectionCount(), 0);
    EXPECT_EQ(out->GetOutputValue(), nullptr);
}

TEST_F(NodeGraphTest, CopyNodeComesWithoutConnections) {
    Machine m = Build();
    std::vector<std::string> journal;
    m.walk->journal = &journal;
    // The twin gets walk's dynamic ports but not their links. run must still count one incoming
    // connection, and walk's hooks must stay silent.
    Node* twin = m.graph->CopyNode(*m.walk);
    EXPECT_EQ(twin->graph(), m.graph.get());
    EXPECT_EQ(twin->GetOutputPort("toRun")->ConnectionCount(), 0);
    EXPECT_TRUE(twin->HasPort("back"));
    EXPECT_EQ(m.walk->GetOutputPort("toRun")->GetOutputValue(), m.run);
    EXPECT_EQ(m.run->GetPort("Enter")->ConnectionCount(), 1);
    EXPECT_TRUE(journal.empty());
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. mentions is a piece of text that the error must contain.
struct BadFile {
    const char* name;
    std::string text;
    const char* mentions;
};

// The test needs the fixture's registrations and machine as well as a parameter, so the parameter
// interface is added beside the existing fixture.
class BadGraphFileTest : public NodeGraphTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadGraphFileTest, IsRefusedWithTheGraphAndPlaceAndChangesNothing) {
    Machine m = Build();
    const std::string before = m.graph->SaveJson();
    try {
        m.graph->LoadJson(GetParam().text);
        // FAIL leaves the test at once, so the checks after the try block run only when the file
        // was refused.
        FAIL() << "accepted";
    } catch (const GraphFormatError& e) {
        // Only GraphFormatError is caught, so exceptions from the JSON library or from a node's
        // ReadJson must arrive wrapped in it, with the graph's name added and the cause kept.
        const std::string what = e.what();
        EXPECT_NE(what.find("Graph \"Machine\""), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().mentions), std::string::npos) << what;
    }
    // Equal text alone could also come from nodes rebuilt after the failure, so the next check
    // goes through the old pointers.
    EXPECT_EQ(m.graph->SaveJson(), before);
    EXPECT_EQ(m.idle->GetOutputPort("toWalk")->GetOutputValue(), m.walk) << "the old nodes are still live";
}

// A complete, valid node. It gives the case with two connections a real node at index 1, so that
// the limit on the port is the only rule broken.
const std::string kNode = R"({"type":"StateNode","name":"S","ports":[{"name":"Enter","direction":"input"}]})";

// Each text is meant to break one rule, so the expected words tell which check refused it. For
// example, node 7 is named in a graph whose only node has index 0. A graph without a "type" is not
// an error in itself: NodesNotArray has none and must get as far as its nodes.
INSTANTIATE_TEST_SUITE_P(
    Files, BadGraphFileTest,
    ::testing::Values(
        BadFile{"NotJson", "{\"nodes\": [", "not valid JSON"}, BadFile{"HalfWritten", "{\"type\":\"MachineGraph\",\"no", "not valid JSON"},
        BadFile{"NotAnObject", "[1,2]", "an object was expected"},
        BadFile{"OtherGraphClass", R"({"type":"DialogGraph","nodes":[]})", "holds a DialogGraph"},
        BadFile{"NodesNotArray", R"({"nodes":{}})", "nodes: an array"},
        BadFile{"UnknownNodeClass", R"({"nodes":[{"type":"Teleporter"}]})", "no node class \"Teleporter\""},
        BadFile{"NodeWithoutType", R"({"nodes":[{"name":"x"}]})", "nodes[0].type"},
        BadFile{"BadPosition", R"({"nodes":[{"type":"StateNode","position":[1]}]})", "nodes[0].position"},
        BadFile{"UnknownFixedPort", R"({"nodes":[{"type":"StateNode","ports":[{"name":"Exit"}]}]})", "no fixed port \"Exit\""},
        BadFile{"FixedPortWrongWay", R"({"nodes":[{"type":"StateNode","ports":[{"name":"Enter","direction":"output"}]}]})", "is an input"},
        BadFile{"PortTwice", R"({"nodes":[{"type":"StateNode","ports":[{"name":"x","dynamic":true},{"name":"x","dynamic":true}]}]})", "listed twice"},
        BadFile{"BadDirection", R"({"nodes":[{"type":"StateNode","ports":[{"name":"x","dynamic":true,"direction":"sideways"}]}]})", "direction"},
        BadFile{"ConnectionToMissingNode",
                R"({"nodes":[{"type":"StateNode","ports":[{"name":"go","dynamic":true,"connections":[{"node":7,"port":"Enter"}]}]}]})",
                "node index 7"},
        BadFile{"ConnectionToMissingPort",
                R"({"nodes":[{"type":"StateNode","ports":[{"name":"go","dynamic":true,"connections":[{"node":0,"port":"Nope"}]}]}]})",
                "no port \"Nope\""},
        BadFile{"ConnectionOutputToOutput",
                R"({"nodes":[{"type":"StateNode","ports":[{"name":"a","dynamic":true,"connections":[{"node":0,"port":"b"}]},{"name":"b","dynamic":true}]}]})",
                "both ports are outputs"},
        BadFile{"TwoConnectionsOnAnOverridePort",
                R"({"nodes":[{"type":"StateNode","ports":[{"name":"go","dynamic":true,"connectionType":"override","connections":[{"node":0,"port":"Enter"},{"node":1,"port":"Enter"}]}]},)" + kNode + "]}",
                "takes one connection"},
        BadFile{"NodeDataFails", R"({"nodes":[{"type":"StateNode","data":{"label":"explode"}}]})", "bad label"},
        BadFile{"NodeDataBadRef", R"({"nodes":[{"type":"StateNode","data":{"fallback":"Idle"}}]})", "a node index"},
        BadFile{"GraphDataBadRef", R"({"nodes":[],"data":{"start":3}})", "node index 3"},
        BadFile{"WrongFieldType", R"({"nodes":[{"type":"StateNode","ports":[{"name":"x","dynamic":"yes"}]}]})", "Graph"}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(NodeGraphTest, TryLoadLogsOneClearErrorAndKeepsTheGraph) {
    Machine m = Build();
    LogCapture log;
    std::string error;
    // The failure comes back as false with the message in error, and is logged once; nothing is
    // thrown.
    EXPECT_FALSE(m.graph->TryLoadJson("{ broken", &error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos);
    EXPECT_EQ(log.Count("Graph \"Machine\"", LogLevel::Error), 1);
    EXPECT_EQ(m.graph->nodes().size(), 3u);
    // The error argument may be left out. An empty node list is valid and replaces the old nodes
    // instead of adding to them, so idle, walk and run must not be used after this.
    EXPECT_TRUE(m.graph->TryLoadJson(R"({"nodes":[]})"));
    EXPECT_TRUE(m.graph->nodes().empty());
}

TEST_F(NodeGraphTest, GraphsAreDataAssetsFilledFromText) {
    Machine m = Build();
    const std::string text = m.graph->SaveJson();
    // The text is captured by value, so the filler holds its own copy whenever it runs.
    DataAssets::Register<MachineGraph>("Graphs/Walker", [text](MachineGraph& g) { g.LoadJson(text); });
    auto* g = DataAssets::Get<MachineGraph>("Graphs/Walker");
    ASSERT_EQ(g->nodes().size(), 3u);
    EXPECT_EQ(g->start.Get(), g->nodes()[0].get());
    // The saved graph was called "Machine", but an asset keeps the key it was registered under.
    EXPECT_EQ(g->name(), "Graphs/Walker") << "the file's name does not rename the asset";
}

}  // namespace
