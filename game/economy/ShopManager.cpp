#include "game/economy/ShopManager.h"

#include "game/foundation/BaseProfile.h"

void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray("BoughtItemsKeys");
    if (!coinsOnly) BaseProfile::ClearArray("GemsBoughtItemsKeys");
}
