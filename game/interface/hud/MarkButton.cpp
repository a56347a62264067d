/*
 * Passes a tap on a map icon to the mark given to Init, and does nothing when there is no such
 * mark.
 */
#include "game/interface/hud/MarkButton.h"

#include "game/interface/hud/MarkForMiniMap.h"

namespace Game::MiniMap {

void MarkButton::OnMarkClick() {
    if (Game::UI::MarkForMiniMap* target = mark.Get()) target->MarckOnClick();
}

}  // namespace Game::MiniMap
