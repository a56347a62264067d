/*
 * Both page buttons go through Open, which opens the link, settles the bonus against one stored
 * profile flag and redraws the caption from that flag. Because the flag is kept in the profile and
 * not in the object, the pages share a single bonus.
 */
#include "game/ads/offers/FollowUs.h"

#include "game/foundation/BaseProfile.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/core/Application.h"

#include <algorithm>

namespace Game::FollowUs {

using Game::GlobalComponent::BaseProfile;
using Game::Character::PlayerInfoManager;

void FollowUs::DeclareMessages(Engine::MessageTable& table) {
    table.Add("openVkPage", &FollowUs::openVkPage);
    table.Add("openFBPage", &FollowUs::openFBPage);
    table.Add("ChangeText", &FollowUs::ChangeText);
}

bool FollowUs::BonusUsed() { return BaseProfile::ResolveValueOrDefault(BonusKey, false); }

void FollowUs::SetBonusUsed(bool used) { BaseProfile::StoreValue(used, BonusKey); }

void FollowUs::ChangeText() {
    // The number is part of the caption's text, whatever bonus is set.
    if (Engine::UI::Text* caption = bonusText.Get()) caption->SetText(BonusUsed() ? "follow us" : "follow us to get bonuses 2000");
}

void FollowUs::openVkPage() { Open(vkPageLink); }

void FollowUs::openFBPage() { Open(fbPageLink); }

void FollowUs::Open(const std::string& link) {
    Engine::Application::OpenURL(link);
    if (!BonusUsed()) {
        SetBonusUsed(true);
        // The sum is made in 64 bits so that a balance near the int limit cannot overflow before
        // it is capped. For example, 500 money and a bonus of 2000 give 2500, or MoneyMaxValue if
        // that is lower.
        const long long money = static_cast<long long>(PlayerInfoManager::Money()) + bonus;
        PlayerInfoManager::SetMoney(static_cast<int>(std::min<long long>(money, PlayerInfoManager::MoneyMaxValue)));
    }
    // Comes after the flag is set, so the first press already switches the caption to the plain
    // text.
    ChangeText();
}

}  // namespace Game::FollowUs
