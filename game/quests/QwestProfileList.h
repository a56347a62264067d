#pragma once
// Profile names owned by the quests: the quest-status dictionary and the quest-arrow flag (QwestProfile).
#include <boost/describe/enum.hpp>

enum class QwestProfileList {
    QwestStatus = 0,
    QwestArrow = 1,
};
BOOST_DESCRIBE_ENUM(QwestProfileList, QwestStatus, QwestArrow)
