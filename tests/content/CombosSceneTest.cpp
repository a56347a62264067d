// Kill combos and the burning patch in "GamePlay": a streak of fists kills shows the combo meter and starts the
// fists' damage burst with its flames, the pistol's and the overall controllers gather under the combo
// manager, the patch burns the hero standing in it, and the meter is drawn (combo_meter.png is kept in the
// test's working directory).
#include "content/ContentRegistry.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/combat/DamageAreas.h"

#include "tests/content/DrawnFrames.h"
#include "tests/support/TestWorld.h"

#include "game/combat/combos/ComboEffects.h"
#include "game/combat/combos/ComboManager.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/effects/EffectArea.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/hero/AnimationController.h"
#include "game/hero/Player.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

using Engine::GameObject;
using Engine::Vector3;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::Player;
using Game::Character::CharacterController::WeaponNameList;
using Game::Character::Extras::DamageOverTimeArea;
using Game::Weapons::ComboManager;
using Game::Weapons::DamageBurstCombo;
using Game::Weapons::SpecialWeaponComboController;

namespace {

// Plays kill streaks in a built city and reads what they do to the meter, the weapons and the
// hero's animation. SetUp only registers the scene, so a test must call Load before anything else
// that touches combos or hero, which Load fills. Kill strikes a fresh thug in the hero's name,
// which is how the manager learns of a kill and of the weapon behind it. The tests then let time
// run and watch the panel, the fists' burst and the animator layer go on and off again.
class CombosScene : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        Engine::SceneManager::RegisterSceneInSteps("CombosCity", [] { return Content::MakeGamePlaySteps({"traffic", "navigation"}); });
    }
    // NavMesh registrations are static and outlive a scene, so they are cleared here, once the
    // world that used them is down, and the next test starts without this city's.
    void TearDown() override {
        TestWorld::TearDown();
        Engine::NavMesh::ClearRegistrations();
    }
    void Load() {
        Engine::SceneManager::LoadSceneImmediate("CombosCity");
        Step();
        combos = ComboManager::Instance();
        ASSERT_NE(combos, nullptr);
        hero = GameObject::Find("Hero")->GetComponent<Player>();
        ASSERT_NE(hero, nullptr);
    }
    // A thug in front of the hero whom he knocks out with the weapon in his hand.
    void Kill() {
        GameObject* go = GameObject::Create("Thug");
        go->transform()->SetPosition(hero->transform()->position() + Vector3(0, 0, 1.5f));
        auto* thug = go->AddComponent<HitEntity>();
        thug->Faction = Game::Character::CharacterController::Faction::Gang;
        thug->Initialization(true);
        // A million points in one blow is far beyond a thug's health, so he dies inside this call.
        // No frame passes within Kill, and callers may look at the panel straight after it.
        thug->OnHit(HitEntity::DamageType::MeleeHit, hero, 1.0e6f, Vector3::zero, Vector3::zero, 0.0f);
        ASSERT_TRUE(thug->Dead);
    }

    ComboManager* combos = nullptr;
    Player* hero = nullptr;
};

}  // namespace

TEST_F(CombosScene, AKillStreakShowsTheMeterAndStartsTheFistsDamageBurst) {
    Load();
    EXPECT_FALSE(combos->ComboPanel->gameObject()->activeInHierarchy()) << "hidden until a kill";
    auto* placeholder = GameObject::Find("Managers/ComboManager/CombosPlaceholder");
    ASSERT_NE(placeholder, nullptr) << "the effects gathered under the manager";
    EXPECT_EQ(placeholder->GetComponentsInChildren<SpecialWeaponComboController>().size(), 2u);

    auto* fists = dynamic_cast<Game::Weapons::MeleeWeapon*>(hero->weaponController->CurrentWeapon());
    ASSERT_NE(fists, nullptr);
    ASSERT_EQ(fists->WeaponNameInList, WeaponNameList::Fists);
    auto* burst = fists->GetComponent<DamageBurstCombo>();
    ASSERT_NE(burst, nullptr);
    // Read before the first kill, as the burst changes this very field; both the raised and the
    // restored value are compared with it.
    const float damage = fists->Damage;

    Kill();
    EXPECT_TRUE(combos->ComboPanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(combos->ComboMeterText->text(), "X1 COMBO with Fists");
    EXPECT_FALSE(burst->IsActive());
    // One second lies within maxTimeBetweenKills, so the second kill carries the streak on to X2
    // instead of starting again at X1.
    RunFor(1.0);
    Kill();
    EXPECT_EQ(combos->ComboMeterText->text(), "X2 COMBO with Fists");
    EXPECT_TRUE(burst->IsActive()) << "the fists' burst starts at X2";
    EXPECT_FLOAT_EQ(fists->Damage, damage * 1.2f);
    auto flames = hero->GetComponentsInChildren<Engine::ParticleSystem>();
    // The hero may carry other particle systems, so the flames are told by name, and they must be
    // playing, not merely present.
    const bool burning = std::any_of(flames.begin(), flames.end(), [](Engine::ParticleSystem* p) {
        return p->gameObject()->name() == "ComboFlames" && p->isPlaying();
    });
    EXPECT_TRUE(burning) << "flames on his hands";

    // The burst ends within 5.1 s of the second kill and has to give back the damage it added. The
    // meter keeps a separate clock, which the next wait covers.
    RunFor(5.1);
    EXPECT_FALSE(burst->IsActive());
    EXPECT_FLOAT_EQ(fists->Damage, damage);
    // With the 5.1 s before it, this is longer than the whole window since the last kill, whatever
    // length the manager is set to.
    RunFor(combos->maxTimeBetweenKills);
    EXPECT_FALSE(combos->ComboPanel->gameObject()->activeInHierarchy()) << "the window ran out";
}

TEST_F(CombosScene, TheBurningPatchBurnsTheHeroStandingInIt) {
    Load();
    GameObject* patch = GameObject::Find("City/BurningPatch");
    ASSERT_NE(patch, nullptr);
    auto* area = patch->GetComponent<DamageOverTimeArea>();
    ASSERT_TRUE(area->IsActive()) << "a permanent patch burns while it is there";
    const float before = hero->Health.Current;
    // The control run: the patch is already burning, so unchanged health here shows that the loss
    // measured later comes from standing in it.
    RunFor(1.5);
    EXPECT_EQ(hero->Health.Current, before) << "the hero starts outside it";

    // A kinematic body is not moved by gravity or contacts, so he stays where the next line puts
    // him for the full two seconds.
    hero->GetComponent<Engine::RigidBody>()->SetIsKinematic(true);
    hero->transform()->SetPosition(patch->transform()->position());
    RunFor(2.0);
    EXPECT_LT(hero->Health.Current, before);
    EXPECT_EQ(hero->LastDamageType, HitEntity::DamageType::Instant);
}

TEST_F(CombosScene, TheMeterIsDrawnOnTheHud) {
    ASSERT_TRUE(DrawnFrames::OpenWindow(1280, 720));
    Load();
    RunFor(1.0);
    // Kills 0.3 s apart keep one streak alive, and the picture is taken 0.3 s after the third,
    // with the meter still up.
    for (int i = 0; i < 3; ++i) {
        Kill();
        RunFor(0.3);
    }
    const auto image = DrawnFrames::Capture("combo_meter.png", [this] { Step(); });
    ASSERT_TRUE(image.has_value());
    // The meter's gold text and bar in the upper right, below the minimap's place.
    long gold = 0;
    for (int y = 230; y < 350; ++y)
        for (int x = 900; x < 1280; ++x) {
            const Engine::Color32 p = image->At(x, y);
            // Gold means strong red, middling green and little blue: (255, 190, 40) counts, while
            // white fails on green and blue, and pure red fails on green. The region holds 380 x
            // 120 = 45600 pixels, so the 200 asked for are under half a percent of it.
            if (p.r > 200 && p.g > 150 && p.g < 230 && p.b < 90) ++gold;
        }
    EXPECT_GT(gold, 200) << "the meter in combo_meter.png";
}

TEST_F(CombosScene, TheHerosPowerUpComboLayerSwitchesItselfOffWhenItsComboEnds) {
    Load();
    auto* animator = hero->animController->MainAnimator();
    ASSERT_NE(animator, nullptr);
    ASSERT_GT(animator->layerCount(), 2);
    // The test raises the layer's weight itself; what is under test is that the layer takes it
    // back to 0 with no further call from here.
    animator->SetLayerWeight(2, 1.0f);
    animator->SetTrigger("comboTrigger");
    RunFor(0.3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(2).IsName("Combo"));
    EXPECT_EQ(animator->GetLayerWeight(2), 1.0f) << "on while the combo plays";
    double waited = 0.0;
    // Polls rather than assuming the clip's length; the 5 s limit ends the loop if the weight
    // never drops, and the check after it then fails.
    while (animator->GetLayerWeight(2) > 0.0f && waited < 5.0) {
        Step();
        waited += kStep;
    }
    EXPECT_EQ(animator->GetLayerWeight(2), 0.0f) << "back in the layer's idle state the combo is switched off";
}
