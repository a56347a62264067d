#pragma once
// How quests and tasks play their dialog records: the scene sets Play (in "GamePlay", the dialog manager's
// StartDialog); with none set, a quest's dialogs are skipped.
#include <functional>
#include <string>

namespace Game::GlobalComponent::Qwest {

struct QwestDialogPlayer {
    static inline std::function<void(const std::string& dialogRecord)> Play;
};

}  // namespace Game::GlobalComponent::Qwest
