#pragma once
// Face of the quests for the floors below: a record of the hub's quest table export.
// One object the quest table export has written: the name its statements use, those statements, and the quest
// or task it stands for.
#include <string>

namespace Game::GlobalComponent::Qwest {

class Qwest;
class BaseTask;

struct GetJsonFunReturn {
    std::string objName;
    std::string strJson;
    const Qwest* qwest = nullptr;
    const BaseTask* baseTask = nullptr;
};

}  // namespace Game::GlobalComponent::Qwest
