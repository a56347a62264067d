#pragma once
// What the arena roulette pays: money and gems, experience, a shop item, or the reveal of a hidden shop item.
#include "engine/core/DataAsset.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Game::Items {
class SimpleGameItemHider;
}

namespace Roulette {

class Prize : public Engine::DataAsset {
public:
    std::shared_ptr<Engine::Sprite> m_Icon;
    // Shown as the prize's name.
    std::string m_Description;

    const std::shared_ptr<Engine::Sprite>& Icon() const { return m_Icon; }
    const std::string& Description() const { return m_Description; }
    virtual bool CanBeGiven() const { return true; }
    // Pays the prize.
    virtual void WillBeGiven() = 0;
};

class PrizeCurrency : public Prize {
public:
    int m_Money = 0;
    int m_Gems = 0;

    int Money() const { return m_Money; }
    int Gems() const { return m_Gems; }
    bool HasMoney() const { return m_Money > 0; }
    bool HasGems() const { return m_Gems > 0; }
    void WillBeGiven() override;
};

class PrizeExperience : public Prize {
public:
    int m_Value = 0;

    // Added as it is: no level-up here.
    void WillBeGiven() override;
};

// A shop item, while the shop would still sell it.
class PrizeGameItem : public Prize {
public:
    int GameItemID = 0;

    bool CanBeGiven() const override;
    // Reveals the item when it is hidden, then gives it as bought.
    void WillBeGiven() override;
};

// Reveals a hidden shop item.
class PrizeAntiHider : public Prize {
public:
    Game::Items::SimpleGameItemHider* m_Hider = nullptr;

    bool CanBeGiven() const override;
    void WillBeGiven() override;
};

}  // namespace Roulette
