// The tags the game's own kinds carry in stored text. Profiles already on players' devices hold these names, so a
// kind keeps its tag wherever its C++ declaration lives; text under the tag reads back as the kind.
#include "game/combat/weapons/WeaponEnums.h"
#include "game/economy/Loadout.h"
#include "game/foundation/KessaSerializier.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/PlayerInfoManager.h"
#include "game/foundation/SystemSettingsList.h"
#include "game/hero/StatsList.h"
#include "game/hero/damage/WeaponNameList.h"
#include "game/quests/QwestProfileList.h"
#include "game/quests/story/Dialog.h"
#include "game/vehicles/VehicleList.h"

#include <gtest/gtest.h>

#include <string>

using Game::GlobalComponent::Qwest::QwestProfileList;

using Game::Character::CharacterController::WeaponNameList;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::KessaSerializier;

namespace {

// The tag at the end of a tagged text.
std::string TagOf(const std::string& text) {
    // The pattern includes the opening quote of the value, so the tag starts right after its 9
    // characters.
    const std::string key = "\"$type\":\"";
    // Searched from the back, because an object with tagged members can hold other tags before its
    // own.
    const auto at = text.rfind(key);
    // Text without a tag gives an empty string, which matches no expected tag and so fails the
    // comparison.
    if (at == std::string::npos) return {};
    const auto end = text.find('"', at + key.size());
    // For {"$content":"Stamina","$type":"StatsList"} the key is found at 22, the value starts at
    // 31 and the closing quote is at 40, so 40 - 22 - 9 = 9 characters are taken.
    return text.substr(at + key.size(), end - at - key.size());
}

}  // namespace

// The tags do not follow from the C++ names. StatsList lives in Game::Character::Stats but is
// stored bare, while the weapon kinds carry their full path and a nested type is joined with a
// plus sign. Moving or renaming a declaration must leave its row here passing unchanged.
TEST(StoredKindNames, EveryStoredKindWritesTheTagStoredProfilesCarry) {
    // One value per kind is enough, since the tag belongs to the type and not to the value. The
    // kind field serves only the failure message.
    struct Case {
        const char* kind;
        std::string text;
        const char* tag;
    } cases[] = {
        {"counter", KessaSerializier::JSONSerialize(Game::Character::PlayerInfoType::Gems),
         "Game.Character.PlayerInfoType"},
        {"system setting", KessaSerializier::JSONSerialize(Game::GlobalComponent::SystemSettingsList::SoundVolume),
         "SystemSettingsList"},
        {"respawned object", KessaSerializier::JSONSerialize(Game::GlobalComponent::RespawnedObjectType::Pickup),
         "Game.GlobalComponent.RespawnedObjectType"},
        {"stat", KessaSerializier::JSONSerialize(StatsList::Stamina), "StatsList"},
        {"weapon name", KessaSerializier::JSONSerialize(WeaponNameList::Pistol), "WeaponNameList"},
        {"weapon archetype", KessaSerializier::JSONSerialize(Game::Weapons::WeaponArchetype::Melee),
         "Game.Weapons.WeaponArchetype"},
        {"weapon type", KessaSerializier::JSONSerialize(Game::Weapons::WeaponTypes::Rifle), "Game.Weapons.WeaponTypes"},
        {"ammunition", KessaSerializier::JSONSerialize(Game::Weapons::AmmoTypes::Rocket), "Game.Weapons.AmmoTypes"},
        {"weapon slot", KessaSerializier::JSONSerialize(Game::Weapons::WeaponSlotTypes::Main),
         "Game.Weapons.WeaponSlotTypes"},
        {"vehicle", KessaSerializier::JSONSerialize(Game::Vehicle::VehicleList::Bike), "Game.Vehicle.VehicleList"},
        {"loadout", KessaSerializier::JSONSerialize(Game::Shop::Loadout{}), "Game.Shop.Loadout"},
        {"quest profile", KessaSerializier::JSONSerialize(QwestProfileList::QwestArrow), "QwestProfileList"},
        {"dialog", KessaSerializier::JSONSerialize(Game::DialogSystem::Dialog{}), "Game.DialogSystem.Dialog"},
        {"dialog line", KessaSerializier::JSONSerialize(Game::DialogSystem::Dialog::DialogReplica{}),
         "Game.DialogSystem.Dialog+DialogReplica"},
    };
    // A non-fatal check, so one run reports every kind whose tag has changed, together with the
    // whole text.
    for (const auto& c : cases) EXPECT_EQ(TagOf(c.text), c.tag) << c.kind << ": " << c.text;
}

// The texts are written out by hand instead of being produced by the serializer. A round trip
// would still pass if writer and reader changed together, yet profiles already stored would no
// longer load.
TEST(StoredKindNames, TextUnderTheStoredTagReadsBackAsTheKind) {
    EXPECT_EQ(KessaSerializier::JSONDeserialize<StatsList>(R"({"$content":"Stamina","$type":"StatsList"})"),
              StatsList::Stamina);
    EXPECT_EQ(KessaSerializier::JSONDeserialize<WeaponNameList>(R"({"$content":"Pistol","$type":"WeaponNameList"})"),
              WeaponNameList::Pistol);
    EXPECT_EQ(KessaSerializier::JSONDeserialize<QwestProfileList>(
                  R"({"$content":"QwestArrow","$type":"QwestProfileList"})"),
              QwestProfileList::QwestArrow);
    EXPECT_EQ(KessaSerializier::JSONDeserialize<Game::GlobalComponent::SystemSettingsList>(
                  R"({"$content":"MusicVolume","$type":"SystemSettingsList"})"),
              Game::GlobalComponent::SystemSettingsList::MusicVolume);
    // Read untyped, the stored tag finds the kind again.
    KessaSerializier::RegisterKind<StatsList>();
    // Nothing in this call names the type, so the kind has to be found from the tag alone; that is
    // why StatsList is registered just before.
    const auto boxed = KessaSerializier::JSONDeserialize(R"({"$content":"Stamina","$type":"StatsList"})");
    // The untyped result cannot be compared with an enum value directly, so both are written out
    // and their texts compared.
    EXPECT_EQ(KessaSerializier::JSONSerialize(boxed), KessaSerializier::JSONSerialize(StatsList::Stamina));
}
