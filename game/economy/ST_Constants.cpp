/*
 * Pairs each figure and character number with a price and a preference key that holds its state.
 * Two shared templates do the range checks and the access for both kinds, so the public methods
 * only choose tables. At the top, hook installers connect the gameplay bootstrap to the stored
 * hero choice.
 */
#include "game/economy/ST_Constants.h"

#include "game/foundation/Hook.h"
#include "game/foundation/gpStarter.h"

namespace Game::Items {

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::gpStarter;

namespace {
using Game::GlobalComponent::HookInstaller;
// The gameplay bootstrap activates the hero the store has chosen (and stores its own choice in debug starts).
const HookInstaller chosenHero(gpStarter::ChosenHero, [] { return ST_Constants::getBirdSelect(); });
// The index is passed on unchecked and unshifted, unlike the stats methods, which number from 1.
const HookInstaller storeChosenHero(gpStarter::StoreChosenHero, [](int index) { ST_Constants::setBirdSelect(index); });

// Both tables share the size N, so tables of different lengths do not compile together. For figure
// 2 the result is "500" and the text stored under "Bird2State", or an empty text when nothing is
// stored. The returned reference is to the shared list, so a caller that needs the values after
// the next call must copy them.
template <std::size_t N>
const std::vector<std::string>& Stats(std::vector<std::string>& list, const std::array<const char*, N>& prices,
                                      const std::array<const char*, N>& keys, int n) {
    list.clear();
    // Checked before the subtraction: n = 0 would otherwise wrap to a huge index.
    if (n < 1 || n > static_cast<int>(N)) return list;
    const auto i = static_cast<std::size_t>(n - 1);
    list.emplace_back(prices[i]);
    list.push_back(AppPreferences::GetString(keys[i], ""));
    return list;
}

template <std::size_t N>
void SetState(const std::array<const char*, N>& keys, int n, const std::string& state) {
    // An unknown number is ignored silently, and the state text is stored as given.
    if (n < 1 || n > static_cast<int>(N)) return;
    AppPreferences::SetString(keys[static_cast<std::size_t>(n - 1)], state);
}
}  // namespace

// Position is identity: entry 0 belongs to figure 1. When BirdCount grows, add a price and a key
// as well, because a missing last entry is a null pointer from which Stats would build a string.
const std::array<const char*, ST_Constants::BirdCount>& ST_Constants::BirdPrices() {
    static const std::array<const char*, BirdCount> prices = {"0",    "500",  "750",  "1000", "1150", "1300", "6000", "7000",
                                                              "7000", "9000", "9000", "5000", "5000", "5000", "5000", "5000",
                                                              "5000", "5000", "5000", "5000", "5000", "5000", "5000"};
    return prices;
}

// These names are in stored profiles; after a rename the figure's state reads as empty.
const std::array<const char*, ST_Constants::BirdCount>& ST_Constants::BirdStates() {
    static const std::array<const char*, BirdCount> keys = {
        "Bird1State",  "Bird2State",  "Bird3State",  "Bird4State",  "Bird5State",  "Bird6State",  "Bird7State",  "Bird8State",
        "Bird9State",  "Bird10State", "Bird11State", "Bird12State", "Bird13State", "Bird14State", "Bird15State", "Bird16State",
        "Bird17State", "Bird18State", "Bird19State", "Bird20State", "Bird21State", "Bird22State", "Bird23State"};
    return keys;
}

const std::array<const char*, ST_Constants::CharacterCount>& ST_Constants::CharacterPrices() {
    static const std::array<const char*, CharacterCount> prices = {"0",    "3000", "4000", "4500", "3000", "4500", "4000", "5000",
                                                                   "5000", "5000", "5000", "5000", "5000", "5000", "5000", "5000"};
    return prices;
}

const std::array<const char*, ST_Constants::CharacterCount>& ST_Constants::CharacterStates() {
    // Character 7's key has lost its number; stored profiles hold it so.
    static const std::array<const char*, CharacterCount> keys = {
        "Character1State",  "Character2State",  "Character3State",  "Character4State",  "Character5State",  "Character6State",
        "CharacterState",   "Character8State",  "Character9State",  "Character10State", "Character11State", "Character12State",
        "Character13State", "Character14State", "Character15State", "Character16State"};
    return keys;
}

const std::vector<std::string>& ST_Constants::getBirdsStats(int n) { return Stats(perks, BirdPrices(), BirdStates(), n); }

void ST_Constants::setBirdsStats(int n, const std::string& state) { SetState(BirdStates(), n, state); }

// Uses a list of its own, so a figure result still held by the caller survives this call.
const std::vector<std::string>& ST_Constants::getCharactersStats(int n) {
    return Stats(Perks2, CharacterPrices(), CharacterStates(), n);
}

void ST_Constants::setCharactersStats(int n, const std::string& state) { SetState(CharacterStates(), n, state); }

}  // namespace Game::Items
