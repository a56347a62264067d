#pragma once
// The shop. Only the profile reset's entry exists so far; completed with the items subsystem.
class ShopManager {
public:
    // Clears the profile list "BoughtItemsKeys" and, unless coinsOnly, "GemsBoughtItemsKeys"; the value lists
    // stay as they are.
    static void ClearBI(bool coinsOnly);
};
