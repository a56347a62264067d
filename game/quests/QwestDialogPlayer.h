#pragma once
// How quests and tasks play their dialog records. The dialog manager belongs to the story side, which sets
// Play when its manager wakes (and clears it when it goes); with none set, a quest's dialogs are skipped.
#include <functional>
#include <string>

namespace Game::GlobalComponent::Qwest {

struct QwestDialogPlayer {
    static inline std::function<void(const std::string& dialogRecord)> Play;
};

}  // namespace Game::GlobalComponent::Qwest
