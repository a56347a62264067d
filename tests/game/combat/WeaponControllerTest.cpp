// The weapon holder: slots and the loadout (equip, unequip, lock, temporary weapons), the fists as the fallback,
// the recorded request performed on the cue, the damage hand-off with the hero's melee multiplier, the HUD
// ammunition text and icon, and the weapon list.
#include "tests/game/combat/WeaponWorld.h"

#include "game/combat/powers/SP_RewardCnt.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/ThrowController.h"
#include "game/combat/weapons/UIWeaponHelper.h"
#include "game/economy/Loadout.h"
#include "game/economy/WeaponDialogPanel.h"
#include "game/interface/UniversalYesNoPanel.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/BaseProfile.h"
#include "game/foundation/PlayerInfoManager.h"

#include "engine/ui/Button.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <memory>

using Game::Character::CharacterController::SP_RewardCnt;
using Game::Shop::WeaponDialogPanel;

using Game::Character::CharacterController::HitEntity;
using Game::Character::Stats::StatsList;
using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::BaseProfile;

using namespace WeaponTest;
using Engine::Testing::LogCapture;
using Game::Shop::Loadout;
using Game::Shop::PlayerStoreProfile;
using Game::Weapons::AttackMethod;
using Game::Weapons::MeleeWeapon;
using Game::Weapons::Weapon;
using Game::Weapons::WeaponArchetype;

namespace {

// A weapon that records what it was asked to do.
class ProbeWeapon : public Weapon {
    ENGINE_COMPONENT(ProbeWeapon)
public:
    // Each Attack overload appends its own word, so a test sees which overload ran, how often and
    // in what order.
    std::vector<std::string> calls;
    HitEntity* lastVictim = nullptr;
    // Written by the direction overload alone; the other two leave the last value in place.
    Engine::Vector3 lastDirection;
    void Attack(HitEntity*) override { calls.push_back("ahead"); }
    void Attack(HitEntity*, const Engine::Vector3& direction) override {
        calls.push_back("direction");
        lastDirection = direction;
    }
    void Attack(HitEntity*, HitEntity* victim) override {
        calls.push_back("victim");
        lastVictim = victim;
    }
};

// Reads what was saved, as opposed to Memory(), which is the loadout in use. The result is a copy
// made at each call, so indexing or changing it does not touch the saved one, and a test has to
// call again after each step.
Loadout StoredLoadout() { return BaseProfile::ResolveValue<Loadout>("Loadout", Loadout{}); }

}  // namespace

class WeaponControllerTest : public WeaponWorld {
protected:
    // The base set-up comes first. The added template is a gun of type Rifle, which GetTargetSlot
    // maps to the Main slot.
    void SetUp() override {
        WeaponWorld::SetUp();
        Engine::Templates::Register("Rifle", [](Engine::GameObject& root) {
            Gun(root, [](RangedWeapon& gun) { gun.Type = WeaponTypes::Rifle; });
        });
    }
    // A reference to shared static state, not a copy: a temporary weapon appears here but not in
    // StoredLoadout().
    Loadout& Memory() { return PlayerStoreProfile::CurrentLoadout; }
};

TEST_F(WeaponControllerTest, SetUpPutsTheFistsInHandAndNamesWhatIsMissing) {
    EXPECT_EQ(weapons->CurrentWeapon(), fists);
    EXPECT_EQ(weapons->Owner.Get(), hero);
    EXPECT_EQ(weapons->attackTargetParameters.AttackMethod, AttackMethod::None);

    // The capture has to exist before the calls whose messages it checks.
    LogCapture log;
    Engine::GameObject* bare = CreateObject("NoEntity");
    // A holder on an object without an entity has no owner to find: it reports the error and the
    // call returns.
    bare->AddComponent<WeaponController>()->Initialization();
    EXPECT_TRUE(log.Contains("Can't find owner!", Engine::LogLevel::Error));

    weapons->AmmoText = nullptr;
    // Initialization runs a second time on a holder already set up, now with its text removed, so
    // it must bear being repeated.
    weapons->Initialization();
    EXPECT_TRUE(log.Contains("AmmoText is not set", Engine::LogLevel::Error));
}

TEST_F(WeaponControllerTest, TargetSlotOfEachWeaponType) {
    struct Case {
        WeaponTypes type;
        WeaponSlotTypes slot;
    };
    // The last row casts a number that no other row uses: an unknown type goes to Universal,
    // whereas None stays None. A new weapon type that should have a slot of its own needs a row
    // here.
    const Case cases[] = {{WeaponTypes::None, WeaponSlotTypes::None},       {WeaponTypes::Melee, WeaponSlotTypes::Melee},
                          {WeaponTypes::Pistol, WeaponSlotTypes::Additional}, {WeaponTypes::Rifle, WeaponSlotTypes::Main},
                          {WeaponTypes::Heavy, WeaponSlotTypes::Heavy},      {WeaponTypes::Shotgun, WeaponSlotTypes::Main},
                          {WeaponTypes::SMG, WeaponSlotTypes::Additional},
                          {static_cast<WeaponTypes>(42), WeaponSlotTypes::Universal}};
    auto* probe = CreateWith<ProbeWeapon>("Probe");
    // One probe serves every row, since the answer depends on Type and the function is static,
    // needing no holder.
    for (const Case& c : cases) {
        probe->Type = c.type;
        EXPECT_EQ(WeaponController::GetTargetSlot(probe), c.slot) << static_cast<int>(c.type);
    }
}

TEST_F(WeaponControllerTest, EmptySlotSearchTakesUniversalAndAvailableSlotsInIndexOrder) {
    auto& set = weapons->WeaponSet;
    // The answers are indices into Slots: the first free Main slot is 3 and the first free
    // Additional slot is 2.
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 3);
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Additional), 2);

    // The universal slot (5) must be bought first.
    auto* unlock = MakeItem<Game::Items::GameItem>("SlotItem", 9005);
    set.Slots[5].BuyToUnlock = unlock;
    // Fills slot 3. The search then finds no other Main slot and has just the universal one to
    // fall back on.
    weapons->EquipWeapon(WeaponItem("Rifle", 1003), 3, false);
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), -1) << "the universal slot is not bought";
    // The purchase is recorded under the item's ID. Nothing is changed on the slot itself, yet the
    // next search accepts slot 5, so the lock is looked up at each search.
    shop->SetBIValue(unlock->ID, 1, false);
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 5);
    EXPECT_EQ(set.FirstSlotOfType(WeaponSlotTypes::Heavy), 4);
    // Unlike the search by index, this one does not fall back on the universal slot: null here
    // although slot 5 is open.
    EXPECT_EQ(set.GetEmptySlotOfType(WeaponSlotTypes::Main), nullptr) << "exactly that type, and empty";
    EXPECT_EQ(set.WeaponInSlot(-1), nullptr);
    EXPECT_EQ(set.WeaponInSlot(6), nullptr);
    // An index outside the set counts as empty, just as its weapon is null. An empty answer
    // therefore does not prove that the slot exists, and a caller must check the index itself.
    EXPECT_TRUE(set.SlotIsEmpty(99));
}

TEST_F(WeaponControllerTest, EquippingTheSlotInHandFallsBackToTheFists) {
    RangedWeapon* pistol = Hold("Pistol", 2);
    ASSERT_NE(pistol, nullptr);
    EXPECT_EQ(weapons->currentSlotIndex, 2);
    EXPECT_TRUE(pistol->gameObject()->activeSelf());
    // The weapon hangs under its slot's placeholder.
    EXPECT_EQ(pistol->transform()->parent(), weapons->WeaponSet.Slots[2].Placeholder->transform());

    // The return value is the ID of the item replaced, here 1002 from Hold; a refusal gives -1
    // instead.
    const int previous = weapons->EquipWeapon(WeaponItem("Pistol", 7002), 2, false);
    EXPECT_EQ(previous, 1002);
    EXPECT_EQ(weapons->CurrentWeapon(), fists) << "the new weapon waits in the slot";
    // The instance is fetched anew from the slot, because the earlier pointer belongs to the
    // weapon just replaced and must not be used any more.
    Weapon* fresh = weapons->WeaponSet.Slots[2].WeaponInstance.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->gameObject()->activeSelf());
    // The saved key is "WeaponSlot" followed by the slot index, and the value is the item's ID; 0
    // stands for an empty slot, as the last check shows.
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 7002);

    // Slot 2 is taken in hand again so that the unequip hits the weapon in use and has to fall
    // back to the fists.
    weapons->ChooseSlot(2);
    weapons->UnEquipWeapon(2);
    EXPECT_EQ(weapons->CurrentWeapon(), fists);
    EXPECT_TRUE(weapons->WeaponSlotIsEmpty(2));
    EXPECT_EQ(weapons->WeaponSet.Slots[2].WeaponInstance.Get(), nullptr);
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 0);
}

TEST_F(WeaponControllerTest, ALockedSetRefusesChangesAndKeepsTheWeaponInHand) {
    RangedWeapon* pistol = Hold("Pistol", 2);
    // Taken with the pistol in hand. Each way to change the set or the hand is then tried in turn,
    // and none may have an effect until the unlock.
    weapons->LockWeponSet();
    EXPECT_EQ(weapons->EquipWeapon(WeaponItem("Rifle", 1003), 3, false), -1);
    EXPECT_TRUE(weapons->WeaponSlotIsEmpty(3));
    weapons->UnEquipWeapon(2);
    EXPECT_FALSE(weapons->WeaponSlotIsEmpty(2));
    // Choosing a slot and asking for the fists are separate ways to change hands, so both are
    // tried before the single check.
    weapons->ChooseSlot(0);
    weapons->ActivateFists();
    EXPECT_EQ(weapons->CurrentWeapon(), pistol);
    weapons->UnlockWeponSet();
    weapons->ActivateFists();
    EXPECT_EQ(weapons->CurrentWeapon(), fists);
    // Tried after the unlock, so that the refusal comes from the index alone. Both causes give -1,
    // and a caller cannot tell them apart by the result.
    EXPECT_EQ(weapons->EquipWeapon(WeaponItem("Rifle", 1003), 6, false), -1) << "no slot 6";
}

TEST_F(WeaponControllerTest, ATemporaryWeaponNeverRunsOutAndIsNeverSaved) {
    weapons->EquipWeapon(WeaponItem("Pistol", 1002), 2, false);
    ASSERT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 1002);

    // A quest hands over its weapon for a while.
    EXPECT_EQ(weapons->EquipWeapon(WeaponItem("Rifle", 5555), 2, true), 1002);
    // The last argument, true, marks the weapon as temporary: the loadout in use holds 5555 while
    // the saved one keeps 1002.
    EXPECT_EQ(Memory().Weapons["WeaponSlot2"], 5555);
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 1002) << "nothing saved by the temporary equip";
    weapons->ChooseSlot(2);
    auto* rifle = dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon());
    ASSERT_NE(rifle, nullptr);
    // The quest's rifle does not draw on a finite supply, which is why its cartridge can be full
    // although the hero has no reserve for it.
    EXPECT_FALSE(rifle->IsFiniteAmmo);
    EXPECT_EQ(rifle->AmmoInCartridgeCount(), rifle->AmmoCartridgeCapacity) << "full without any reserve";

    // Another equip saves the loadout: the quest's weapon stays out of the saved game.
    weapons->EquipWeapon(WeaponItem("Rifle", 1003), 3, false);
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot3"], 1003);
    // Slot 3's equip saves the loadout, and for slot 2 it must write the kept 1002 and not the
    // 5555 in use. Without that substitution a quest weapon would become permanent at the next
    // save.
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 1002);

    // The quest ends: its slot is emptied and the kept item equipped again, for real.
    weapons->UnEquipWeapon(2);
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 1002) << "still the player's own weapon";
    // This equip makes slot 2 an ordinary slot again. It has to come before the last unequip,
    // which would otherwise not show that a lasting weapon's removal is saved as 0.
    weapons->EquipWeapon(WeaponItem("Pistol", 1002), 2, false);
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 1002);
    weapons->UnEquipWeapon(2);
    EXPECT_EQ(StoredLoadout().Weapons["WeaponSlot2"], 0) << "a real weapon's slot empties for real";
}

TEST_F(WeaponControllerTest, TheCueRepeatsTheLastRecordedRequest) {
    auto* probe = CreateObject("ProbeObject", hero->gameObject())->AddComponent<ProbeWeapon>();
    // The probe is put straight into the slot, past EquipWeapon, so no item or template is needed
    // for it.
    weapons->WeaponSet.Slots[3].WeaponInstance = probe;
    weapons->ChooseSlot(3);
    ASSERT_EQ(weapons->CurrentWeapon(), probe);

    LogCapture log;
    // No request has been recorded yet, so the method is still None: the cue logs an error and the
    // weapon is not called.
    weapons->AttackWithWeapon();
    EXPECT_TRUE(log.Contains("Unsupported attack method!", Engine::LogLevel::Error));
    EXPECT_TRUE(probe->calls.empty());

    // Attack only records a request, and AttackWithWeapon carries it out. The cue does not use the
    // request up, so three cues after one Attack give three blows.
    weapons->Attack();
    for (int i = 0; i < 3; ++i) weapons->AttackWithWeapon();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"ahead", "ahead", "ahead"}));

    HitEntity* npc = Dummy(Engine::Vector3(0, 0, 5));
    probe->calls.clear();
    // Two requests with no cue between them: the second replaces the first, which is never
    // performed.
    weapons->Attack(npc);
    weapons->Attack(Engine::Vector3(1, 0, 0));
    weapons->AttackWithWeapon();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"direction"})) << "the last request wins";
    EXPECT_EQ(probe->lastDirection, Engine::Vector3(1, 0, 0));
    // Recording a victim changes the method and the victim but leaves Direction as it was. Code
    // that reads these parameters must go by AttackMethod, not by which fields are filled.
    weapons->Attack(npc);
    weapons->AttackWithWeapon();
    EXPECT_EQ(probe->lastVictim, npc);
    EXPECT_EQ(weapons->attackTargetParameters.Direction, Engine::Vector3(1, 0, 0)) << "other fields keep their values";

    // Choosing the emptied slot leaves nothing in hand. The method therefore stays AttackEntity
    // from the request before, although a direction is now asked for.
    weapons->WeaponSet.Slots[3].WeaponInstance = nullptr;
    weapons->ChooseSlot(3);
    weapons->Attack(Engine::Vector3(0, 0, 1));
    EXPECT_EQ(weapons->attackTargetParameters.AttackMethod, AttackMethod::AttackEntity)
        << "nothing is recorded without a weapon in hand";
}

TEST_F(WeaponControllerTest, MeleeDamageTakesTheHerosMultiplierOthersTakeOne) {
    // A thousand points of health let the victim survive all three blows, so the losses can be
    // summed.
    HitEntity* npc = Dummy(Engine::Vector3(0, 0, 2), Faction::Gang, 1000.0f);
    fists->Damage = 10.0f;
    weapons->meleeWeaponDamageMultipler = 0.0f;
    // The event is raised directly, without swing, range or animation, which tests the holder's
    // damage handler alone. With the multiplier at 0 the damage is 10 * 0 = 0.
    fists->InflictDamageEvent.Invoke(fists, hero, npc, Engine::Vector3(), Engine::Vector3(0, 0, 1), 0.0f);
    EXPECT_EQ(npc->Health.Current, 1000.0f) << "before the stats are applied a hero's blow does nothing";

    SetStat(StatsList::MeleeWeaponDamage, 1.5f);
    // The changed stat does not reach the multiplier until this call. The blow is then 10 * 1.5 =
    // 15, doubled to 30, which leaves 970.
    weapons->UpdatePlayerStats();
    fists->InflictDamageEvent.Invoke(fists, hero, npc, Engine::Vector3(), Engine::Vector3(0, 0, 1), 0.0f);
    EXPECT_FLOAT_EQ(npc->Health.Current, 1000.0f - 2.0f * 15.0f) << "OnHit takes twice the damage from health";

    // Defence cuts the damage by its value minus the weapon's defence reduction.
    npc->Defence.SetValue(Weapon::DamageType::MeleeHit, 0.5f);
    // The last argument is the defence reduction: 0.5 - 0.25 = 0.25 is cut, so 15 * 0.75 = 11.25,
    // doubled to 22.5, leaves 947.5.
    fists->InflictDamageEvent.Invoke(fists, hero, npc, Engine::Vector3(), Engine::Vector3(0, 0, 1), 0.25f);
    EXPECT_FLOAT_EQ(npc->Health.Current, 970.0f - 2.0f * 15.0f * 0.75f);

    // Equipping a melee weapon applies the hero's melee stats at once.
    SetStat(StatsList::MeleeWeaponDamage, 3.0f);
    // No UpdatePlayerStats call follows: the equip itself must bring the multiplier from 1.5 to 3.
    weapons->EquipWeapon(WeaponItem("Knife", 1001), 1, false);
    EXPECT_FLOAT_EQ(weapons->meleeWeaponDamageMultipler, 3.0f);

    // An NPC's holder: multiplier 1 whatever its field says.
    HitEntity* thug = Dummy(Engine::Vector3(3, 0, 0), Faction::Gang, 100.0f, "Thug");
    auto* thugWeapons = thug->gameObject()->AddComponent<WeaponController>();
    auto* knife = CreateObject("ThugKnife", thug->gameObject())->AddComponent<MeleeWeapon>();
    knife->Damage = 7.0f;
    // The same knife is listed twice, yet its event must reach the handler once: 7 * 1 * 2 = 14
    // leaves 86, while a double binding would take 28. The list is filled before Initialization so
    // that the holder starts with it.
    thugWeapons->Weapons = {knife, knife};
    thugWeapons->Initialization();
    thugWeapons->InitWeapon(0);
    HitEntity* victim = Dummy(Engine::Vector3(5, 0, 0), Faction::Civilian, 100.0f, "Victim");
    knife->InflictDamageEvent.Invoke(knife, thug, victim, Engine::Vector3(), Engine::Vector3(1, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(victim->Health.Current, 100.0f - 14.0f);
}

TEST_F(WeaponControllerTest, HudShowsTheGunsAmmunitionAndIcon) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    auto icon = Engine::Sprite::Create(texture);
    // The icon is captured by value, so the registered template shares ownership of the sprite and
    // the check can compare pointers.
    Engine::Templates::Register("IconPistol", [icon](Engine::GameObject& root) {
        Gun(root, [icon](RangedWeapon& gun) { gun.image = icon; });
    });
    // The container must exist before its count can be set, and the reserve must be there before
    // the gun is taken. Loading then moves 12 of the 30 rounds into the cartridge, leaving "12 /
    // 18".
    ammo->CreateContainer(mm9);
    ammo->GetContainer(AmmoTypes::mm9)->SetAmmoCount(30);
    Hold("IconPistol", 2);
    EXPECT_EQ(weaponIcon->sprite(), icon);
    EXPECT_TRUE(ammoText->enabled());
    EXPECT_EQ(ammoText->text(), "12 / 18");

    weapons->ActivateFists();
    EXPECT_FALSE(ammoText->enabled()) << "the fists have no ammunition to show";
    // The icon follows the weapon in hand, so the fists' own image replaces the pistol's, whatever
    // that image is.
    EXPECT_EQ(weaponIcon->sprite(), fists->image);
}

TEST_F(WeaponControllerTest, TheListSelectsByPositionAndKind) {
    auto* a = CreateObject("A", hero->gameObject())->AddComponent<ProbeWeapon>();
    auto* b = CreateObject("B", hero->gameObject())->AddComponent<ProbeWeapon>();
    b->Archetype = WeaponArchetype::Melee;
    weapons->AddWeaponInList(a);
    // With a single weapon listed the selection by kind refuses.
    EXPECT_FALSE(weapons->ActivateWeaponByType(WeaponArchetype::Ranged)) << "one listed weapon";
    // Adding the same weapon again is ignored; the size of 2 after three calls proves it.
    weapons->AddWeaponInList(a);
    weapons->AddWeaponInList(b);
    ASSERT_EQ(weapons->Weapons.size(), 2u);
    // The probe has the ranged archetype but is not a RangedWeapon, and that kind of selection
    // wants a real gun, so the answer is still false.
    EXPECT_FALSE(weapons->ActivateWeaponByType(WeaponArchetype::Ranged)) << "a ranged weapon that is no gun";
    EXPECT_TRUE(weapons->ActivateWeaponByType(WeaponArchetype::Melee));
    EXPECT_EQ(weapons->CurrentWeapon(), b);
    // With two entries either direction leads to the other weapon: from b to a, then from a back
    // to b. The checks prove that each call moves, not which way true points.
    weapons->SwitchWeapon(true);
    EXPECT_EQ(weapons->CurrentWeapon(), a);
    weapons->SwitchWeapon(false);
    EXPECT_EQ(weapons->CurrentWeapon(), b);
    EXPECT_FALSE(a->gameObject()->activeSelf()) << "put away";
    // The weapon removed is the one in hand. Afterwards a is selected by the name of its object,
    // with no index involved.
    weapons->RemoveWeaponFromList(b);
    EXPECT_EQ(weapons->Weapons.size(), 1u);
    weapons->GetWeapon("A");
    EXPECT_EQ(weapons->CurrentWeapon(), a);
}

TEST_F(WeaponControllerTest, KindSelectionSkipsGunsWithoutAmmunition) {
    auto* empty = CreateObject("EmptyGun", hero->gameObject())->AddComponent<RangedWeapon>();
    auto* loaded = CreateObject("LoadedGun", hero->gameObject())->AddComponent<RangedWeapon>();
    empty->AmmoOutOfCartridgeCount = 0;
    loaded->AmmoOutOfCartridgeCount = 3;
    // The empty gun stands first, so the search has to pass over a match without reserve
    // ammunition instead of settling for it.
    weapons->Weapons = {empty, loaded};
    EXPECT_TRUE(weapons->ActivateWeaponByType(WeaponArchetype::Ranged));
    EXPECT_EQ(weapons->CurrentWeapon(), loaded);
}

TEST_F(WeaponControllerTest, ChoosingTheFistsOffersTheAxeOtherSlotsTheShootButtons) {
    // A later start: the first grant of power charges (two for the axe too) was made long ago.
    AppPreferences::SetInt("P_SuperP_FirstTime", 1);
    Engine::GameObject* hud = CreateObject("PowerButtons");
    auto* powers = hud->AddComponent<SP_RewardCnt>();
    powers->m_shootButton = CreateObject("Shoot", hud);
    powers->m_shoot_punch = CreateObject("Punch", hud);
    powers->m_axeThrowButton = CreateObject("Axe", hud);
    // The test creates no ThrowController itself, so the assertion ends it here if there is none,
    // before the pointer is used.
    auto* axe = Game::Weapons::ThrowController::Instance();
    ASSERT_NE(axe, nullptr);

    // The axe button appears even with no axe charges; whether the axe is armed is a separate
    // question, answered by the stored count.
    weapons->ChooseSlot(0);
    EXPECT_FALSE(powers->m_shootButton->activeSelf());
    EXPECT_TRUE(powers->m_axeThrowButton->activeSelf());
    EXPECT_FALSE(axe->isAxe) << "\"AxePowers\" 0: the axe is not armed";
    AppPreferences::SetInt("AxePowers", 1);
    // The count is read when the slot is chosen, so the new value needs another choice. Slot 0 is
    // already the current one, and choosing it again must still refresh the axe.
    weapons->ChooseSlot(0);
    EXPECT_TRUE(axe->isAxe);

    // Another slot disarms the axe although "AxePowers" is still 1, and swaps the buttons back.
    Hold("Pistol", 2);
    EXPECT_FALSE(axe->isAxe);
    EXPECT_TRUE(powers->m_shootButton->activeSelf());
    EXPECT_TRUE(powers->m_shoot_punch->activeSelf());
    EXPECT_FALSE(powers->m_axeThrowButton->activeSelf());
}

// Adds slot buttons to the weapon fixture, so they act on the same holder and set as the tests
// above.
class UIWeaponHelperTest : public WeaponControllerTest {
protected:
    Game::Weapons::UIWeaponHelper* Button(int slot) {
        Engine::GameObject* go = CreateObject("SlotButton");
        // The object stays inactive while it is put together, so the helper becomes active with
        // its slot, icon and watermark in place. The Step after activation gives it its first
        // frame, and the drawing is checked after that.
        go->SetActive(false);
        go->AddComponent<Engine::RectTransform>();
        go->AddComponent<Engine::UI::Image>();
        go->AddComponent<Engine::UI::Button>();
        auto* helper = go->AddComponent<Game::Weapons::UIWeaponHelper>();
        // The handler is bound by its name as a string, so renaming OnClick would leave the button
        // without effect and no compiler error to show it.
        go->GetComponent<Engine::UI::Button>()->onClick().AddBinding(helper, "OnClick");
        helper->RelatedSlotIndex = slot;
        helper->WeaponIcon = CreateObject("Icon", go)->AddComponent<Engine::UI::Image>();
        helper->WaterMark = CreateObject("WaterMark", go);
        helper->EmptySlotIcon = empty;
        go->SetActive(true);
        Step();
        return helper;
    }
    // Each call makes a new sprite, so comparing pointers is enough to tell one icon from another.
    std::shared_ptr<Engine::Sprite> Icon() { return Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(2, 2)); }

    // Initialised when the fixture is constructed, before SetUp runs, so Icon() must not depend on
    // anything SetUp creates.
    std::shared_ptr<Engine::Sprite> empty = Icon();
};

TEST_F(UIWeaponHelperTest, SlotButtonsShowTheirSlotAndChooseIt) {
    Engine::GameObject* panel = CreateObject("WeaponPanel");
    effects->chooseWeaponPanel = panel;
    auto pistolIcon = Icon();
    Engine::Templates::Register("IconPistol", [pistolIcon](Engine::GameObject& root) {
        Gun(root, [pistolIcon](RangedWeapon& gun) { gun.image = pistolIcon; });
    });

    // An empty slot that needs no purchase: the empty icon, a button that cannot be pressed.
    auto* emptyButton = Button(3);
    EXPECT_EQ(emptyButton->WeaponIcon->sprite(), empty);
    EXPECT_FALSE(emptyButton->Button->interactable());
    EXPECT_TRUE(emptyButton->WaterMark->activeSelf());

    // Equipped before the button is made, so that its first drawing already finds the pistol. The
    // weapon only waits in the slot; the press is what takes it in hand.
    weapons->EquipWeapon(WeaponItem("IconPistol", 1002), 2, false);
    auto* pistolButton = Button(2);
    EXPECT_EQ(pistolButton->WeaponIcon->sprite(), pistolIcon);
    EXPECT_TRUE(pistolButton->Button->interactable());
    EXPECT_FALSE(pistolButton->WaterMark->activeSelf());
    pistolButton->Button->Press();
    EXPECT_EQ(weapons->currentSlotIndex, 2);
    EXPECT_EQ(weapons->CurrentWeapon(), weapons->WeaponSet.Slots[2].WeaponInstance.Get());
    EXPECT_FALSE(panel->activeSelf()) << "the panel closes";
}

TEST_F(UIWeaponHelperTest, ALockedSlotIsOfferedForSaleAndShownOpenOnceBought) {
    auto locked = Icon();
    // The shared sprite has to be set before Button(5), which draws the slot at once.
    shop->ShopIcons.LockedSlotSprite = locked;
    auto* unlock = MakeItem<Game::Items::GameItem>("UniversalSlot", 9005);
    unlock->ShopVariables.Name = "Universal slot";
    // A slot with an item to buy, not yet bought, counts as locked; the buttons in the test above
    // have none.
    weapons->WeaponSet.Slots[5].BuyToUnlock = unlock;
    auto* button = Button(5);
    EXPECT_TRUE(button->SlotIsLocked());
    EXPECT_EQ(button->WeaponIcon->sprite(), locked);
    EXPECT_TRUE(button->Button->interactable()) << "so that it can be bought";

    // The shared yes/no dialog asks first; the shop buys through the player's counters.
    CreateObject("PlayerInfo")->AddComponent<Game::Character::PlayerInfoManager>();
    auto* dialog = CreateObject("Dialog")->AddComponent<Game::UI::UniversalYesNoPanel>();
    dialog->Content = Engine::RectTransform::Create("Content");
    dialog->MessageText = CreateObject("Message")->AddComponent<Engine::UI::Text>();
    dialog->YesButton = CreateObject("Yes")->AddComponent<Engine::UI::Button>();
    dialog->NoButton = CreateObject("No")->AddComponent<Engine::UI::Button>();
    // On a locked slot the press opens the dialog and leaves the slot in hand unchanged.
    button->OnClick();
    ASSERT_TRUE(dialog->IsShown());
    // The text is compared letter by letter, its spelling included. The price is 0 because the
    // item is given none, so the purchase needs no money.
    EXPECT_EQ(dialog->MessageText->text(), "Do you realy want to buy Universal slot for 0 cash?");
    EXPECT_EQ(weapons->currentSlotIndex, 0) << "a locked slot is not chosen";
    // The purchase and the redrawing both happen within this call: no Step lies between it and the
    // checks.
    dialog->YesClick();
    EXPECT_FALSE(button->SlotIsLocked());
    EXPECT_EQ(button->WeaponIcon->sprite(), empty) << "redrawn after the purchase";
    // Once bought, the slot is an ordinary empty one, and like slot 3 in the test above it cannot
    // be pressed.
    EXPECT_FALSE(button->Button->interactable());
}
