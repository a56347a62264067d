// The weapon kit and what "GamePlay" holds for weapons: every template ready to shoot or strike, the fists on
// a figure, the managers, items and containers, the weapon panel opened by its key and closed by a slot
// button, and a hero on the figure who shoots one dummy dead with the pistol and punches another dead, and
// the drawn frame with the crosshair red on a dummy and the muzzle flash lit.
#include "content/ContentRegistry.h"
#include "content/ProjectSettings.h"
#include "content/animation/HumanoidClips.h"
#include "content/figures/HumanoidFigure.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/weapons/WeaponKit.h"
#include "tests/content/DrawnFrames.h"

#include "game/camera/CameraManager.h"
#include "game/camera/Controls.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/weapons/AmmoManager.h"
#include "game/combat/weapons/HomingProjectile.h"
#include "game/combat/weapons/LaserTracer.h"
#include "game/combat/weapons/MeleeDamageTrigger.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangeWeaponProjectile.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/combat/weapons/TargetManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/economy/GameItemWeapon.h"
#include "game/economy/PlayerStoreProfile.h"
#include "game/economy/ShopManager.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/CrossPlatformInputManager.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/input/InputSimulation.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

using Game::Shop::ShopManager;

using Content::Weapons::WeaponKit;
using Engine::GameObject;
using Engine::Vector3;
using Game::Character::Controls;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::StatsMas;
using Game::Character::Stats::StatsList;
using Game::Weapons::MeleeWeapon;
using Game::Weapons::RangedWeapon;
using Game::Weapons::WeaponController;
using MeleeAttackState = Game::Character::CharacterController::Enums::MeleeAttackState;

namespace {

// Stands in for the hero's animation controller: it turns this step's attack decision into the combat
// layer's parameters (the shooting state while he shoots, the chosen melee move and its trigger).
class CombatFeed : public Engine::Behaviour {
    ENGINE_COMPONENT(CombatFeed)
public:
    // Set from outside because the animator sits on the model, a child object, while this
    // component sits beside the Player on the hero's root.
    Engine::Ref<Engine::Animator> animator;
    // Runs every fixed step and does nothing while the hero or the animator is missing. "Shooting"
    // is written each time, so it falls back to false as soon as the fire button is released or
    // the gun is put away.
    void FixedUpdate() override {
        auto* hero = GetComponent<Player>();
        Engine::Animator* combat = animator.Get();
        if (!hero || !combat) return;
        const auto& state = hero->attackState;
        const bool gun = state.RangedWeaponType != Game::Weapons::RangedWeaponType::None;
        combat->SetBool("Shooting", gun && Controls::GetButton(Controls::Fire));
        // Blows need bare hands or a melee weapon and a step in which the hero may attack. The
        // move's number is set before the trigger, so the animator already holds the right move
        // when the trigger is acted on.
        if (!gun && state.CanAttack) {
            combat->SetInteger("Melee", static_cast<int>(state.MeleeAttackState));
            combat->SetTrigger("MeleeAttack");
        }
    }
};

}  // namespace

TEST(WeaponKitTest, EveryTemplateIsReadyToShootOrStrike) {
    // The capture begins before the templates are registered, so an error logged while they are
    // being built also fails the last check.
    Engine::Testing::LogCapture log;
    Content::RegisterAll();
    // The kit's own table drives the test: a row added there is checked without any change here,
    // and the template's name in each message tells which one failed.
    for (const Content::Weapons::WeaponRow& row : WeaponKit::Weapons()) {
        GameObject* t = Engine::Templates::Get(row.templateName);
        auto* weapon = t->GetComponent<Game::Weapons::Weapon>();
        ASSERT_NE(weapon, nullptr) << row.templateName;
        EXPECT_EQ(weapon->WeaponNameInList, row.name) << row.templateName;
        EXPECT_EQ(weapon->AmmoType, row.ammo) << row.templateName;
        EXPECT_NE(weapon->image, nullptr) << row.templateName << " has a HUD icon";
        EXPECT_NE(weapon->SoundHit, nullptr) << row.templateName;
        // A weapon is either ranged or melee. One that is neither fails the cast in the other
        // branch, so no new kind can pass unchecked.
        if (auto* gun = dynamic_cast<RangedWeapon*>(weapon)) {
            ASSERT_NE(gun->Muzzle.Get(), nullptr) << row.templateName;
            EXPECT_EQ(gun->Muzzle->name(), "Muzzle");
            EXPECT_GT(gun->Muzzle->localPosition().z, 0.1f) << row.templateName << ": the barrel points along +Z";
            // Launchers and other guns exclude each other on the tracer: a launcher shows its shot
            // as a flying projectile and must have none, while every other gun must have one.
            if (auto* launcher = dynamic_cast<Game::Weapons::RangeWeaponProjectile*>(gun)) {
                // Its projectile flies from the muzzle: a template that can fly and blow up.
                GameObject* shot = launcher->Projectile.Get();
                ASSERT_NE(shot, nullptr) << row.templateName;
                auto* projectile = shot->GetComponent<Game::Weapons::Projectile>();
                ASSERT_NE(projectile, nullptr) << row.templateName;
                EXPECT_NE(shot->GetComponent<Engine::RigidBody>(), nullptr) << row.templateName;
                // ASSERT and not EXPECT, since the next line looks inside the prefab and would
                // crash on a missing one.
                ASSERT_NE(projectile->ExplosionPrefab.Get(), nullptr) << row.templateName;
                EXPECT_NE(projectile->ExplosionPrefab->GetComponent<Game::Effects::Explosion>(), nullptr);
                EXPECT_NE(projectile->Trail.Get(), nullptr) << row.templateName;
                // Only homing projectiles get these checks. The first point lies more than 1 m up,
                // and the collider stays off on the way there.
                if (auto* missile = dynamic_cast<Game::Weapons::HomingProjectile*>(projectile)) {
                    EXPECT_FALSE(missile->sphereCollider->enabled()) << "off until its waypoint";
                    EXPECT_GT(missile->FirstPoint.y, 1.0f) << "it climbs first";
                }
                EXPECT_EQ(gun->Tracer.Get(), nullptr) << row.templateName;
            } else {
                EXPECT_NE(gun->Tracer.Get(), nullptr) << row.templateName;
            }
            EXPECT_NE(gun->SoundAttack, nullptr) << row.templateName;
            EXPECT_NE(gun->RechargeSound, nullptr) << row.templateName;
        } else {
            auto* melee = dynamic_cast<MeleeWeapon*>(weapon);
            ASSERT_NE(melee, nullptr) << row.templateName;
            ASSERT_FALSE(melee->MeleeAnimations.empty()) << row.templateName;
            // Every move brings its own damage trigger. The collider has to be a trigger so that
            // it reports what it overlaps; a solid one would push the victim and the hero apart.
            for (const MeleeWeapon::MeleeAnim& move : melee->MeleeAnimations) {
                ASSERT_NE(move.DamageTrigger.Get(), nullptr) << row.templateName;
                const Engine::Collider* collider = move.DamageTrigger->GetComponent<Engine::Collider>();
                ASSERT_NE(collider, nullptr) << row.templateName;
                EXPECT_TRUE(collider->isTrigger()) << row.templateName;
            }
        }
    }
    // The shotgun scatters eight pellets, the energy gun and the minigun are their own kinds.
    EXPECT_EQ(Engine::Templates::Get("Weapon_Shotgun")->GetComponent<RangedWeapon>()->ShotgunBulletsCount, 8);
    // Looked up by its own class, so an energy gun built as a plain ranged weapon fails here even
    // though it passes the loop above.
    auto* laser = Engine::Templates::Get("Weapon_EnergyGun")->GetComponent<Game::Weapons::LaserTracer>();
    ASSERT_NE(laser, nullptr) << "the laser gun draws its beam";
    EXPECT_NE(laser->LaserPrefab.Get(), nullptr);
    EXPECT_GT(Engine::Templates::Get("Weapon_GrenadeLauncher")->GetComponent<Game::Weapons::RangeWeaponProjectile>()->CurveRate,
              0.0f)
        << "it lobs";
    EXPECT_FALSE(log.Contains("", Engine::LogLevel::Error));
}

TEST(WeaponKitTest, TheFistsPunchAndKickThroughTriggersOnTheFiguresBones) {
    Content::RegisterAll();
    GameObject* figure = Engine::Instantiate(Engine::Templates::Get(Content::Figures::HumanoidFigure::kHeroTemplate));
    GameObject* fists = WeaponKit::AddFists(*figure);
    auto* weapon = fists->GetComponent<MeleeWeapon>();
    ASSERT_EQ(weapon->MeleeAnimations.size(), 3u);
    // The order is that of the fists' moves: index 0 is the left hand, 1 the right hand and 2 the
    // right foot. Reordering the moves in the kit means reordering this list.
    const char* bones[] = {"mixamorig:LeftHand", "mixamorig:RightHand", "mixamorig:RightFoot"};
    for (std::size_t i = 0; i < 3; ++i) {
        Engine::Transform* trigger = weapon->MeleeAnimations[i].DamageTrigger->transform();
        EXPECT_EQ(trigger->parent()->name(), bones[i]);
    }
    // An object without a skeleton is refused with an exception, so a renamed bone shows up at
    // once and not as fists that never hit.
    GameObject* bare = GameObject::Create("NoBones");
    EXPECT_THROW(WeaponKit::AddFists(*bare), Engine::Error);
}

// The fixture builds "WeaponsCity" from the game's own scene steps and keeps the spawn point and
// the two weapon managers at hand. Tests that need someone to act call MakeHero(), which assembles
// an armed hero by hand in place of the scene's own. They then hold buttons through the input
// manager, step the world, and read the results from the HUD text, the dummies and the managers.
// Dummies are put in front of him only after the view has settled, since their place is worked out
// from the camera.
class WeaponsScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        // The loadout and the bought items are static and outlive a test's world, so both are
        // emptied before the scene loads; otherwise a weapon left over from an earlier test could
        // fill a slot.
        Game::Shop::PlayerStoreProfile::CurrentLoadout = Game::Shop::Loadout{};
        ShopManager::BoughtItems.clear();
        Engine::SceneManager::RegisterSceneInSteps("WeaponsCity", [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
        Engine::SceneManager::LoadSceneImmediate("WeaponsCity");
        Step();
        // The scene is stepped once before these are read, so the managers have had their start by
        // then.
        start = GameObject::Find("City/SpawnPoints/PlayerStart")->transform()->position();
        targeting = Game::Weapons::TargetManager::Instance();
        effects = Game::Weapons::WeaponManager::Instance();
    }
    void TearDown() override {
        // Turned off for every test, though only one turns it on, so that the keyboard mapping
        // does not carry over into the next one. The navigation registrations are cleared last,
        // when the world that made them is gone.
        Engine::DesktopKeyMap::SetEnabled(false);
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }

    // A hero on the figure at the player's start, armed as the kit arms him, his animator playing the combat
    // layer, the HUD's weapon icon and counter linked, followed by the camera. The scene's own hero steps aside.
    Player* MakeHero() {
        // The scene's hero is switched off before the new one is made. Both are called "Hero", and
        // two active ones would compete for the same input and managers.
        if (GameObject* own = GameObject::Find("Hero")) own->SetActive(false);
        GameObject* go = CreateObject("Hero");
        go->transform()->SetPosition(start);
        // The object stays inactive while its parts are added and linked, so no component wakes up
        // with half its references; SetActive(true) further down starts them all together.
        go->SetActive(false);
        GameObject* model = Engine::Instantiate(Engine::Templates::Get(Content::Figures::HumanoidFigure::kHeroTemplate),
                                                go->transform());
        model->transform()->SetLocalPosition(Vector3::zero);
        go->SetLayer(Content::ProjectSettings::Layer("Character"));
        go->AddComponent<Engine::CapsuleCollider>()->SetCenter({0, 0.9f, 0});
        auto* hero = go->AddComponent<Player>();
        hero->Faction = Game::Character::CharacterController::Faction::Player;
        hero->rootModel = model;
        // Each of these stats gets a row filled with 1 for every upgrade level. As a multiplier
        // that changes nothing: a blow of 10 still does 10, which the damage figures in the tests
        // count on.
        for (StatsList stat : {StatsList::MeleeWeaponDamage, StatsList::MeleeWeaponAttackSpeed, StatsList::ScatterBullets}) {
            StatsMas row;
            row.stat = stat;
            row.values.fill(1.0f);
            hero->stats.upgradeValues.push_back(row);
        }
        go->AddComponent<Game::Shop::PlayerStoreProfile>();
        // The item that stands for an empty slot comes from the scene's shop, so the scene has to
        // be loaded before a hero is armed.
        auto* slotItem = GameObject::Find("Managers/Shop/ItemsManager/Items/UniversalSlotItem")->GetComponent<Game::Items::GameItem>();
        WeaponController* weapons = WeaponKit::Arm(*go, *model, slotItem);
        Engine::Transform* stats = Content::HudCanvas::Find()->Anchor(Content::HudAnchor::Stats)->transform();
        // The text and the icon are looked up in the real HUD, so what the tests read is what the
        // player would see.
        weapons->AmmoText = stats->Find("AmmoText")->GetComponent<Engine::UI::Text>();
        weapons->WeaponImage = stats->Find("WeaponIcon")->GetComponent<Engine::UI::Image>();
        auto* animator = model->GetComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(Content::Animation::HumanoidClips::LoadController(WeaponKit::kCombatController));
        go->AddComponent<CombatFeed>()->animator = animator;
        go->SetActive(true);
        // Called only once the object is active and fully linked; the weapon controller gets its
        // own initialization further down, when the manager already points at this hero.
        hero->Initialization(true);
        auto* players = Engine::Object::FindObjectOfType<Game::Character::CharacterController::PlayerManager>();
        // The scene's manager is used when there is one, and one is created otherwise.
        if (!players) players = CreateWith<Game::Character::CharacterController::PlayerManager>("Players");
        // The current and the default entries are set alike, so a switch back to the defaults
        // still ends up at this hero and his weapons.
        players->Player = players->DefaulPlayer = hero;
        players->WeaponController = players->defaultWeaponController = weapons;
        weapons->Initialization();
        // The hero's stat update (his set-up runs it): the melee damage multiplier.
        weapons->UpdatePlayerStats();
        Game::Character::CameraManager::Instance()->SetCameraTarget(go->transform());
        return hero;
    }

    // Stands a dummy on the crosshair's ray, that many metres out.
    HitEntity* DummyOnTheCrosshair(const char* name, float distance) {
        HitEntity* dummy = GameObject::Find(std::string("TargetDummies/") + name)->GetComponent<HitEntity>();
        // The ray is taken from the camera as it stands at this moment. If the camera moves
        // afterwards, the dummy is no longer under the crosshair, so the view has to be settled
        // before the call.
        const Engine::Ray ray = targeting->GetCameraScreenPointToRay();
        // The dummy's origin is put 1.45 m below the point on the ray, so the crosshair meets it
        // at that height. A ray at 1.6 m when it reaches the distance puts the origin at 0.15 m.
        dummy->transform()->SetPosition(ray.GetPoint(distance) - Vector3(0, 1.45f, 0));
        // Hands the new position to the physics at once; without it a ray cast before the next
        // simulation step could still find the dummy in its old place.
        Engine::Physics::SyncTransforms();
        return dummy;
    }

    // The button stays down over any number of steps until it is released, as with a finger kept
    // on it; a test that forgets the release goes on firing.
    static void HoldFire(bool held) {
        if (held) {
            Engine::CrossPlatformInputManager::SetButtonDown("Fire");
        } else {
            Engine::CrossPlatformInputManager::SetButtonUp("Fire");
        }
    }

    Vector3 start;
    Game::Weapons::TargetManager* targeting = nullptr;
    Game::Weapons::WeaponManager* effects = nullptr;
};

TEST_F(WeaponsScene, TheManagersItemsAndHudAreInPlace) {
    ASSERT_NE(targeting, nullptr);
    ASSERT_NE(effects, nullptr);
    EXPECT_NE(targeting->CrosshairImage.Get(), nullptr);
    EXPECT_NE(targeting->CrosshairStart.Get(), nullptr);
    EXPECT_TRUE(targeting->UseAutoAim) << "the stored switch, on by default";
    EXPECT_NE(effects->FlashLight.Get(), nullptr);
    // Compared with each other and not with a fixed effect: a manager that answered with the same
    // entry for every type would fail.
    EXPECT_NE(effects->GetShotSFX(Game::Weapons::ShotSFXType::Laser), effects->GetShotSFX(Game::Weapons::ShotSFXType::Gun));
    ASSERT_NE(effects->chooseWeaponPanel.Get(), nullptr);
    EXPECT_FALSE(effects->chooseWeaponPanel->activeSelf());
    auto* ammo = Game::Weapons::AmmoManager::Instance();
    ASSERT_NE(ammo, nullptr);
    // The kit's table is again the measure: each kind of ammunition needs a container, and that
    // container has to be tied to the item the shop sells.
    for (const Content::Weapons::AmmoRow& row : WeaponKit::Ammunition()) {
        Game::Weapons::JointAmmoContainer* container = ammo->GetContainer(row.type);
        ASSERT_NE(container, nullptr) << static_cast<int>(row.type);
        EXPECT_EQ(container->ItemID(), row.itemId);
    }
    EXPECT_EQ(GameObject::Find("TargetDummies")->transform()->childCount(), 3);
}

TEST_F(WeaponsScene, TheGKeyOpensTheWeaponPanelWithTheGamePausedAndASlotButtonClosesIt) {
    MakeHero();
    Engine::DesktopKeyMap::SetEnabled(true);
    // The key is held over one step and released before the next frame, a single tap, so the panel
    // is not asked to open again.
    Engine::InputSimulation::PressKey(Engine::KeyCode::G);
    Step();
    Engine::InputSimulation::ReleaseKey(Engine::KeyCode::G);
    Frame();
    ASSERT_TRUE(effects->chooseWeaponPanel->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    // "Slot0" is the button of the fists, the same slot 0 that the shooting test chooses when it
    // puts the pistol away.
    Engine::Transform* fistsButton = effects->chooseWeaponPanel->transform()->Find("Slot0");
    ASSERT_NE(fistsButton, nullptr);
    EXPECT_TRUE(fistsButton->GetComponent<Engine::UI::Button>()->interactable());
    fistsButton->GetComponent<Engine::UI::Button>()->Press();
    // Both checks follow the press without a step in between, so the button's own handler has to
    // close the panel and let time run again.
    EXPECT_FALSE(effects->chooseWeaponPanel->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

TEST_F(WeaponsScene, TheHeroShootsADummyDeadAsTheCounterCountsDownAndPunchesAnotherDead) {
    Player* hero = MakeHero();
    WeaponController* weapons = hero->weaponController.Get();
    auto* pistolItem = GameObject::Find("Managers/Shop/ItemsManager/Items/Weapon_PistolItem")->GetComponent<Game::Items::GameItemWeapon>();
    // The weapon decides which type of slot it needs, and the first empty slot of that type takes
    // it. The next line chooses slot 2 outright, so the pistol has to land there; the drawn test
    // passes the 2 directly.
    weapons->EquipWeapon(pistolItem, weapons->WeaponSet.GetEmptySlotOfTypeInt(Game::Weapons::WeaponController::GetTargetSlot(pistolItem->Weapon.Get())));
    weapons->ChooseSlot(2);
    RunFor(1.0);
    auto* ammoText = weapons->AmmoText.Get();
    // Rounds in the cartridge, then those in reserve. The count after the shooting is worked out
    // from these two numbers.
    EXPECT_EQ(ammoText->text(), "12 / 18");

    // Facing along the street (a bench stands ahead of the start) and aiming first: the camera settles into its
    // aiming set behind him before the dummy is put on the crosshair.
    hero->transform()->SetRotation(Engine::Quaternion::LookRotation(Vector3::right));
    Game::Character::CameraManager::Instance()->GetCurrentCameraMode()->Reset();
    Engine::CrossPlatformInputManager::SetButtonDown("Aim");
    RunFor(1.5);
    HitEntity* target = DummyOnTheCrosshair("Dummy0", 10.0f);
    HoldFire(true);
    int shots = 0;
    std::string last = ammoText->text();
    // A shot is counted when the counter's text changes, whether it hits or not. A reload would
    // change the text as well, so the count holds only as long as he needs no more than one
    // cartridge of 12.
    for (int i = 0; i < 200 && !target->Dead; ++i) {
        Step();
        if (ammoText->text() != last) {
            ++shots;
            last = ammoText->text();
        }
    }
    HoldFire(false);
    Engine::CrossPlatformInputManager::SetButtonUp("Aim");
    EXPECT_TRUE(target->Dead) << "15 damage a shot, twice that off 100 health";
    // Each hit takes 15 * 2 = 30 off 100, so three leave 10 and the fourth kills. With one miss he
    // fires 5 and the counter has to read "7 / 18".
    EXPECT_GE(shots, 4) << "four hits kill; a scattered shot may miss";
    EXPECT_EQ(ammoText->text(), std::to_string(12 - shots) + " / 18") << "one round off the cartridge per shot";

    // The fists in hand, and a dummy right against the hero.
    weapons->ChooseSlot(0);
    HitEntity* other = GameObject::Find("TargetDummies/Dummy1")->GetComponent<HitEntity>();
    // Placed from the hero's present position and heading, which lets it stand within reach of his
    // hands without a step toward it.
    other->transform()->SetPosition(hero->transform()->position() + hero->transform()->forward() * 0.3f);
    // The dead dummy is removed so that it is not in the way of the blows or picked as a target.
    target->gameObject()->SetActive(false);
    Engine::Physics::SyncTransforms();
    HoldFire(true);
    // A dummy with 100 health, like the first one, needs ten blows; the 500 steps leave time for
    // those and for some that miss.
    for (int i = 0; i < 500 && !other->Dead; ++i) Step();
    HoldFire(false);
    EXPECT_TRUE(other->Dead) << "10 damage a blow";
}

TEST_F(WeaponsScene, DrawnWithTheCrosshairRedOnADummyAndTheFlashLit) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Player* hero = MakeHero();
    WeaponController* weapons = hero->weaponController.Get();
    auto* pistolItem = GameObject::Find("Managers/Shop/ItemsManager/Items/Weapon_PistolItem")->GetComponent<Game::Items::GameItemWeapon>();
    weapons->EquipWeapon(pistolItem, 2);
    weapons->ChooseSlot(2);
    // The view over his right shoulder, so the crosshair looks past him.
    GameObject* shoulder = GameObject::Create("Shoulder", hero->transform());
    shoulder->transform()->SetLocalPosition({-0.9f, 0, 0});
    Game::Character::CameraManager::Instance()->SetCameraTarget(shoulder->transform());
    RunFor(1.5);
    HitEntity* target = DummyOnTheCrosshair("Dummy0", 6.0f);
    // The auto-aim gets a second to find the dummy and colour the crosshair; the two checks below
    // read the result of that search.
    RunFor(1.0);
    ASSERT_EQ(targeting->AutoAimTarget.Get(), target->transform()) << targeting->AutoAimTarget->name();
    EXPECT_EQ(targeting->CrosshairImage->color(), Engine::Color(1, 0, 0, 1));

    // Fire until the shooting state cues the first shot: the flash is lit for a tenth of a second.
    HoldFire(true);
    // Stops in the very step the flash begins, leaving as much of its short life as possible for
    // the capture. The 50 steps are only a limit for a shot that never comes.
    for (int i = 0; i < 50 && !effects->isFlashing; ++i) Step();
    // Released before the picture is taken, because the crosshair is expected to be red again only
    // once he has stopped firing.
    HoldFire(false);
    ASSERT_TRUE(effects->isFlashing);
    auto* gun = dynamic_cast<RangedWeapon*>(weapons->CurrentWeapon());
    // An angle between directions and not an exact match: the gun follows the animated hand, so it
    // only has to point broadly the way he faces.
    EXPECT_LT(Vector3::Angle(gun->Muzzle->forward(), hero->transform()->forward()), 45.0f)
        << "the shooting pose holds the gun out ahead";
    std::string path;
    const auto image = DrawnFrames::Capture("weapons_crosshair_flash.png", [this] { Step(); }, &path);
    ASSERT_TRUE(image.has_value());
    // Asked again after the capture, which steps the world itself: a flash that went out during
    // those steps would leave a picture without it.
    EXPECT_TRUE(effects->isFlashing) << path;
    EXPECT_EQ(targeting->CrosshairImage->color(), Engine::Color(1, 0, 0, 1)) << "red again once he stops firing";
    EXPECT_GT(effects->FlashLight->intensity(), 0.0f);
}
