#pragma once
// Profile names owned by the quests: the quest-status dictionary and the quest-arrow flag (QwestProfile).
#include "game/foundation/KessaKindName.h"

#include <boost/describe/enum.hpp>

namespace Game::GlobalComponent::Qwest {

enum class QwestProfileList {
    QwestStatus = 0,
    QwestArrow = 1,
};
BOOST_DESCRIBE_ENUM(QwestProfileList, QwestStatus, QwestArrow)

}  // namespace Game::GlobalComponent::Qwest

// Stored profiles name it without a namespace.
KESSA_KIND_NAME(Game::GlobalComponent::Qwest::QwestProfileList, "QwestProfileList");
