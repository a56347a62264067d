/*
 * Pays a won prize into the player's totals, through the shop, or by revealing a hidden item.
 * CanBeGiven is the question to ask beforehand: WillBeGiven does not ask it again and only skips
 * amounts or targets that are not there.
 */
#include "game/economy/Prize.h"

#include "game/economy/GameItem.h"
#include "game/economy/GameItemHider.h"
#include "game/economy/ItemsManager.h"
#include "game/economy/ShopManager.h"
#include "game/foundation/PlayerInfoManager.h"

using Game::Character::PlayerInfoManager;

namespace Roulette {

namespace {
// Both managers must exist, because the callers use ShopManager::Instance() unchecked once they
// hold an item.
Game::Items::GameItem* ShopItem(int id) {
    if (!Game::Shop::ShopManager::HasInstance() || !Game::Items::ItemsManager::HasInstance()) return nullptr;
    return Game::Items::ItemsManager::Instance()->GetItem(id);
}
}  // namespace

void PrizeCurrency::WillBeGiven() {
    if (m_Money > 0) PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + m_Money);
    if (m_Gems > 0) PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + m_Gems);
}

void PrizeExperience::WillBeGiven() {
    if (m_Value > 0) PlayerInfoManager::SetExperience(PlayerInfoManager::Experience() + m_Value);
}

bool PrizeGameItem::CanBeGiven() const {
    Game::Items::GameItem* item = ShopItem(GameItemID);
    return item && Game::Shop::ShopManager::Instance()->ItemAvailableForBuy(item);
}

void PrizeGameItem::WillBeGiven() {
    Game::Items::GameItem* item = ShopItem(GameItemID);
    if (!item) return;
    // The cast yields null for no hider or another kind of hider, and the item is then given
    // without a reveal.
    if (auto* hider = dynamic_cast<Game::Items::SimpleGameItemHider*>(item->ShopVariables.Hider)) hider->SetHide(false);
    Game::Shop::ShopManager::Instance()->Give(item, true);
}

bool PrizeAntiHider::CanBeGiven() const { return m_Hider && m_Hider->IsHide(); }

void PrizeAntiHider::WillBeGiven() {
    if (m_Hider) m_Hider->SetHide(false);
}

}  // namespace Roulette
