#pragma once
// Node: one node of a NodeGraph. A node class declares its fixed ports in its constructor (AddInput,
// AddOutput); dynamic ports are added and removed by name at any time (AddInstanceOutput, ...). Every node
// class is declared with ENGINE_NODE, which gives it its type name and its copy:
//
//     class DialogLine : public Engine::Node {
//         ENGINE_NODE(DialogLine)
//     public:
//         DialogLine() { AddInput("Enter", "DialogLine"); }
//         std::string text;
//         Engine::Ref<Engine::Node> fallback;    // Refs to nodes of the graph follow a graph copy
//         void WriteJson(nlohmann::json& data, const Engine::GraphWriter& w) const override;
//         void ReadJson(const nlohmann::json& data, const Engine::GraphReader& r) override;
//     };
//     Engine::NodeTypes::Register<DialogLine>("DialogLine");   // so JSON can make it
//
// Nodes are owned by their graph; code keeps Ref<Node> (reads null once the node is removed).
#include "engine/core/Object.h"
#include "engine/graph/NodePort.h"
#include "engine/math/Vector2.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NodeGraph;
class GraphWriter;
class GraphReader;

class Node : public Object {
public:
    explicit Node(std::string name = "Node");
    // Copies the fields and the ports with their connections (the graph decides what they point at).
    Node(const Node& other);
    Node& operator=(const Node&) = delete;
    ~Node() override;

    NodeGraph* graph() const { return graph_; }
    // Place in an editor's view.
    Vector2 position;

    NodePort* GetPort(std::string_view name) const;
    NodePort* GetInputPort(std::string_view name) const;
    NodePort* GetOutputPort(std::string_view name) const;
    bool HasPort(std::string_view name) const { return GetPort(name) != nullptr; }
    const std::vector<std::unique_ptr<NodePort>>& Ports() const { return ports_; }
    std::vector<NodePort*> Inputs() const;
    std::vector<NodePort*> Outputs() const;
    std::vector<NodePort*> DynamicPorts() const;

    // A dynamic port; a name already used raises Engine::Error naming node and port.
    NodePort* AddInstanceOutput(std::string valueType, ConnectionType connectionType, std::string name,
                                TypeConstraint typeConstraint = TypeConstraint::None);
    NodePort* AddInstanceInput(std::string valueType, ConnectionType connectionType, std::string name,
                               TypeConstraint typeConstraint = TypeConstraint::None);
    NodePort* AddDynamicOutput(std::string valueType, ConnectionType connectionType, std::string name) {
        return AddInstanceOutput(std::move(valueType), connectionType, std::move(name));
    }
    // Removes a dynamic port (after disconnecting it); fixed ports and unknown names are left alone (false).
    bool RemoveInstancePort(std::string_view name);
    bool RemoveDynamicPort(std::string_view name) { return RemoveInstancePort(name); }
    void ClearInstancePorts();
    void ClearConnections();

    // The value at the named input (see NodePort::GetInputValue).
    Object* GetInputValue(std::string_view portName) const;

    // Hooks.
    // After the node has joined a graph (made, copied or loaded).
    virtual void Init() {}
    // The value one of this node's outputs carries (null by default).
    virtual Object* GetValue(const NodePort& port) const;
    // A connection between from (an output) and to (an input) was made; both nodes hear it.
    virtual void OnCreateConnection(NodePort& from, NodePort& to);
    // A connection of port (this node's) was removed.
    virtual void OnRemoveConnection(NodePort& port);
    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize() {}
    // The node's own fields in JSON (its "data" object).
    virtual void WriteJson(nlohmann::json& data, const GraphWriter& writer) const;
    virtual void ReadJson(const nlohmann::json& data, const GraphReader& reader);

    // Provided by ENGINE_NODE.
    virtual std::unique_ptr<Node> CloneNode() const = 0;
    std::string_view typeName() const override { return "Node"; }

protected:
    NodePort* AddInput(std::string name, std::string valueType = {}, ConnectionType connectionType = ConnectionType::Multiple,
                       TypeConstraint typeConstraint = TypeConstraint::None);
    NodePort* AddOutput(std::string name, std::string valueType = {}, ConnectionType connectionType = ConnectionType::Multiple,
                        TypeConstraint typeConstraint = TypeConstraint::None);

private:
    NodePort* AddPort(std::string name, NodePortIO io, std::string valueType, ConnectionType c, TypeConstraint tc,
                      bool dynamic);

    NodeGraph* graph_ = nullptr;
    std::vector<std::unique_ptr<NodePort>> ports_;

    friend class NodeGraph;
};

}  // namespace Engine

#define ENGINE_NODE(Type)                                                                                   \
public:                                                                                                     \
    std::unique_ptr<::Engine::Node> CloneNode() const override { return std::make_unique<Type>(*this); }    \
    std::string_view typeName() const override { return #Type; }                                            \
                                                                                                            \
private:
