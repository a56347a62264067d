/*
 * Forwards a button press by message name, which an Editor_AssignPrices on the object answers.
 */
#include "game/tools/editor/RuvoNgScript.h"

#include "engine/core/GameObject.h"

namespace Game::Tools {

void RuvoNgScript::RuvoNg() { gameObject()->SendMessage("RUVO", {}, false); }

}  // namespace Game::Tools

using Game::Tools::RuvoNgScript;
ENGINE_INSPECTOR(RuvoNgScript)
