/*
 * Passes a tap on to the bonus manager together with the button itself, which the manager enlarges
 * and asks for its BonusID.
 */
#include "game/economy/DailyBonusUIButton.h"

#include "game/economy/DailyBonusesManager.h"

namespace Game::Shop {

void DailyBonusUIButton::OnClick() {
    if (DailyBonusesManager* bonuses = DailyBonusesManager::Instance()) bonuses->SelectBonusUIButton(this);
}

}  // namespace Game::Shop
