#pragma once
// The quests' lines in the message log; a scene without the log shows none.
#include "game/interface/hud/InGameLogManager.h"

#include <string_view>

namespace Game::GlobalComponent::Qwest {

inline void QwestLog(MessageType type, std::string_view text) {
    if (InGameLogManager* log = InGameLogManager::TryInstance()) log->RegisterNewMessage(type, text);
}

}  // namespace Game::GlobalComponent::Qwest
