#pragma once
// NodePort: a named input or output of a graph node, and its connections to ports of other nodes.
//
// Connections join an output to an input and are kept on both ends. A port with ConnectionType::Override
// holds at most one connection: connecting it again replaces the old one. Both nodes hear of every new or
// removed connection (Node::OnCreateConnection / OnRemoveConnection). A connection whose node was removed
// reads as absent.
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Node;
class Object;

enum class NodePortIO { Input = 0, Output = 1 };
enum class ConnectionType { Multiple = 0, Override = 1 };
// Input side: whether only outputs of the same value type may connect.
enum class TypeConstraint { None = 0, Inherited = 1, Strict = 2 };

class NodePort {
public:
    NodePort(Node* node, std::string name, NodePortIO direction, std::string valueType, ConnectionType connectionType,
             TypeConstraint typeConstraint, bool dynamic);
    // A copy for another node (connections are kept and remapped by the graph copy).
    NodePort(const NodePort& other, Node* node);
    NodePort(const NodePort&) = delete;
    NodePort& operator=(const NodePort&) = delete;

    const std::string& fieldName() const { return name_; }
    Node* node() const { return node_; }
    NodePortIO direction() const { return direction_; }
    bool IsInput() const { return direction_ == NodePortIO::Input; }
    bool IsOutput() const { return direction_ == NodePortIO::Output; }
    const std::string& valueType() const { return valueType_; }
    ConnectionType connectionType() const { return connectionType_; }
    TypeConstraint typeConstraint() const { return typeConstraint_; }
    bool IsDynamic() const { return dynamic_; }
    bool IsStatic() const { return !dynamic_; }

    // Live connections only.
    int ConnectionCount() const;
    bool IsConnected() const { return ConnectionCount() > 0; }
    // The first connected port, or null.
    NodePort* Connection() const;
    NodePort* GetConnection(int index) const;
    std::vector<NodePort*> GetConnections() const;
    bool IsConnectedTo(const NodePort* other) const;

    // Why other cannot be connected, or "" when it can.
    std::string WhyNotConnectable(const NodePort* other) const;
    bool CanConnectTo(const NodePort* other) const { return WhyNotConnectable(other).empty(); }
    // Refused connections log a warning and change nothing; false then.
    bool Connect(NodePort* other);
    void Disconnect(NodePort* other);
    void Disconnect(int index);
    void ClearConnections();

    // An output's value: its node's GetValue for it.
    Object* GetOutputValue() const;
    // An input's value: the value of the first connected output (null when none).
    Object* GetInputValue() const;
    std::vector<Object*> GetInputValues() const;

private:
    struct Link {
        Ref<Node> node;
        std::string port;
    };
    NodePort* Resolve(const Link& link) const;
    void AddLink(NodePort* other);
    bool RemoveLink(const NodePort* other);

    Node* node_;
    std::string name_;
    NodePortIO direction_;
    std::string valueType_;
    ConnectionType connectionType_;
    TypeConstraint typeConstraint_;
    bool dynamic_;
    std::vector<Link> links_;

    friend class Node;
    friend class NodeGraph;
};

}  // namespace Engine
