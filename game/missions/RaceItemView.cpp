/*
 * Writes the place and the name into the row's two texts, skipping a text that is not assigned.
 */
#include "game/missions/RaceItemView.h"

#include "engine/ui/Text.h"

namespace Game::Missions {

void RaceItemView::SetPosition(int place) {
    if (Engine::UI::Text* text = position.Get()) text->SetText(std::to_string(place));
}

void RaceItemView::SetRacerName(const std::string& name) {
    if (Engine::UI::Text* text = racerName.Get()) text->SetText(name);
}

}  // namespace Game::Missions
