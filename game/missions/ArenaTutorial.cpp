#include "game/missions/ArenaTutorial.h"

#include "game/foundation/AppPreferences.h"

void ArenaTutorial::ClearAll() { AppPreferences::DeleteKey(PrefKey); }
