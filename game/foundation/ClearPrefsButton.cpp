/*
 * Forwards the button's click to BaseProfile::ClearProfile and keeps no state.
 */
#include "game/foundation/ClearPrefsButton.h"

#include "game/foundation/BaseProfile.h"

namespace Game::GlobalComponent {

void ClearPrefsButton::Click() { BaseProfile::ClearProfile(); }

}  // namespace Game::GlobalComponent
