// The loadout, the ability slots and the equipment manager, from the shop's set-up at the first frame: what a
// fresh profile starts with, what a stored loadout puts back on, and what equipping each kind does to the
// loadout and to both rigs.
#include "tests/game/economy/EquipmentWorld.h"

#include "game/foundation/BaseProfile.h"

#include "engine/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

using namespace EquipmentTesting;
using Engine::Testing::LogCapture;
using Game::GlobalComponent::BaseProfile;

namespace {

// Gives the tests raw access to the stored loadout text, past the profile's own reading and
// writing, so that they can plant any record and compare the exact result.
class EquipmentTest : public EquipmentWorld {
protected:
    // The fallback is no possible record, so it tells an absent key apart from a stored text.
    static std::string Stored() { return Engine::Prefs::GetString("v1_3_Loadout", "<missing>"); }
    // Has to run before Start, since the stored loadout is read during the set-up at the first
    // frame.
    static void Store(const std::string& text) {
        Engine::Prefs::SetString("v1_3_Loadout", text);
        Engine::Prefs::Save();
    }
};

TEST_F(EquipmentTest, AFreshProfileWarnsAndStartsFromANewLoadoutStoredAtTheFirstChange) {
    // Capturing begins before Start, because the warning comes out during the set-up.
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("Cant find saved loadout. Creating new one.", Engine::LogLevel::Warning));
    // One zero for each of the 23 outfit keys; with no weapon in the loadout nothing follows them.
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.AllValues(), std::vector<int>(23, 0));
    EXPECT_EQ(Stored(), "<missing>") << "nothing stored until a change";
    EXPECT_EQ(Shown(heroRig, SkinSlot::Body), nullptr) << "nothing drawn before a change";

    // The boots have ID 5 and occupy only the Foots slot, so FootsID is the one value in the
    // record that is not zero. This is also the first change, so it is what makes the key appear.
    stuff->EquipItem(boots, false);
    // The golden text of the record: the 23 outfit keys in their order, the ability arrays of 3 and 5.
    EXPECT_EQ(Stored(),
              R"({"Weapons":{},"Skin":{"HeadID":0,"FaceID":0,"BodyID":0,"ArmsID":0,"ForearmsID":0,"HandsID":0,)"
              R"("UpperLegsID":0,"LowerLegsID":0,"FootsID":5,"HatID":0,"GlassID":0,"MaskID":0,"LeftBraceletID":0,)"
              R"("RightBraceletID":0,"LeftHuckleID":0,"RightHuckleID":0,"LeftPalmID":0,"RightPalmID":0,"LeftToeID":0,)"
              R"("RightToeID":0,"ExternalBodyID":0,"ExternalForearmsID":0,"ExternalFootsID":0},)"
              R"("ActiveSuperpowers":[0,0,0],"PasiveSuperpowers":[0,0,0,0,0],"$type":"Game.Shop.Loadout"})");
}

TEST_F(EquipmentTest, WeaponSlotKeysAndAllValues) {
    EXPECT_EQ(Loadout::KeyFromWeaponSlot(12), "WeaponSlot12");
    EXPECT_EQ(Loadout::WeaponSlotFromKey("WeaponSlot12"), 12);
    // In turn: no digits after the prefix, a letter in their place, a letter after a valid digit,
    // and a text shorter than the prefix. The third shows that a number which only starts well is
    // refused too.
    for (const char* bad : {"WeaponSlot", "WeaponSlotx", "WeaponSlot1x", "Weapon"})
        EXPECT_THROW(Loadout::WeaponSlotFromKey(bad), Game::GlobalComponent::ConversionError) << bad;
    Loadout loadout;
    loadout.Weapons[Loadout::KeyFromWeaponSlot(1)] = 40;
    // Weapon IDs follow the outfit values, and a weapon slot counts only when it has an entry: 23
    // zeros and then 40 make 24 values.
    std::vector<int> expected(23, 0);
    expected.push_back(40);
    EXPECT_EQ(loadout.AllValues(), expected);
}

TEST_F(EquipmentTest, AStoredLoadoutIsWornAgainAndAnOlderOneIsCompleted) {
    // An older save: a few outfit keys in its own order and short ability arrays.
    Store(R"({"Weapons":{},"Skin":{"FootsID":5,"BodyID":1},"ActiveSuperpowers":[0,10],"PasiveSuperpowers":[],"$type":"Game.Shop.Loadout"})");
    Start();
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    // Two keys were stored, so the other 21 were filled in.
    EXPECT_EQ(loadout.Skin.size(), 23u);
    EXPECT_EQ(loadout.Skin.begin()->first, "FootsID") << "the stored order first";
    // Padding goes at the end, so a stored ability keeps its slot: [0,10] becomes [0,10,0] with 10
    // still at index 1.
    EXPECT_EQ(loadout.ActiveSuperpowers, (std::vector<int>{0, 10, 0}));
    EXPECT_EQ(loadout.PasiveSuperpowers, std::vector<int>(5, 0));
    // The stored IDs 5 and 1 are looked up in the item database, which is how the boots and the
    // shirt are found again.
    EXPECT_EQ(Shown(heroRig, SkinSlot::Foots), boots->SkinMesh.get());
    EXPECT_EQ(Shown(heroRig, SkinSlot::Body), shirt->SkinMesh.get());
    EXPECT_EQ(Shown(RagdollRig(), SkinSlot::Body), shirt->SkinMesh.get()) << "the ragdoll wears the same";
    EXPECT_EQ(Shown(heroRig, SkinSlot::Shins), nullptr) << "default legs untouched while boots cover one of their slots";
    // Flight in active slot 1: he may fly and the button shows.
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities[1].Get(), flight);
    // Nobody equipped the ability in this run; loading it into its slot has to switch it on as
    // well.
    EXPECT_TRUE(animation->useSuperFly);
    EXPECT_TRUE(flyButton->activeSelf());
}

TEST_F(EquipmentTest, AnUnreadableLoadoutIsLoggedAndReplaced) {
    // The text breaks off as JSON, so reading fails as a whole. An error naming the key is
    // expected, and then the same path as for a fresh profile, ending in an empty loadout.
    Store("{not a loadout");
    LogCapture log;
    Start();
    EXPECT_TRUE(log.Contains("BaseProfile: Error loading value with key = v1_3_Loadout", Engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Cant find saved loadout. Creating new one."));
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.AllValues(), std::vector<int>(23, 0));
}

TEST_F(EquipmentTest, AStoredSlotNamingAnItemThatIsNoAbilityStaysEmpty) {
    // Slot 0 names a crate of kind Ability that is a plain item; slot 2 an item the database lacks.
    Store(R"({"Weapons":{},"Skin":{},"ActiveSuperpowers":[7,10,999],"PasiveSuperpowers":[0,0,0,0,0],"$type":"Game.Shop.Loadout"})");
    LogCapture log;
    Start();
    // The order of the slots matters here: the bad entry comes first, so finding flight in slot 1
    // proves that loading goes on after it.
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities[0].Get(), nullptr);
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities[1].Get(), flight) << "the rest still loads";
    EXPECT_EQ(PlayerAbilityManager::ActiveAbilities[2].Get(), nullptr);
    EXPECT_TRUE(log.Contains("the stored item 7 of ability slot 0 is not an ability", Engine::LogLevel::Warning));
    EXPECT_TRUE(animation->useSuperFly);
}

TEST_F(EquipmentTest, ClothesSharingASlotReplaceEachOtherWithTheirAccessoriesAndAbilities) {
    Start();
    // The shirt lists flight among its related abilities, so placing flight first gives the later
    // removal of the shirt something to take away.
    stuff->EquipAbility(flight, 0);
    stuff->EquipItem(shirt, false);
    // Gloves use only the Arms slot and leave the shirt alone. With both worn, the suit has two
    // different items to replace at once.
    stuff->EquipItem(gloves, false);
    EXPECT_EQ(Id("HatID"), 3) << "the shirt's hat comes with it";
    ASSERT_EQ(heroRig->HatPlaceholder->childCount(), 1);
    EXPECT_EQ(Id("BodyID"), 1);
    EXPECT_EQ(Id("ArmsID"), 2);

    // An item is written under the key of each slot it occupies, so ID 4 replaces 1 in BodyID and
    // 2 in ArmsID.
    stuff->EquipItem(suit, false);
    EXPECT_EQ(Id("BodyID"), 4);
    EXPECT_EQ(Id("ArmsID"), 4);
    EXPECT_EQ(Id("HatID"), 0) << "taken off with the shirt";
    EXPECT_EQ(heroRig->HatPlaceholder->childCount(), 0);
    EXPECT_FALSE(PlayerAbilityManager::IsAbilityAdded(flight)) << "the shirt's ability leaves with it";
    EXPECT_FALSE(animation->useSuperFly);
    EXPECT_FALSE(flyButton->activeSelf());
    for (StuffHelper* rig : {heroRig, RagdollRig()}) {
        // The suit has a single mesh, shown on the renderer of its first slot. The Arms renderer
        // is switched off, or the gloves would still be drawn there.
        EXPECT_EQ(Shown(rig, SkinSlot::Body), suit->SkinMesh.get());
        EXPECT_EQ(Shown(rig, SkinSlot::Arms), nullptr) << "further slots of the suit are hidden";
    }

    // Equipping what is already worn works as a toggle. The freed key stays in the loadout with
    // the value 0.
    stuff->EquipItem(suit, false);  // in use: taken off
    EXPECT_EQ(Id("BodyID"), 0);
    for (StuffHelper* rig : {heroRig, RagdollRig()})
        EXPECT_EQ(Shown(rig, SkinSlot::Body), defaultTop->SkinMesh.get()) << "the hero's own top on the freed slot";
    EXPECT_NE(Stored(), "<missing>");
}

TEST_F(EquipmentTest, PlacingBOverASwitchesAOffThenBOn) {
    std::vector<std::string> journal;
    auto* a = Ability<JournalAbility>(20, "A", true);
    auto* b = Ability<JournalAbility>(21, "B", true);
    // Both write to one journal, so the order between the two abilities can be checked and not
    // just what each of them did.
    a->journal = b->journal = &journal;
    Start();
    PlayerAbilityManager::AddAbility(a, 2);
    PlayerAbilityManager::AddAbility(b, 2);
    // A must be off before B goes on; the other way round, the ability that leaves could undo
    // something the new one has just switched on.
    EXPECT_EQ(journal, (std::vector<std::string>{"A on", "A off", "B on"}));
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout.ActiveSuperpowers, (std::vector<int>{0, 0, 21}));

    journal.clear();
    const std::string before = Stored();
    // A lost its slot to B, so there is nothing to remove: no second "A off" and no change to the
    // stored text.
    PlayerAbilityManager::RemoveAbility(a);  // not placed
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Stored(), before);
}

TEST_F(EquipmentTest, ASkinTwoAbilitiesShareStaysOnWhileOneOfThemIsPlaced) {
    auto* cape = Clothes(30, "Cape", {SkinSlot::ExternalBody});
    auto* a = Ability<JournalAbility>(20, "A", true);
    // B is passive, so its slot 0 below lies in the other array and does not push A out of active
    // slot 0.
    auto* b = Ability<JournalAbility>(21, "B", false);
    a->RelatedSkins = {cape};
    b->RelatedSkins = {cape};
    Start();
    stuff->EquipAbility(a, 0);
    stuff->EquipAbility(b, 0);
    EXPECT_EQ(Id("ExternalBodyID"), 30);
    // Removing an ability takes its related skins along unless another placed ability lists them
    // too. The cape therefore stays here and goes with B, the last one that needs it.
    stuff->UnequipAbility(a, true);
    EXPECT_EQ(Id("ExternalBodyID"), 30) << "B still needs it";
    stuff->UnequipAbility(b, true);
    EXPECT_EQ(Id("ExternalBodyID"), 0);
}

TEST_F(EquipmentTest, AnItemOfAnUnknownKindIsReportedAndTheLoadoutStillSaved) {
    Start();
    LogCapture log;
    // Nothing has been stored at this point, so a record that exists afterwards can only come from
    // this call, which saves in spite of the error.
    stuff->EquipItem(money, false);
    EXPECT_TRUE(log.Contains("Unknown item type", Engine::LogLevel::Error));
    EXPECT_NE(Stored(), "<missing>");
    // The crate's Type says Ability but its class is a plain GameItem, so it gets as far as the
    // ability branch and is turned away there.
    stuff->EquipItem(notAnAbility, false);
    EXPECT_TRUE(log.Contains("Trying to proceed unknown item as ability.", Engine::LogLevel::Warning));
}

}  // namespace
