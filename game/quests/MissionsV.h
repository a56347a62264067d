#pragma once
// The built-in story: 32 quests with their rewards, start points, dialogs, tasks and chains, built in code.
#include <memory>
#include <vector>

namespace Game::GlobalComponent::Qwest {

class Qwest;

class MissionsV {
public:
    // A new list of the table's quests in row order, fully linked; every call builds new objects.
    static std::vector<std::shared_ptr<Qwest>> GetNewLevels();
};

}  // namespace Game::GlobalComponent::Qwest
