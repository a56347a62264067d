#pragma once
// gametools quests: the game's quest table exported by the quest hub, appended to "Test.txt" under --out as the
// statements that build it.
#include "app/gametools/OutputFolder.h"

namespace GameTools {

int RunQuests(const OutputFolder& out);

}  // namespace GameTools
