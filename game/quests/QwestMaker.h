#pragma once
// Turns the authored quest tree under it into quests: its first child holds a quest node per root quest, and a
// quest node under a quest node is a child quest. An authoring tool: the game plays the built-in table.
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

namespace Game::GlobalComponent::Qwest {

class Qwest;
class QwestNode;

class QwestMaker : public Engine::Behaviour {
    ENGINE_COMPONENT(QwestMaker)
public:
    using Qwests = std::vector<std::shared_ptr<Qwest>>;

    // Every active quest node of the tree as a quest named after its object, parents before their children;
    // none (with an error logged) when the maker is not under a quest hub or has no container.
    Qwests Rebuild();

private:
    void QwestNodeBypass(QwestNode& node, Qwest& parent, Qwests& out);
};

}  // namespace Game::GlobalComponent::Qwest
