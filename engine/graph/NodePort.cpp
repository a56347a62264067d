/*
 * Stores each connection as a node Ref plus a port name on both ports, and turns it back into a
 * port pointer whenever it is read, so links to removed nodes drop out by themselves. Connect
 * checks the pair, empties Override ports, writes both halves and then tells the nodes; Disconnect
 * undoes both halves and tells them again. Values are pulled, not pushed: an input asks its
 * connected output, which asks its node.
 */
#include "engine/graph/NodePort.h"

#include "engine/core/Log.h"
#include "engine/graph/Node.h"

#include <algorithm>

namespace Engine {

NodePort::NodePort(Node* node, std::string name, NodePortIO direction, std::string valueType,
                   ConnectionType connectionType, TypeConstraint typeConstraint, bool dynamic)
    : node_(node),
      name_(std::move(name)),
      direction_(direction),
      valueType_(std::move(valueType)),
      connectionType_(connectionType),
      typeConstraint_(typeConstraint),
      dynamic_(dynamic) {}

// The copied links still name the original's partners, and those partners hold no link back to
// this port, so the copy is one-sided until its links are remapped.
NodePort::NodePort(const NodePort& other, Node* node)
    : node_(node),
      name_(other.name_),
      direction_(other.direction_),
      valueType_(other.valueType_),
      connectionType_(other.connectionType_),
      typeConstraint_(other.typeConstraint_),
      dynamic_(other.dynamic_),
      links_(other.links_) {}

// Nothing is cached, so the result holds only as long as the node keeps that port. Null means the
// link is stale, and readers skip it.
NodePort* NodePort::Resolve(const Link& link) const {
    Node* n = link.node.Get();
    return n ? n->GetPort(link.port) : nullptr;
}

int NodePort::ConnectionCount() const {
    return static_cast<int>(std::count_if(links_.begin(), links_.end(), [this](const Link& l) { return Resolve(l) != nullptr; }));
}

NodePort* NodePort::Connection() const { return GetConnection(0); }

// The index counts live links only: with links stale, A, B, index 0 gives A and 1 gives B. A
// negative index or one past the end gives null. Indices shift when a connection goes.
NodePort* NodePort::GetConnection(int index) const {
    int i = 0;
    for (const Link& l : links_) {
        if (NodePort* p = Resolve(l)) {
            if (i++ == index) return p;
        }
    }
    return nullptr;
}

std::vector<NodePort*> NodePort::GetConnections() const {
    std::vector<NodePort*> out;
    for (const Link& l : links_) {
        if (NodePort* p = Resolve(l)) out.push_back(p);
    }
    return out;
}

bool NodePort::IsConnectedTo(const NodePort* other) const {
    // Needed because a stale link resolves to null and would otherwise match a null argument.
    if (!other) return false;
    return std::any_of(links_.begin(), links_.end(), [&](const Link& l) { return Resolve(l) == other; });
}

// The null test comes first because the later ones read other. Only the input's constraint counts,
// and Inherited and Strict both compare the type names for equality: a Strict input of "A" refuses
// an output of "B", while a None input takes it.
std::string NodePort::WhyNotConnectable(const NodePort* other) const {
    if (!other) return "no port";
    if (other == this) return "a port cannot connect to itself";
    if (other->direction_ == direction_) return "both ports are " + std::string(IsInput() ? "inputs" : "outputs");
    if (IsConnectedTo(other)) return "already connected";
    if (node_ && other->node_ && node_->graph() != other->node_->graph()) return "the nodes are in different graphs";
    const NodePort* input = IsInput() ? this : other;
    const NodePort* output = IsInput() ? other : this;
    if (input->typeConstraint_ != TypeConstraint::None && input->valueType_ != output->valueType_) {
        return "input takes " + input->valueType_ + ", output gives " + output->valueType_;
    }
    return {};
}

// Writes one half only; the caller must add the matching half on the other port.
void NodePort::AddLink(NodePort* other) { links_.push_back(Link{Ref<Node>(other->node_), other->name_}); }

bool NodePort::RemoveLink(const NodePort* other) {
    for (auto it = links_.begin(); it != links_.end(); ++it) {
        if (Resolve(*it) == other) {
            links_.erase(it);
            return true;
        }
    }
    return false;
}

bool NodePort::Connect(NodePort* other) {
    const std::string why = WhyNotConnectable(other);
    if (!why.empty()) {
        Log::Warning("Cannot connect port \"{}\" of \"{}\" to {}: {}", name_, node_ ? node_->name() : "?",
                     other ? "\"" + other->name_ + "\"" : "nothing", why);
        return false;
    }
    // Old connections go before the new links are added, or they would be cleared along with them.
    // Either end may be Override: if an Override output holds B and connects to C, B is
    // disconnected first, with its callbacks, and then C is linked.
    if (other->connectionType_ == ConnectionType::Override) other->ClearConnections();
    if (connectionType_ == ConnectionType::Override) ClearConnections();
    AddLink(other);
    other->AddLink(this);
    // The callbacks get the output first and the input second, whichever end Connect was called
    // on.
    NodePort& from = IsOutput() ? *this : *other;
    NodePort& to = IsOutput() ? *other : *this;
    Node* a = from.node_;
    Node* b = to.node_;
    if (a) a->OnCreateConnection(from, to);
    if (b && b != a && Object::Resolve(b->id())) b->OnCreateConnection(from, to);
    return true;
}

void NodePort::Disconnect(NodePort* other) {
    if (!other) return;
    const bool mine = RemoveLink(other);
    const bool theirs = other->RemoveLink(this);
    // One half is enough to count as a connection; with neither there are no callbacks, so a
    // repeated call stays silent.
    if (!mine && !theirs) return;
    // Each node is told with its own port, unlike OnCreateConnection, which gets both.
    if (node_) node_->OnRemoveConnection(*this);
    if (other->node_ && Object::Resolve(other->node_->id())) other->node_->OnRemoveConnection(*other);
}

void NodePort::Disconnect(int index) { Disconnect(GetConnection(index)); }

// Takes the first live connection afresh each round, because Disconnect erases from links_ and
// would invalidate an iterator over it.
void NodePort::ClearConnections() {
    while (NodePort* p = Connection()) Disconnect(p);
    links_.clear();  // stale links to removed nodes too
}

Object* NodePort::GetOutputValue() const {
    if (!IsOutput() || !node_) return nullptr;
    return node_->GetValue(*this);
}

Object* NodePort::GetInputValue() const {
    NodePort* p = IsInput() ? Connection() : nullptr;
    return p ? p->GetOutputValue() : nullptr;
}

// Outputs that give null keep their place, so there is one entry per live connection, in link
// order.
std::vector<Object*> NodePort::GetInputValues() const {
    std::vector<Object*> out;
    if (!IsInput()) return out;
    for (NodePort* p : GetConnections()) out.push_back(p->GetOutputValue());
    return out;
}

}  // namespace Engine
