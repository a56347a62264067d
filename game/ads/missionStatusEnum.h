#pragma once
// How far a zone mission got, as analytics hears it.

namespace Game::Ads {

enum class missionStatusEnum { init = 0, missionStarted = 1, passed = 2, failAbandon = 3, failDead = 4 };

}  // namespace Game::Ads
