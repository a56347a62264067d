/*
 * Spells each reward kind exactly as its enumerator, as views of string literals that stay valid
 * for the whole run.
 */
#include "game/ads/RewardTypeE.h"

namespace Game::Ads {

std::string_view RewardTypeName(RewardTypeE type) {
    switch (type) {
        case RewardTypeE::none: return "none";
        case RewardTypeE::getDiamonds: return "getDiamonds";
        case RewardTypeE::getEnergy: return "getEnergy";
        case RewardTypeE::doubleRewardOnComplete: return "doubleRewardOnComplete";
        case RewardTypeE::getCoins: return "getCoins";
        case RewardTypeE::unlockGun: return "unlockGun";
        case RewardTypeE::unlockSkinOrCloth: return "unlockSkinOrCloth";
        case RewardTypeE::unlockBullet: return "unlockBullet";
        case RewardTypeE::targetget: return "targetget";
        case RewardTypeE::cheats: return "cheats";
        case RewardTypeE::shopExchange: return "shopExchange";
        case RewardTypeE::nextDayDR: return "nextDayDR";
        case RewardTypeE::spinWheel: return "spinWheel";
        case RewardTypeE::superPowers: return "superPowers";
    }
    // Reached only by a value outside the enumerators: 14 cast to the type matches no case and
    // reads as "none", the same text as kind 0.
    return "none";
}

}  // namespace Game::Ads
