#pragma once
// The quests' profile values: the names of completed non-repeatable quests ("QwestStatus", each with true)
// and whether the screen arrow shows the marked quest's target ("QwestArrow", true by default).
#include "game/quests/QwestProfileList.h"

#include <map>
#include <string>

namespace Game::GlobalComponent::Qwest {

class QwestProfile {
public:
    using Status = std::map<std::string, bool>;

    static Status QwestStatus();
    static void SetQwestStatus(const Status& status);
    static bool QwestArrow();
    static void SetQwestArrow(bool show);
};

}  // namespace Game::GlobalComponent::Qwest
