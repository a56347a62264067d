/*
 * Writes the current value into a label that is found on first use and cached; when there is none,
 * the display switches itself off.
 */
#include "game/hero/StatText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <fmt/format.h>

#include <cmath>

namespace Game::Character::Stats {

Engine::UI::Text* StatText::Text() {
    if (Engine::UI::Text* set = text.Get()) return set;
    if (auto* own = GetComponent<Engine::UI::Text>()) {
        text = own;
        return own;
    }
    if (enabled()) {
        Engine::Log::Error("Can't find Text");
        SetEnabled(false);
    }
    return nullptr;
}

// Rounding comes first because the format alone would take halves to even: 2.5 has to show 3, not
// 2.
void StatText::UpdateDisplayValue() {
    // No decimals, halves away from zero.
    if (Engine::UI::Text* label = Text()) label->SetText(fmt::format("{:.0f}", std::round(current)));
}

}  // namespace Game::Character::Stats
