// The hero power-ups and fire eyes as authored: the power-ups in the manager's order with their templates and
// the laser's line under "PowerVFX", the combo layer whose wave clip raises the power-up events and whose idle
// state ends the layer, and the fire eyes in his universal slot with a muzzle at each eye.
#include "content/ContentRegistry.h"
#include "content/animation/HumanoidClips.h"
#include "content/templates/hero/HeroTemplate.h"

#include "game/combat/effects/FireEyes.h"
#include "game/combat/effects/FireEyesTracer.h"
#include "game/combat/powers/Grenade_PowerUp.h"
#include "game/combat/powers/Lazer_PowerUp.h"
#include "game/combat/powers/RuvoBodyRefs.h"
#include "game/combat/powers/ThrowObjectCollision.h"
#include "game/combat/powers/Wave_PowerUp.h"
#include "game/combat/weapons/WeaponController.h"

#include "tests/support/TestWorld.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Game::Character::CharacterController::Lazer_PowerUp;

using Game::Character::CharacterController::Grenade_PowerUp;
using Game::Character::CharacterController::RuvoBodyRefs;
using Game::Character::CharacterController::RuvoPowerUpPar;
using Game::Character::CharacterController::ThrowObjectCollision;
using Game::Character::CharacterController::Thunder_PowerUp;
using Game::Character::CharacterController::Wave_PowerUp;

using Engine::GameObject;

namespace {

// Looks at the hero's template itself, without loading a scene or running a frame. What is checked
// is how the parts are authored and wired, not how the powers behave in play.
class HeroPowerUpsContent : public Engine::Testing::TestWorld {
protected:
    // The content has to be registered before the template is asked for by name, and the base
    // set-up comes before both.
    void SetUp() override {
        TestWorld::SetUp();
        Content::RegisterAll();
        hero = Engine::Templates::Get(Content::Hero::HeroTemplate::kName);
    }
    GameObject* hero = nullptr;
};

TEST_F(HeroPowerUpsContent, TheFourPowerUpsAreInIndexOrderWithTheirParts) {
    Engine::Transform* ups = hero->transform()->Find("PowerUps");
    ASSERT_NE(ups, nullptr);
    // GetComponents keeps the order in which the components sit on the object, so a place in this
    // list is the power-up's index. The casts below pin each type to its place: swapping two of
    // them would start the wrong power.
    const std::vector<RuvoPowerUpPar*> order = ups->GetComponents<RuvoPowerUpPar>();
    ASSERT_EQ(order.size(), 4u);
    auto* laser = dynamic_cast<Lazer_PowerUp*>(order[0]);
    auto* grenade = dynamic_cast<Grenade_PowerUp*>(order[1]);
    auto* wave = dynamic_cast<Wave_PowerUp*>(order[2]);
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(grenade, nullptr);
    ASSERT_NE(wave, nullptr);
    EXPECT_NE(dynamic_cast<Thunder_PowerUp*>(order[3]), nullptr);

    Engine::Transform* vfx = hero->transform()->Find("PowerVFX");
    ASSERT_NE(vfx, nullptr);
    // The argument includes inactive objects in the search, so the line is found even if the
    // object holding it is switched off.
    auto* line = vfx->GetComponentInChildren<Engine::LineRenderer>(true);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->enabled());
    EXPECT_NE(laser->attackProp.damage, 0);
    // NameToLayer gives a layer's number and the mask holds one bit per layer, hence the shift; a
    // result of zero would mean that the laser passes characters by.
    EXPECT_NE(laser->attackProp.damageMask & (1 << Engine::LayerMask::NameToLayer("Character")), 0);
    ASSERT_NE(laser->startEffect.Get(), nullptr);
    EXPECT_FALSE(laser->startEffect->gameObject()->activeSelf());

    ASSERT_NE(grenade->throwItem.Get(), nullptr);
    auto* flight = grenade->throwItem->GetComponent<ThrowObjectCollision>();
    ASSERT_NE(flight, nullptr);
    EXPECT_GT(flight->attackProp.damage, 0);
    auto* refs = hero->GetComponent<RuvoBodyRefs>();
    ASSERT_NE(refs, nullptr);
    // The grenade names a body part and the hero's references turn it into a transform, so the two
    // have to agree on the part.
    ASSERT_NE(refs->getBodyPartRef(grenade->spawnPart), nullptr) << "the throwing point";
    EXPECT_GT(refs->throwablePos->localPosition().z, 0.5f) << "clear of his own capsule";

    // In this mode the effect is a template to be copied, which is why it must be set here.
    EXPECT_EQ(wave->effectEnableOpt, RuvoPowerUpPar::pu_effectEn::createInstance);
    EXPECT_NE(wave->effect.Get(), nullptr);
    EXPECT_GT(wave->attackProp.range, 0);
}

TEST_F(HeroPowerUpsContent, TheComboLayerPlaysTheWaveWhoseClipRaisesThePowerUpEvents) {
    auto controller = Content::Animation::HumanoidClips::Hero();
    // Layer 2 is read next, so there must be at least three; the index matters as well as the
    // name.
    ASSERT_GT(controller->layers().size(), 2u);
    const auto& layer = controller->layers()[2];
    EXPECT_EQ(layer.name, "PowerUpCombos");
    // At weight zero the layer adds nothing to the pose until something raises it.
    EXPECT_EQ(layer.defaultWeight, 0.0f);
    auto wave = Content::Animation::HumanoidClips::Get("Animation/Hero/Powers/WaveCombo");
    std::vector<std::string> events;
    // Each event becomes one string of function and parameter, for example "PlayEffect" with
    // "Wave" gives "PlayEffect:Wave". One comparison then covers names, parameters, order and
    // number, including the impact that comes twice.
    for (const auto& e : wave->events()) events.push_back(e.functionName + ":" + e.stringParameter);
    EXPECT_EQ(events, (std::vector<std::string>{"AnimatorEvent:Impact", "PlayEffect:Wave", "AnimatorEvent:Impact"}));
}

TEST_F(HeroPowerUpsContent, TheFireEyesSitInTheUniversalSlotWithAMuzzleAtEachEye) {
    auto* weapons = hero->GetComponent<Game::Weapons::WeaponController>();
    ASSERT_NE(weapons, nullptr);
    // Slot 5 is the sixth, so six slots have to exist before it is read.
    ASSERT_GE(weapons->WeaponSet.SlotCount(), 6);
    const auto& slot = weapons->WeaponSet.Slots[5];
    EXPECT_EQ(slot.WeaponSlotType, Game::Weapons::WeaponSlotTypes::Universal);
    auto* eyes = dynamic_cast<Game::Weapons::FireEyes*>(slot.WeaponInstance.Get());
    ASSERT_NE(eyes, nullptr);
    // Hanging from the head bone, the eyes and both muzzles follow the head as it is animated.
    EXPECT_EQ(eyes->transform()->parent()->name(), "mixamorig:Head");
    ASSERT_NE(eyes->Muzzle.Get(), nullptr);
    ASSERT_NE(eyes->SecondMuzzle.Get(), nullptr);
    // Opposite signs of x put the muzzles on either side of the middle; two on the same side would
    // fail.
    EXPECT_LT(eyes->Muzzle->localPosition().x, 0.0f);
    EXPECT_GT(eyes->SecondMuzzle->localPosition().x, 0.0f);
    // The eyes draw on no limited ammunition, so they cannot run empty.
    EXPECT_FALSE(eyes->IsFiniteAmmo);
    auto* tracer = eyes->GetComponent<Game::Weapons::FireEyesTracer>();
    ASSERT_NE(tracer, nullptr);
    EXPECT_NE(tracer->LaserPrefab.Get(), nullptr);
}

}  // namespace
