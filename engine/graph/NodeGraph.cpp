/*
 * Owns a graph's nodes and adds, copies, saves and loads them. Nodes enter through Adopt, or in
 * bulk through Copy and FromJson; in all three, Init runs only once the node knows its graph and
 * is in the list. In JSON a node is named by its position in the nodes array: GraphWriter turns
 * pointers into indexes and GraphReader turns them back. FromJson builds a whole new set beside
 * the old one and swaps it in late, so a file that does not fit is reported with the old nodes
 * still in place.
 */
#include "engine/graph/NodeGraph.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graph/NodeTypes.h"

#include <unordered_map>

namespace Engine {

using nlohmann::json;

namespace {

// The words these overloads return are the ones FromJson compares against, so a change here needs
// the same change there.
const char* Name(NodePortIO io) { return io == NodePortIO::Input ? "input" : "output"; }
const char* Name(ConnectionType c) { return c == ConnectionType::Override ? "override" : "multiple"; }
const char* Name(TypeConstraint t) {
    switch (t) {
    case TypeConstraint::Inherited: return "inherited";
    case TypeConstraint::Strict: return "strict";
    case TypeConstraint::None: break;
    }
    return "none";
}

// Builds the place named in load errors: Where(2, "ports[1]") gives "nodes[2].ports[1]", and
// Where(2) gives "nodes[2]".
std::string Where(std::size_t node, std::string_view rest = {}) {
    std::string s = "nodes[" + std::to_string(node) + "]";
    if (!rest.empty()) s += "." + std::string(rest);
    return s;
}

}  // namespace

// A null pointer or a node outside this graph becomes JSON null, which NodeAt reads back as a null
// pointer.
json GraphWriter::NodeRef(const Node* node) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].get() == node && node) return static_cast<int>(i);
    }
    return nullptr;
}

Node* GraphReader::NodeAt(const json& ref, std::string_view where) const {
    if (ref.is_null()) return nullptr;
    if (!ref.is_number_integer()) Fail(where, "a node index (or null) was expected");
    // Read as a signed number so that -1 is caught as negative instead of wrapping to a huge
    // index. With 3 nodes, 0 to 2 pass and 3 fails.
    const auto i = ref.get<long long>();
    if (i < 0 || i >= static_cast<long long>(nodes_.size())) {
        Fail(where, "node index " + std::to_string(i) + " is not one of the " + std::to_string(nodes_.size()) + " nodes");
    }
    return nodes_[static_cast<std::size_t>(i)].get();
}

// Always throws. Callers go on to use the value they just checked, so this must never return.
void GraphReader::Fail(std::string_view where, std::string_view what) const {
    throw GraphFormatError("Graph \"" + graphName_ + "\", " + std::string(where) + ": " + std::string(what));
}

NodeGraph::NodeGraph(std::string name) : DataAsset(std::move(name)) {}

// Copies the asset part only and leaves nodes_ empty; CloneEmpty and Copy depend on that, since
// Copy adds the cloned nodes itself.
NodeGraph::NodeGraph(const NodeGraph& other) : DataAsset(other) {}

NodeGraph::~NodeGraph() = default;

int NodeGraph::IndexOf(const Node* node) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].get() == node) return static_cast<int>(i);
    }
    return -1;
}

Node* NodeGraph::Adopt(std::unique_ptr<Node> node) {
    // Set before Init, so the hook can already reach the graph and find the node in it.
    node->graph_ = this;
    Node* raw = node.get();
    nodes_.push_back(std::move(node));
    raw->Init();
    return raw;
}

Node* NodeGraph::AddNode(std::string_view typeName) {
    auto node = NodeTypes::Create(typeName);
    // Thrown before anything is added, so the graph is unchanged when the type is unknown.
    if (!node) throw Error("Graph \"" + name() + "\": no node class \"" + std::string(typeName) + "\" is registered");
    return Adopt(std::move(node));
}

Node* NodeGraph::CopyNode(const Node& original) {
    auto copy = original.CloneNode();
    // The clone's ports come with the original's connections, but the ports at the other end do
    // not list the clone. Dropping the links here keeps connections two-sided; no hooks run. Refs
    // are not redirected as they are in Copy.
    for (const auto& p : copy->ports_) p->links_.clear();
    return Adopt(std::move(copy));
}

void NodeGraph::RemoveNode(Node* node) {
    const int i = IndexOf(node);
    // Null or a node of another graph has index -1 and is ignored.
    if (i < 0) return;
    // Disconnecting comes first, while the node is still alive and in the list, because the hooks
    // may look at both.
    node->ClearConnections();
    const int again = IndexOf(node);  // a hook may have removed it already
    if (again >= 0) nodes_.erase(nodes_.begin() + again);
}

void NodeGraph::Clear() {
    // Whole-graph removal: no connection hooks, every node goes.
    nodes_.clear();
}

std::unique_ptr<NodeGraph> NodeGraph::CloneEmpty() const { return std::make_unique<NodeGraph>(*this); }

std::unique_ptr<NodeGraph> NodeGraph::Copy() const {
    // Every Ref made while copying is recorded, then those naming a node of this graph are pointed at the
    // node's copy: port connections and nodes' own Ref fields alike.
    Detail::RefRecorder recorder;
    // The recorder is global while copying runs. The previous one is kept and put back, also when
    // a clone throws, because this one is a local that ends with the call.
    Detail::RefRecorder* previous = Detail::g_refRecorder;
    Detail::g_refRecorder = &recorder;
    std::unique_ptr<NodeGraph> copy;
    std::vector<std::unique_ptr<Node>> nodes;
    try {
        // Made while recording is on, so Ref fields of the graph object itself are redirected too.
        copy = CloneEmpty();
        for (const auto& n : nodes_) nodes.push_back(n->CloneNode());
    } catch (...) {
        Detail::g_refRecorder = previous;
        throw;
    }
    Detail::g_refRecorder = previous;

    std::unordered_map<ObjectId, ObjectId> remap;
    // The two vectors run in step: nodes[i] is the clone of nodes_[i]. If nodes with ids 10 and 11
    // are cloned as 20 and 21, a recorded Ref holding 11 becomes 21, while one holding 50, an
    // object outside the graph, is not in the map and stays as it is.
    for (std::size_t i = 0; i < nodes_.size(); ++i) remap[nodes_[i]->id()] = nodes[i]->id();
    // A Ref to the graph itself follows to the copy as well.
    remap[id()] = copy->id();
    for (RefBase* ref : recorder.refs) {
        auto it = remap.find(ref->id());
        if (it != remap.end()) *ref = RefBase(it->second);
    }
    for (auto& n : nodes) {
        n->graph_ = copy.get();
        copy->nodes_.push_back(std::move(n));
    }
    // A separate pass, so that each Init sees the complete copy with its connections already
    // redirected.
    for (auto& n : copy->nodes_) n->Init();
    return copy;
}

void NodeGraph::WriteJson(json& data, const GraphWriter& writer) const {
    (void)data;
    (void)writer;
}

void NodeGraph::ReadJson(const json& data, const GraphReader& reader) {
    (void)data;
    (void)reader;
}

json NodeGraph::ToJson() const {
    // The hook is not const, though saving is. It runs on the graph and then on the nodes before
    // anything is read, so fields prepared there reach the file.
    const_cast<NodeGraph*>(this)->OnBeforeSerialize();
    for (const auto& n : nodes_) n->OnBeforeSerialize();
    const GraphWriter writer(nodes_);
    json j;
    j["type"] = std::string(typeName());
    j["name"] = name();
    json nodes = json::array();
    for (const auto& n : nodes_) {
        json jn;
        jn["type"] = std::string(n->typeName());
        jn["name"] = n->name();
        jn["position"] = {n->position.x, n->position.y};
        json ports = json::array();
        for (const auto& p : n->Ports()) {
            json jp;
            jp["name"] = p->fieldName();
            jp["direction"] = Name(p->direction());
            jp["dynamic"] = p->IsDynamic();
            jp["valueType"] = p->valueType();
            jp["connectionType"] = Name(p->connectionType());
            jp["typeConstraint"] = Name(p->typeConstraint());
            // A connection is written once, at its output. FromJson rebuilds both ends from that
            // entry and refuses a non-empty list on an input.
            if (p->IsOutput()) {
                json links = json::array();
                for (NodePort* other : p->GetConnections()) {
                    const json index = writer.NodeRef(other->node());
                    // FromJson refuses a connection whose node is null, so writing this one would
                    // make the file unloadable.
                    if (index.is_null()) continue;  // not in this graph
                    links.push_back({{"node", index}, {"port", other->fieldName()}});
                }
                jp["connections"] = std::move(links);
            }
            ports.push_back(std::move(jp));
        }
        jn["ports"] = std::move(ports);
        // Starts as an object, not null, because FromJson requires "data" to be an object even
        // when the class writes nothing.
        json data = json::object();
        n->WriteJson(data, writer);
        jn["data"] = std::move(data);
        nodes.push_back(std::move(jn));
    }
    j["nodes"] = std::move(nodes);
    json data = json::object();
    WriteJson(data, writer);
    j["data"] = std::move(data);
    return j;
}

// Indented by two spaces. dump throws if a string is not valid UTF-8.
std::string NodeGraph::SaveJson() const { return ToJson().dump(2); }

void NodeGraph::LoadJson(std::string_view text) {
    // With exceptions off, bad text yields a discarded value instead of a throw.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        // Parse again with exceptions on, for the position of the fault.
        try {
            j = json::parse(text.begin(), text.end());
        } catch (const json::parse_error& e) {
            throw GraphFormatError("Graph \"" + name() + "\": not valid JSON (" + e.what() + ")");
        }
    }
    FromJson(j);
}

// Turns any standard exception from loading into a log entry and false. The error text is written
// only on failure, and error may be null.
bool NodeGraph::TryLoadJson(std::string_view text, std::string* error) {
    try {
        LoadJson(text);
        return true;
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
        if (error) *error = e.what();
        return false;
    }
}

// Steps 1 to 3 work on built alone, so a failure there leaves nodes_ untouched. Each step needs
// the one before: connections may point at later nodes, so every node must exist first, and node
// data is read once ports and connections are in place.
void NodeGraph::FromJson(const json& j) {
    std::vector<std::unique_ptr<Node>> built;
    // Made over the still empty vector; NodeAt resolves indexes against the nodes added to it
    // later.
    const GraphReader reader(built, name());
    try {
        if (!j.is_object()) reader.Fail("top level", "an object was expected");
        if (j.contains("type")) {
            if (!j["type"].is_string()) reader.Fail("type", "a string was expected");
            // The type may be left out, but when given it must match exactly.
            if (j["type"].get<std::string>() != typeName()) {
                reader.Fail("type", "the file holds a " + j["type"].get<std::string>() + ", this graph is a " +
                                        std::string(typeName()));
            }
        }
        // Used wherever an array is left out. A file without "nodes" therefore loads as an empty
        // graph and replaces the present nodes with none.
        const json empty = json::array();
        const json& nodes = j.contains("nodes") ? j["nodes"] : empty;
        if (!nodes.is_array()) reader.Fail("nodes", "an array was expected");

        // 1. Nodes with their ports.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const json& jn = nodes[i];
            if (!jn.is_object()) reader.Fail(Where(i), "an object was expected");
            if (!jn.contains("type") || !jn["type"].is_string()) reader.Fail(Where(i, "type"), "a string was expected");
            const std::string type = jn["type"].get<std::string>();
            auto node = NodeTypes::Create(type);
            if (!node) reader.Fail(Where(i, "type"), "no node class \"" + type + "\" is registered");
            // The node knows its graph from here on, but until step 4 the graph still lists the
            // old nodes. A node's ReadJson must find other nodes through the reader, not through
            // graph().
            node->graph_ = this;
            if (jn.contains("name")) {
                if (!jn["name"].is_string()) reader.Fail(Where(i, "name"), "a string was expected");
                node->SetName(jn["name"].get<std::string>());
            }
            if (jn.contains("position")) {
                const json& pos = jn["position"];
                if (!pos.is_array() || pos.size() != 2 || !pos[0].is_number() || !pos[1].is_number()) {
                    reader.Fail(Where(i, "position"), "two numbers were expected");
                }
                node->position = Vector2(pos[0].get<float>(), pos[1].get<float>());
            }
            const json& ports = jn.contains("ports") ? jn["ports"] : empty;
            if (!ports.is_array()) reader.Fail(Where(i, "ports"), "an array was expected");
            std::vector<std::string> seen;
            for (std::size_t k = 0; k < ports.size(); ++k) {
                const std::string where = Where(i, "ports[" + std::to_string(k) + "]");
                const json& jp = ports[k];
                if (!jp.is_object() || !jp.contains("name") || !jp["name"].is_string() ||
                    jp["name"].get<std::string>().empty()) {
                    reader.Fail(where, "a port needs a name");
                }
                const std::string portName = jp["name"].get<std::string>();
                if (std::find(seen.begin(), seen.end(), portName) != seen.end()) {
                    reader.Fail(where, "port \"" + portName + "\" is listed twice");
                }
                seen.push_back(portName);
                // A value of the wrong type, such as "dynamic": 1, makes value() throw a JSON
                // exception, which the catch after step 3 turns into a GraphFormatError.
                const bool dynamic = jp.value("dynamic", false);
                const std::string dir = jp.value("direction", std::string("output"));
                if (dir != "input" && dir != "output") reader.Fail(where, "direction must be input or output");
                const NodePortIO io = dir == "input" ? NodePortIO::Input : NodePortIO::Output;
                // Fixed ports come from the class's constructor, so only name and direction are
                // checked. The value type, connection type and constraint in the file are ignored
                // for them, and a fixed port the file does not list stays as constructed.
                if (!dynamic) {
                    NodePort* p = node->GetPort(portName);
                    if (!p) reader.Fail(where, "class " + type + " has no fixed port \"" + portName + "\"");
                    if (p->direction() != io) reader.Fail(where, "port \"" + portName + "\" is an " + Name(p->direction()));
                    continue;
                }
                // Repeats within the file were caught above, so a clash here is with a port the
                // constructor made. Checking before AddPort lets the error name the place in the
                // file.
                if (node->HasPort(portName)) reader.Fail(where, "port \"" + portName + "\" already exists");
                const std::string ct = jp.value("connectionType", std::string("multiple"));
                const std::string tc = jp.value("typeConstraint", std::string("none"));
                if (ct != "multiple" && ct != "override") reader.Fail(where, "connectionType must be multiple or override");
                if (tc != "none" && tc != "inherited" && tc != "strict") {
                    reader.Fail(where, "typeConstraint must be none, inherited or strict");
                }
                node->AddPort(portName, io, jp.value("valueType", std::string()),
                              ct == "override" ? ConnectionType::Override : ConnectionType::Multiple,
                              tc == "strict" ? TypeConstraint::Strict
                                             : (tc == "inherited" ? TypeConstraint::Inherited : TypeConstraint::None),
                              true);
            }
            // Any bad entry throws, none is skipped, so built[i] always belongs to nodes[i]; the
            // later steps and the stored indexes rely on it.
            built.push_back(std::move(node));
        }

        // 2. Connections, as stored (no hooks: nothing is being changed, only restored).
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const json& ports = nodes[i].contains("ports") ? nodes[i]["ports"] : empty;
            for (std::size_t k = 0; k < ports.size(); ++k) {
                const json& jp = ports[k];
                if (!jp.contains("connections")) continue;
                const std::string where = Where(i, "ports[" + std::to_string(k) + "].connections");
                // Never null: step 1 either found this name as a fixed port or added it as a
                // dynamic one.
                NodePort* from = built[i]->GetPort(jp["name"].get<std::string>());
                if (!jp["connections"].is_array()) reader.Fail(where, "an array was expected");
                if (!from->IsOutput() && !jp["connections"].empty()) reader.Fail(where, "connections are listed on outputs");
                for (const json& link : jp["connections"]) {
                    if (!link.is_object() || !link.contains("node") || !link.contains("port") || !link["port"].is_string()) {
                        reader.Fail(where, "each connection needs a node index and a port name");
                    }
                    Node* other = reader.NodeAt(link["node"], where);
                    if (!other) reader.Fail(where, "a connection needs a node");
                    NodePort* to = other->GetPort(link["port"].get<std::string>());
                    if (!to) reader.Fail(where, "node \"" + other->name() + "\" has no port \"" + link["port"].get<std::string>() + "\"");
                    // An empty reason means the two ports may be joined.
                    const std::string why = from->WhyNotConnectable(to);
                    if (!why.empty()) reader.Fail(where, why);
                    // An Override port is not rewired while loading: if it lists two connections,
                    // the first is added, the second finds a count of 1 and the load fails.
                    if (from->connectionType() == ConnectionType::Override && from->ConnectionCount() > 0) {
                        reader.Fail(where, "port \"" + from->fieldName() + "\" takes one connection");
                    }
                    if (to->connectionType() == ConnectionType::Override && to->ConnectionCount() > 0) {
                        reader.Fail(where, "port \"" + to->fieldName() + "\" of \"" + other->name() + "\" takes one connection");
                    }
                    // Each port keeps its own list, so the link is added at both ends although the
                    // file names it once.
                    from->AddLink(to);
                    to->AddLink(from);
                }
            }
        }

        // 3. The nodes' own data.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const json& data = nodes[i].contains("data") ? nodes[i]["data"] : json::object();
            if (!data.is_object()) reader.Fail(Where(i, "data"), "an object was expected");
            try {
                built[i]->ReadJson(data, reader);
            } catch (const GraphFormatError&) {
                throw;
            } catch (const std::exception& e) {
                reader.Fail(Where(i, "data"), e.what());
            }
        }
    } catch (const json::exception& e) {
        throw GraphFormatError("Graph \"" + name() + "\": " + e.what());
    }

    // 4. Swap in, then the graph's own data; a failure there puts the old nodes back.
    std::vector<std::unique_ptr<Node>> old = std::move(nodes_);
    nodes_ = std::move(built);
    // A new reader is needed because built was moved from; this one resolves indexes against the
    // list now in nodes_.
    const GraphReader own(nodes_, name());
    try {
        const json& data = j.contains("data") ? j["data"] : json::object();
        if (!data.is_object()) own.Fail("data", "an object was expected");
        ReadJson(data, own);
    } catch (const std::exception& e) {
        // The new nodes are moved aside and the old ones put back first; the failed set is
        // destroyed only when this block is left.
        std::vector<std::unique_ptr<Node>> failed = std::move(nodes_);
        nodes_ = std::move(old);
        if (dynamic_cast<const GraphFormatError*>(&e)) throw;
        throw GraphFormatError("Graph \"" + name() + "\", data: " + e.what());
    }
    // The old nodes end here, so an exception from the hooks below no longer brings them back.
    // Init runs on all nodes before the first OnAfterDeserialize, and the graph's own hook comes
    // last, when every node is ready.
    old.clear();
    for (auto& n : nodes_) n->Init();
    for (auto& n : nodes_) n->OnAfterDeserialize();
    OnAfterDeserialize();
}

}  // namespace Engine
