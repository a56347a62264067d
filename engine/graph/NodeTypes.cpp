/*
 * Keeps a single map from class name to factory, which registration fills and Create consults to
 * build a new node on each call.
 */
#include "engine/graph/NodeTypes.h"

#include <map>

namespace Engine {
namespace {

// Built on first use, so registering from another source file's static initialiser works in
// whatever order those run.
std::map<std::string, NodeTypes::Factory, std::less<>>& Registry() {
    static std::map<std::string, NodeTypes::Factory, std::less<>> r;
    return r;
}

}  // namespace

void NodeTypes::RegisterFactory(std::string name, Factory factory) { Registry()[std::move(name)] = std::move(factory); }

bool NodeTypes::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

std::unique_ptr<Node> NodeTypes::Create(std::string_view name) {
    auto it = Registry().find(name);
    // Calling an empty std::function would throw, so it counts as unknown.
    if (it == Registry().end() || !it->second) return nullptr;
    return it->second();
}

std::vector<std::string> NodeTypes::names() {
    std::vector<std::string> out;
    for (const auto& [n, f] : Registry()) out.push_back(n);
    return out;
}

}  // namespace Engine
