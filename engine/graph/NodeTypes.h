#pragma once
// NodeTypes: node classes by name, so graphs read from JSON can make their nodes. Registrations stay for
// the whole run (they are not part of the runtime's state).
#include "engine/graph/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class NodeTypes {
public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    template <typename T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Node, T>, "node classes derive from Engine::Node");
        RegisterFactory(std::move(name), [] { return std::unique_ptr<Node>(std::make_unique<T>()); });
    }
    // A second registration of a name replaces the first.
    static void RegisterFactory(std::string name, Factory factory);
    static bool Has(std::string_view name);
    // Null for an unknown name.
    static std::unique_ptr<Node> Create(std::string_view name);
    static std::vector<std::string> names();
};

}  // namespace Engine
