#pragma once
// The day's sales: a few items the player does not own, each at 10, 20 or 30 percent off, picked on the first
// set-up of a calendar day and reused from the profile for the rest of it.
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Game::Shop {

class SalesManager : public Engine::Behaviour {
    ENGINE_COMPONENT(SalesManager)
public:
    static constexpr const char* lastSalesUpdateKey = "SalesUpdateTime";
    static constexpr const char* currentSalesKey = "CurrentSales";

    bool DebugLog = false;
    // Badges for 10, 20 and 30 percent.
    std::vector<std::shared_ptr<Engine::Sprite>> SalesSprites;
    int SalesCount = 2;
    std::vector<int> SalesValues{10, 20, 30};
    std::int64_t lastSalesUpdateTime = 0;
    // Item ID → percent off; empty until the first set-up.
    static inline std::map<int, int> currentSales;
    bool inited = false;

    static SalesManager* Instance();
    void Init();
    // Percent off, 0 when the item is not on sale.
    static float GetSale(int itemID);
    // The same with its badge (none for a value other than 10, 20 or 30).
    int GetSale(int itemID, std::shared_ptr<Engine::Sprite>& sprite) const;

    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateSales();
};

}  // namespace Game::Shop
