/*
 * Counts one power-up's remaining time down on screen, frame by frame, from a local copy. Init
 * takes the icon and the starting time; Update subtracts the frame time, compares the result with
 * the power-up's own RemainingDuration and draws both the text and the bar from the local value.
 * While no power-up is referenced, Update leaves the display as it is.
 */
#include "game/economy/PowerUpTimeStatusItem.h"

#include "game/economy/GameItemPowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Game::Items {

namespace {
std::string TwoDigits(int value) {
    // Sixteen characters hold a 32-bit int with its sign and terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
}  // namespace

void PowerUpTimeStatusItem::DeclareMessages(Engine::MessageTable& table) {
    table.Add("ShowDescription", &PowerUpTimeStatusItem::ShowDescription);
}

void PowerUpTimeStatusItem::Awake() { myRectTransform = gameObject()->GetComponent<Engine::RectTransform>(); }

void PowerUpTimeStatusItem::Init(GameItemPowerUp* displayedPowerUp) {
    CurrentPowerUp = displayedPowerUp;
    // A null power-up ends the countdown but leaves the last icon and time in place.
    if (!displayedPowerUp) return;
    if (Engine::UI::Image* image = ShowedImage.Get()) image->SetSprite(displayedPowerUp->ShopVariables.ItemIcon);
    remainingTime = static_cast<float>(displayedPowerUp->RemainingDuration);
}

// 125 seconds give 2. A negative time gives -1, which still counts as under a minute, so Update
// shows seconds.
int PowerUpTimeStatusItem::GetRemainingMinutes() const { return static_cast<int>(std::floor(remainingTime / 60.0f)); }

// The local time can slip below zero before it is corrected: fmod keeps the sign, so -0.5 floors
// to -1 and the clamp turns it into 0.
int PowerUpTimeStatusItem::GetRemainingSeconds() const {
    return std::clamp(static_cast<int>(std::floor(std::fmod(remainingTime, 60.0f))), 0, 60);
}

void PowerUpTimeStatusItem::Update() {
    GameItemPowerUp* powerUp = CurrentPowerUp.Get();
    if (!powerUp) return;
    remainingTime -= Engine::Time::deltaTime();
    const float actual = static_cast<float>(powerUp->RemainingDuration);
    // With 10 shown and 5 actual the gap of 5 exceeds 4 and the display jumps to 5; a gap of 3 is
    // tolerated, so the countdown does not jerk.
    if (std::fabs(remainingTime - actual) > MaxTimeDiff) remainingTime = actual;

    if (Engine::UI::Text* text = TimerText.Get()) {
        const int minutes = GetRemainingMinutes();
        if (minutes < 1) {
            const int seconds = GetRemainingSeconds();
            if (seconds != lastRemSec) {
                text->SetText(TwoDigits(seconds));
                lastRemSec = seconds;
            }
        } else if (minutes != lastRemMin) {
            text->SetText(std::to_string(minutes) + "m");
            lastRemMin = minutes;
        }
    }
    if (Engine::UI::Image* filler = Filler.Get()) {
        // With Duration 60 and 15 left, x is 0.25 and the bar is 0.75 full. A Duration of 0 or
        // less skips the division and gives a full bar, as does a negative time.
        const float x = powerUp->Duration > 0 ? remainingTime / static_cast<float>(powerUp->Duration) : 0.0f;
        filler->SetFillAmount(x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f));
    }
}

void PowerUpTimeStatusItem::ShowDescription() {
    GameItemPowerUp* powerUp = CurrentPowerUp.Get();
    if (!ShowDescriptionOnClick || !powerUp) return;
    // The HUD's description popup belongs to the interface; until it stands the text goes to the log.
    Engine::Log::Info("{} ({}:{})", powerUp->ShopVariables.Description, TwoDigits(GetRemainingMinutes()), TwoDigits(GetRemainingSeconds()));
}

}  // namespace Game::Items
