/*
 * Keeps a node's ports in one list, finds them by name and gives the hooks their empty defaults.
 * Fixed and dynamic ports are both made by AddPort, which keeps names unique across inputs and
 * outputs; the lookups rely on that. RemoveInstancePort takes dynamic ports only and disconnects
 * them before they go.
 */
#include "engine/graph/Node.h"

#include "engine/core/Error.h"
#include "engine/graph/NodeGraph.h"

#include <algorithm>

namespace Engine {

Node::Node(std::string name) : Object(std::move(name)) {}

Node::Node(const Node& other) : Object(other), position(other.position) {
    ports_.reserve(other.ports_.size());
    // Each port is rebuilt with this node as its owner; otherwise the copy's ports would name the
    // original node.
    for (const auto& p : other.ports_) ports_.push_back(std::make_unique<NodePort>(*p, this));
}

Node::~Node() = default;

NodePort* Node::GetPort(std::string_view name) const {
    for (const auto& p : ports_) {
        if (p->fieldName() == name) return p.get();
    }
    return nullptr;
}

NodePort* Node::GetInputPort(std::string_view name) const {
    NodePort* p = GetPort(name);
    // A port of that name but the other direction counts as not found.
    return p && p->IsInput() ? p : nullptr;
}

NodePort* Node::GetOutputPort(std::string_view name) const {
    NodePort* p = GetPort(name);
    return p && p->IsOutput() ? p : nullptr;
}

std::vector<NodePort*> Node::Inputs() const {
    std::vector<NodePort*> out;
    for (const auto& p : ports_) {
        if (p->IsInput()) out.push_back(p.get());
    }
    return out;
}

std::vector<NodePort*> Node::Outputs() const {
    std::vector<NodePort*> out;
    for (const auto& p : ports_) {
        if (p->IsOutput()) out.push_back(p.get());
    }
    return out;
}

std::vector<NodePort*> Node::DynamicPorts() const {
    std::vector<NodePort*> out;
    for (const auto& p : ports_) {
        if (p->IsDynamic()) out.push_back(p.get());
    }
    return out;
}

NodePort* Node::AddPort(std::string name, NodePortIO io, std::string valueType, ConnectionType c, TypeConstraint tc,
                        bool dynamic) {
    if (name.empty()) throw Error("Node \"" + this->name() + "\": a port needs a name");
    // Inputs and outputs share one set of names: with an input "Exit" present, adding an output
    // "Exit" throws and the list stays as it was.
    if (HasPort(name)) throw Error("Node \"" + this->name() + "\" already has a port \"" + name + "\"");
    // Held by unique_ptr, so the pointer handed out stays valid when the vector grows.
    ports_.push_back(std::make_unique<NodePort>(this, std::move(name), io, std::move(valueType), c, tc, dynamic));
    return ports_.back().get();
}

NodePort* Node::AddInput(std::string name, std::string valueType, ConnectionType c, TypeConstraint tc) {
    return AddPort(std::move(name), NodePortIO::Input, std::move(valueType), c, tc, false);
}

NodePort* Node::AddOutput(std::string name, std::string valueType, ConnectionType c, TypeConstraint tc) {
    return AddPort(std::move(name), NodePortIO::Output, std::move(valueType), c, tc, false);
}

NodePort* Node::AddInstanceOutput(std::string valueType, ConnectionType c, std::string name, TypeConstraint tc) {
    return AddPort(std::move(name), NodePortIO::Output, std::move(valueType), c, tc, true);
}

NodePort* Node::AddInstanceInput(std::string valueType, ConnectionType c, std::string name, TypeConstraint tc) {
    return AddPort(std::move(name), NodePortIO::Input, std::move(valueType), c, tc, true);
}

bool Node::RemoveInstancePort(std::string_view name) {
    auto it = std::find_if(ports_.begin(), ports_.end(), [&](const auto& p) { return p->fieldName() == name; });
    // Fixed ports stay because FromJson fails when a fixed port listed in the file is not on the
    // node.
    if (it == ports_.end() || !(*it)->IsDynamic()) return false;
    (*it)->ClearConnections();
    // Clearing may have run hooks that changed the ports: look again.
    it = std::find_if(ports_.begin(), ports_.end(), [&](const auto& p) { return p->fieldName() == name; });
    // The result is true even if a hook removed the port first: either way it is gone.
    if (it != ports_.end()) ports_.erase(it);
    return true;
}

void Node::ClearInstancePorts() {
    // DynamicPorts returns a list of its own, so erasing from ports_ does not disturb this loop.
    for (NodePort* p : DynamicPorts()) RemoveInstancePort(p->fieldName());
}

void Node::ClearConnections() {
    for (const auto& p : ports_) p->ClearConnections();
}

Object* Node::GetInputValue(std::string_view portName) const {
    NodePort* p = GetInputPort(portName);
    return p ? p->GetInputValue() : nullptr;
}

Object* Node::GetValue(const NodePort& port) const {
    (void)port;
    return nullptr;
}

void Node::OnCreateConnection(NodePort& from, NodePort& to) {
    (void)from;
    (void)to;
}

void Node::OnRemoveConnection(NodePort& port) { (void)port; }

// Adding nothing leaves the empty object that ToJson passes in, which FromJson accepts.
void Node::WriteJson(nlohmann::json& data, const GraphWriter& writer) const {
    (void)data;
    (void)writer;
}

void Node::ReadJson(const nlohmann::json& data, const GraphReader& reader) {
    (void)data;
    (void)reader;
}

}  // namespace Engine
