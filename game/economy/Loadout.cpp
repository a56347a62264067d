/*
 * Holds the table that ties outfit slots to their stored keys, and the loadout operations built on
 * it. New and completed loadouts and both lookup maps come from that one table, so a slot added
 * there reaches them all. An ID of 0 marks an empty place.
 */
#include "game/economy/Loadout.h"

#include "game/foundation/KessaErrors.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace Game::Shop {

namespace {
using Slot = Loadout::SkinSlot;

// The outfit keys in the order of a new loadout.
const std::pair<Slot, const char*> kSkinKeys[] = {
    {Slot::Head, "HeadID"},
    {Slot::Face, "FaceID"},
    {Slot::Body, "BodyID"},
    {Slot::Arms, "ArmsID"},
    {Slot::Forearms, "ForearmsID"},
    {Slot::Hands, "HandsID"},
    {Slot::Thighs, "UpperLegsID"},
    {Slot::Shins, "LowerLegsID"},
    {Slot::Foots, "FootsID"},
    {Slot::Hat, "HatID"},
    {Slot::Glass, "GlassID"},
    {Slot::Mask, "MaskID"},
    {Slot::LeftBracelet, "LeftBraceletID"},
    {Slot::RightBracelet, "RightBraceletID"},
    {Slot::LeftHuckle, "LeftHuckleID"},
    {Slot::RightHuckle, "RightHuckleID"},
    {Slot::LeftPalm, "LeftPalmID"},
    {Slot::RightPalm, "RightPalmID"},
    {Slot::LeftToe, "LeftToeID"},
    {Slot::RightToe, "RightToeID"},
    {Slot::ExternalBody, "ExternalBodyID"},
    {Slot::ExternalForearms, "ExternalForearmsID"},
    {Slot::ExternalFoots, "ExternalFootsID"},
};
}  // namespace

Loadout::Table Loadout::NewSkin() {
    Table skin;
    skin.reserve(std::size(kSkinKeys));
    for (const auto& [slot, key] : kSkinKeys) skin.emplace(key, 0);
    return skin;
}

// Built at the first call and then shared, so the returned reference stays valid for later
// callers.
const std::map<Loadout::SkinSlot, std::string>& Loadout::KeyFromSkinSlot() {
    static const auto table = [] {
        std::map<SkinSlot, std::string> out;
        for (const auto& [slot, key] : kSkinKeys) out.emplace(slot, key);
        return out;
    }();
    return table;
}

// The reverse map needs distinct keys: with a repeated key, emplace would keep only the first
// slot.
const std::map<std::string, Loadout::SkinSlot>& Loadout::SkinSlotFromKey() {
    static const auto table = [] {
        std::map<std::string, SkinSlot> out;
        for (const auto& [slot, key] : kSkinKeys) out.emplace(key, slot);
        return out;
    }();
    return table;
}

int Loadout::WeaponSlotFromKey(const std::string& key) {
    const std::size_t prefix = std::strlen(WeaponsKeyPrefix);
    int slot = 0;
    // The min keeps the start inside a key shorter than the prefix; the length test below then
    // rejects it.
    const char* begin = key.data() + std::min(prefix, key.size());
    const char* end = key.data() + key.size();
    const auto [last, error] = std::from_chars(begin, end, slot, fromBase);
    // The whole rest must be a number that fits an int: the prefix followed by 1 gives 1, while a
    // bare prefix or a trailing dash throws.
    if (key.size() <= prefix || error != std::errc() || last != end)
        throw Game::GlobalComponent::ConversionError("not a weapon slot key: \"" + key + "\"");
    return slot;
}

std::vector<int> Loadout::AllValues() const {
    std::vector<int> values;
    values.reserve(Skin.size() + Weapons.size());
    // Outfit IDs come first, then weapons, with zeros for empty places included; superpowers are
    // left out.
    for (const auto& [key, id] : Skin) values.push_back(id);
    for (const auto& [key, id] : Weapons) values.push_back(id);
    return values;
}

void Loadout::Complete() {
    // Adds the outfit keys a loadout lacks, such as MaskID, with 0.
    for (const auto& [slot, key] : kSkinKeys) Skin.emplace(key, 0);
    // Short lists are padded with 0 and longer ones lose the entries past the slot count.
    ActiveSuperpowers.resize(ActiveSlots, 0);
    PasiveSuperpowers.resize(PassiveSlots, 0);
}

}  // namespace Game::Shop
