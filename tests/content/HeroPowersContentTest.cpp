// The hero's powers and axe as authored: the clips whose events call the power components in their order, the
// controller's triggers and bools, the components on the hero wired to their templates (the pulse's blast kept
// disabled), the axe with its effect children in order and its one collider on its body's own object, and the
// desktop keys of the power buttons.
#include "content/ContentRegistry.h"
#include "content/animation/HumanoidClips.h"
#include "content/templates/hero/HeroPowerKit.h"
#include "content/templates/hero/HeroTemplate.h"
#include "content/templates/interface/PowerButtons.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/powers/SP_AllEffects.h"
#include "game/combat/powers/SP_KKPower.h"
#include "game/combat/powers/SP_Vom.h"
#include "game/combat/powers/Sp_fireBAttack.h"
#include "game/combat/powers/Sp_fireBHandler.h"
#include "game/combat/weapons/Aws.h"
#include "game/combat/weapons/ThrowController.h"

#include "tests/content/GamePlayWorld.h"
#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Templates.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using Game::Weapons::Aws;
using Game::Character::CharacterController::SP_AllEffects;
using Game::Character::CharacterController::Sp_fireBAttack;

using Game::Character::CharacterController::PowerProjectileHandler;
using Game::Character::CharacterController::SP_KKPower;
using Game::Character::CharacterController::SP_SBHandler;
using Game::Character::CharacterController::SP_Vom;
using Game::Character::CharacterController::Sp_fireBHandler;

using Engine::GameObject;

namespace {

// Registers the content and then reads clips, controller and templates as they are authored. No
// scene is loaded here; the key check that needs the running game has a fixture of its own further
// down.
class HeroPowersContent : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
    }
};

// One expected row: a clip's name below "Animation/Hero/Powers/" and the functions its events
// call, first to last. An empty list means the clip must have no events at all.
struct ClipEvents {
    const char* clip;
    std::vector<std::string> events;
};

TEST_F(HeroPowersContent, ThePowerClipsCallTheirStepsInTheListedOrder) {
    const ClipEvents rows[] = {
        {"SuperPower1", {"ActivateDamage", "SuperPowerEnd1"}},
        {"SuperPower2", {"UltiStartEffect", "SpawnLeftHandFireBall", "SpawnRightHandFireBall", "SpawnBigBang", "UltiEndEffect"}},
        {"SuperPower3", {}},
        {"SuperPower4",
         {"KamKamUltiStartEffect", "KamKamMoveEnd", "KamKamSpawnBigBangStart", "KamKamSpawnBigBangEnd", "KamKamUltiEndEffect"}},
        {"FireBall", {"SpawnLeftHandFireBallAttack"}},
        {"ThrowAxe", {"WeaponThrow"}},
    };
    for (const ClipEvents& row : rows) {
        auto clip = Content::Animation::HumanoidClips::Get(std::string("Animation/Hero/Powers/") + row.clip);
        std::vector<std::string> names;
        // Just the function names are kept. The lists are then compared whole, so a missing, extra
        // or swapped event fails: in "SuperPower4", for instance, the start of the big bang has to
        // come before its end.
        for (const auto& e : clip->events()) names.push_back(e.functionName);
        EXPECT_EQ(names, row.events) << row.clip;
    }
    // The throw lets go after the power button's 0.5 s press is over, so the press does not recall it at once.
    EXPECT_GT(Content::Animation::HumanoidClips::Get("Animation/Hero/Powers/ThrowAxe")->events().front().time, 0.5f);
}

TEST_F(HeroPowersContent, TheHerosControllerHasThePowerTriggersAndTheAxeBools) {
    auto controller = Content::Animation::HumanoidClips::Hero();
    // Gives a parameter's type as a number, or -1 if the controller has none of that name, so a
    // missing parameter fails the comparison like one of the wrong type. Names must match exactly,
    // upper and lower case included.
    const auto type = [&](const char* name) {
        for (const auto& p : controller->parameters()) {
            if (p.name == name) return static_cast<int>(p.type);
        }
        return -1;
    };
    for (const char* trigger : {"superPower1", "superPower2", "superPower3", "superPower4", "FireBall", "ThrowAxe"}) {
        EXPECT_EQ(type(trigger), static_cast<int>(Engine::AnimatorControllerParameterType::Trigger)) << trigger;
    }
    // These two stay set until they are cleared, unlike the triggers above, which a transition
    // uses up; the wrong type would break the code that sets them.
    for (const char* flag : {"Pulling", "aiming"}) {
        EXPECT_EQ(type(flag), static_cast<int>(Engine::AnimatorControllerParameterType::Bool)) << flag;
    }
}

TEST_F(HeroPowersContent, TheHeroCarriesThePowersWiredToTheirTemplates) {
    GameObject* hero = Engine::Templates::Get(Content::Hero::HeroTemplate::kName);
    auto* all = hero->GetComponent<SP_AllEffects>();
    ASSERT_NE(all, nullptr);
    // The power objects are checked for the component that drives them, since a reference to an
    // object without it would still not be null.
    EXPECT_NE(all->SuperPower3Start->GetComponent<SP_SBHandler>(), nullptr);
    ASSERT_NE(all->PowerDamage.Get(), nullptr);
    EXPECT_FALSE(all->PowerDamage->enabled()) << "the pulse's blast waits for its event";
    EXPECT_NE(all->lineRenderer.Get(), nullptr);
    EXPECT_NE(all->LazerStartPoint.Get(), nullptr);
    auto* vom = hero->GetComponent<SP_Vom>();
    ASSERT_NE(vom, nullptr);
    EXPECT_NE(vom->FireBall->GetComponent<Sp_fireBHandler>(), nullptr);
    // The effect is authored switched off and hangs from the hand bone, so it stays hidden until
    // the power shows it and then moves with the hand.
    EXPECT_FALSE(vom->EffectHandLeft->activeSelf());
    EXPECT_EQ(vom->EffectHandLeft->transform()->parent()->name(), "mixamorig:LeftHand");
    auto* kk = hero->GetComponent<SP_KKPower>();
    ASSERT_NE(kk, nullptr);
    EXPECT_NE(kk->DamageExplosion->GetComponent<Game::Effects::Explosion>(), nullptr);
    EXPECT_NE(kk->KamaKamaMeam->GetComponent<Engine::LineRenderer>(), nullptr);
    auto* fire = hero->GetComponent<Sp_fireBAttack>();
    ASSERT_NE(fire, nullptr);
    // The three shots are looked up through their common handler type, so one loop checks them
    // all. Each needs the Character bit in its damage layers and an object with an Explosion to
    // deal the damage.
    for (GameObject* shot : {all->SuperPower3Start.Get(), vom->FireBall.Get(), vom->BigBang.Get()}) {
        auto* handler = shot->GetComponent<PowerProjectileHandler>();
        ASSERT_NE(handler, nullptr) << shot->name();
        EXPECT_NE(handler->DamageLayers & (1 << Engine::LayerMask::NameToLayer("Character")), 0) << shot->name();
        EXPECT_NE(handler->ExplosionDamageObj->GetComponent<Game::Effects::Explosion>(), nullptr);
    }
}

TEST_F(HeroPowersContent, TheAxeHasItsEffectsInOrderAndOneColliderOnItsBodysOwnObject) {
    GameObject* hero = Engine::Templates::Get(Content::Hero::HeroTemplate::kName);
    auto* thrower = hero->GetComponent<Game::Weapons::ThrowController>();
    ASSERT_NE(thrower, nullptr);
    Engine::Transform* axe = thrower->weapon.Get();
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(thrower->hand->name(), "mixamorig:RightHand");
    // The placeholder is a child of the hand, so the place the axe returns to moves with the
    // hand's animation.
    EXPECT_EQ(thrower->axePlaceHolder->parent(), thrower->hand.Get());
    EXPECT_NE(thrower->curvePoint.Get(), nullptr);
    // Children 0 to 3 are read by index below, so at least four are required. The first three must
    // be particle systems and the fourth the trail; inserting a child before them shifts the order
    // and breaks this.
    ASSERT_GE(axe->childCount(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_NE(axe->GetChild(i)->GetComponent<Engine::ParticleSystem>(), nullptr) << i;
    EXPECT_NE(axe->GetChild(3)->GetComponent<Engine::TrailRenderer>(), nullptr);
    EXPECT_NE(axe->GetComponent<Aws>(), nullptr);
    EXPECT_NE(axe->GetComponent<Engine::RigidBody>(), nullptr);
    // Inactive children are searched too, so a second collider hidden on a switched-off child
    // would also be counted.
    const auto colliders = axe->GetComponentsInChildren<Engine::Collider>(true);
    ASSERT_EQ(colliders.size(), 1u) << "one collider, so the sweep of continuous collision covers the axe";
    EXPECT_EQ(colliders[0]->gameObject(), axe->gameObject());
    // The axe has to reach vehicles too; without this bit in its mask it would not count their
    // bodies as targets.
    EXPECT_NE(axe->GetComponent<Aws>()->DamageLayers & (1 << Engine::LayerMask::NameToLayer("VehicleBody")), 0);
}

TEST_F(HeroPowersContent, EveryPowerButtonHasADesktopKey) {
    // The built-in map is read here, before any scene adds bindings of its own.
    const auto& buttons = Engine::DesktopKeyMap::Defaults().buttons;
    for (const char* name : {"superPower1", "superPower2", "superPower3", "superPower4", "lazer", "fireball", "ThrowAxe"}) {
        // A binding can join several buttons with several keys, so the name may stand anywhere in
        // its list; a binding without a key does not count.
        const bool bound = std::any_of(buttons.begin(), buttons.end(), [&](const Engine::KeyButtonBinding& b) {
            return std::find(b.buttons.begin(), b.buttons.end(), name) != b.buttons.end() && !b.keys.empty();
        });
        EXPECT_TRUE(bound) << name;
    }
}

}  // namespace

// One key, one control in play: the key map's buttons as "GamePlay" leaves them (its steps add their own, the
// full map's and the cheat button's among them), the power-up charges' keys, and the two keys the game reads
// itself (L aims the axe in his hand, O switches the camera's projection).
class DesktopKeys : public GamePlayWorld {};

// The scene is loaded and stepped before the bindings are read, so the ones added during start-up
// are part of the comparison.
TEST_F(DesktopKeys, NoTwoControlsInPlayShareAKey) {
    LoadCity();
    Step();
    // Maps each key to the first control that claimed it.
    std::map<Engine::KeyCode, std::string> taken;
    const auto take = [&](Engine::KeyCode key, const std::string& control) {
        // emplace leaves an existing entry as it is, so on a clash the message can name both the
        // control that already had the key and the one now asking for it. The check does not stop
        // the test, and one run lists every clash.
        const auto [it, fresh] = taken.emplace(key, control);
        EXPECT_TRUE(fresh) << Engine::DesktopKeyMap::KeyLabel(key) << " is both " << it->second << " and " << control;
    };
    // A binding goes in under its first button's name. Several buttons on one binding therefore
    // count as one control and do not clash with each other, while the same key in two bindings
    // does.
    for (const Engine::KeyButtonBinding& b : Engine::DesktopKeyMap::settings().buttons)
        for (Engine::KeyCode key : b.keys) take(key, b.buttons.front());
    for (const auto& row : Content::PowerButtons::PowerUps) take(row.key, row.label);
    // Taken last, so a clash on either of these keys names the binding or power-up that got there
    // first.
    take(Engine::KeyCode::L, "the axe's aim");
    take(Engine::KeyCode::O, "the camera's projection");
}
