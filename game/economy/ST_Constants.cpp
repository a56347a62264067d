#include "game/economy/ST_Constants.h"

#include "game/foundation/Hook.h"
#include "game/foundation/gpStarter.h"

namespace Game::Items {

using Game::GlobalComponent::gpStarter;

namespace {
using Game::GlobalComponent::HookInstaller;
// The gameplay bootstrap activates the hero the store has chosen (and stores its own choice in debug starts).
const HookInstaller chosenHero(gpStarter::ChosenHero, [] { return ST_Constants::getBirdSelect(); });
const HookInstaller storeChosenHero(gpStarter::StoreChosenHero, [](int index) { ST_Constants::setBirdSelect(index); });
}  // namespace

}  // namespace Game::Items
