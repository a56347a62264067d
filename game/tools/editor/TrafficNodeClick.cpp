/*
 * Edits the NodeLinks list of the chosen source node: CreateLink appends at the end and DeleteLink
 * removes from the end. Creating also clears the choice, so both nodes must be chosen again for
 * the next link, while deleting keeps the source and can be repeated.
 */
#include "game/tools/editor/TrafficNodeClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"

namespace Game::Tools {

void TrafficNodeClick::CreateLink() {
    Traffic::Node* source = sourceNode.Get();
    Traffic::Node* linked = linkedNode.Get();
    if (!source || !linked) return;
    // The link is one-way: it is stored in the source, and the linked node's own list is not
    // touched. push_back stores a copy, so ClearSources can reset newLink afterwards.
    newLink.Link = linked;
    source->NodeLinks.push_back(newLink);
    Engine::Log::Info("New link added in: {} to: {}", source->gameObject()->name(), linked->gameObject()->name());
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = nullptr;
    linkedNode = nullptr;
    sourceNodeIsSet = false;
    linkedNodeIsSet = false;
    newLink = Traffic::NodeLink();
}

void TrafficNodeClick::DeleteLink() {
    Traffic::Node* source = sourceNode.Get();
    if (!source) return;
    if (source->NodeLinks.empty()) {
        Engine::Log::Info("{} don't have links.", source->gameObject()->name());
        return;
    }
    source->NodeLinks.pop_back();
    Engine::Log::Info("Last link in: {}was been deleted.", source->gameObject()->name());
}

void TrafficNodeClick::DeclareMessages(Engine::MessageTable& m) {
    m.Add("CreateLink", &TrafficNodeClick::CreateLink);
    m.Add("ClearSources", &TrafficNodeClick::ClearSources);
    m.Add("DeleteLink", &TrafficNodeClick::DeleteLink);
}

void TrafficNodeClick::DeclareInspector(Engine::InspectorTable& t) {
    t.Field("isWork", &TrafficNodeClick::isWork);
    // The button names its method by message, so this text must match the one in DeclareMessages.
    t.Button("linkNodes", Engine::InspectorButtonAttribute("CreateLink"));
    t.Button("clearNodes", Engine::InspectorButtonAttribute("ClearSources"));
    t.Button("deleteLink", Engine::InspectorButtonAttribute("DeleteLink"));
}

}  // namespace Game::Tools

using Game::Tools::TrafficNodeClick;
ENGINE_INSPECTOR(TrafficNodeClick)
