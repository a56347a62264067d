#include "game/foundation/ClearPrefsButton.h"

#include "game/foundation/BaseProfile.h"

void ClearPrefsButton::Click() { BaseProfile::ClearProfile(); }
