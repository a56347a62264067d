#pragma once
// NodeGraph: a graph asset of nodes joined port to port (the AI state graphs are built on it). It is a data
// asset: content registers each graph by name and usually fills it from JSON.
//
// JSON (SaveJson / LoadJson):
//   {"type": "<graph class>", "name": "...",
//    "nodes": [{"type": "<node class>", "name": "...", "position": [x, y],
//               "ports": [{"name": "Exit", "direction": "output", "dynamic": true, "valueType": "...",
//                          "connectionType": "override", "typeConstraint": "none",
//                          "connections": [{"node": 2, "port": "Enter"}]}],
//               "data": {...}}],
//    "data": {...}}
// Connections are listed on the output side; "node" is an index into "nodes". The graph's "name" is
// written for readers and not read back (the asset keeps the name it is registered under). Node classes must be
// registered (NodeTypes). A file that is not valid — bad JSON, an unknown node class, a connection to a
// node or port that is not there, a fixed port the class does not have, a port listed twice — raises
// GraphFormatError naming the graph and the place, and leaves the graph as it was.
//
// Graph classes are declared with ENGINE_NODE_GRAPH (their type name and an empty copy for Copy()).
#include "engine/core/DataAsset.h"
#include "engine/core/Error.h"
#include "engine/graph/Node.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GraphFormatError : public Error {
public:
    using Error::Error;
};

// Hands node data the indices of other nodes of the same graph.
class GraphWriter {
public:
    explicit GraphWriter(const std::vector<std::unique_ptr<Node>>& nodes) : nodes_(nodes) {}
    // The node's index, or null for none / a node of another graph.
    nlohmann::json NodeRef(const Node* node) const;

private:
    const std::vector<std::unique_ptr<Node>>& nodes_;
};

class GraphReader {
public:
    GraphReader(const std::vector<std::unique_ptr<Node>>& nodes, std::string graphName)
        : nodes_(nodes), graphName_(std::move(graphName)) {}
    // null reads as none; anything but an index of a node raises GraphFormatError.
    Node* NodeAt(const nlohmann::json& ref, std::string_view where) const;
    [[noreturn]] void Fail(std::string_view where, std::string_view what) const;

private:
    const std::vector<std::unique_ptr<Node>>& nodes_;
    std::string graphName_;
};

class NodeGraph : public DataAsset {
public:
    explicit NodeGraph(std::string name = "NodeGraph");
    // The graph's own fields only; Copy() brings the nodes.
    NodeGraph(const NodeGraph& other);
    NodeGraph& operator=(const NodeGraph&) = delete;
    ~NodeGraph() override;

    const std::vector<std::unique_ptr<Node>>& nodes() const { return nodes_; }
    int IndexOf(const Node* node) const;

    // Adds a node of a registered class; unknown names raise Engine::Error.
    virtual Node* AddNode(std::string_view typeName);
    template <typename T>
    T* AddNode() {
        auto node = std::make_unique<T>();
        T* raw = node.get();
        Adopt(std::move(node));
        return raw;
    }
    // A copy of original (from any graph) without its connections.
    virtual Node* CopyNode(const Node& original);
    // Disconnects it and deletes it; Refs to it read null.
    void RemoveNode(Node* node);
    void Clear();

    // A graph of the same class with copies of every node, connections and node-to-node Refs pointing into
    // the copy.
    std::unique_ptr<NodeGraph> Copy() const;

    nlohmann::json ToJson() const;
    std::string SaveJson() const;
    void FromJson(const nlohmann::json& j);
    void LoadJson(std::string_view text);
    // As LoadJson; on failure logs the error, keeps the graph and returns false.
    bool TryLoadJson(std::string_view text, std::string* error = nullptr);

    // Hooks for the graph's own fields.
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
    virtual void WriteJson(nlohmann::json& data, const GraphWriter& writer) const;
    virtual void ReadJson(const nlohmann::json& data, const GraphReader& reader);

    // Provided by ENGINE_NODE_GRAPH.
    virtual std::unique_ptr<NodeGraph> CloneEmpty() const;
    std::string_view typeName() const override { return "NodeGraph"; }

protected:
    Node* Adopt(std::unique_ptr<Node> node);

private:
    std::vector<std::unique_ptr<Node>> nodes_;
};

}  // namespace Engine

#define ENGINE_NODE_GRAPH(Type)                                                                               \
public:                                                                                                       \
    std::unique_ptr<::Engine::NodeGraph> CloneEmpty() const override { return std::make_unique<Type>(*this); } \
    std::string_view typeName() const override { return #Type; }                                              \
                                                                                                              \
private:
