// The look of shooting: the flash light's countdown, which burst a shot plays, where the light and bursts go
// back to, and closing the weapon-choice panel.
#include "game/combat/weapons/WeaponManager.h"

#include "game/combat/weapons/TraceSFX.h"
#include "game/foundation/GameplayUtils.h"
#include "game/interface/UIGameController.h"
#include "tests/support/TestWorld.h"

#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

using Game::GlobalComponent::GameplayUtils;

using Engine::GameObject;
using Game::Weapons::GunSFX;
using Game::Weapons::ShotSFXType;
using Game::Weapons::TraceSFX;
using Game::Weapons::WeaponManager;

// Fires shots and traces through WeaponManager and checks the light, the bursts and their places
// in the hierarchy. SetUp hangs the flash light and three bursts under the manager's object, which
// stays inactive until they are assigned, and adds a muzzle elsewhere in the scene. A shot moves
// the light to the muzzle and plays the burst for its type there; time then puts the light out, or
// a stop or reset does. The reset also returns the parts to the manager, which must come before
// the muzzle is destroyed.
class WeaponManagerTest : public Engine::Testing::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* root = CreateObject("WeaponManager");
        root->SetActive(false);
        manager = root->AddComponent<WeaponManager>();
        Engine::Light* light = CreateObject("Flash", root)->AddComponent<Engine::Light>();
        manager->FlashLight = light;
        gun = Burst("GunBurst", root);
        laser = Burst("LaserBurst", root);
        alternative = Burst("AltBurst", root);
        manager->GunShotSfx = gun;
        manager->LaserShotSfx = laser;
        manager->AlternativeLaserShotSfx = alternative;
        root->SetActive(true);
        muzzle = CreateObject("Muzzle")->transform();
        muzzle->SetPosition(Engine::Vector3(3, 1, 2));
        // Turned by 90 degrees, so that the muzzle's forward differs from that of an unrotated
        // burst and the direction checks mean something.
        muzzle->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    }

    GunSFX* Burst(const char* name, GameObject* parent) {
        GameObject* go = CreateObject(name, parent);
        // The particle system sits on the burst's own object, where GunSFX finds it; a GunSFX on
        // an object without one ends up with an empty emmiters list.
        go->AddComponent<Engine::ParticleSystem>();
        return go->AddComponent<GunSFX>();
    }
    // Reads through the manager's reference without a check, so the light must still exist when
    // this is called.
    float Intensity() const { return manager->FlashLight->intensity(); }

    WeaponManager* manager = nullptr;
    GunSFX* gun = nullptr;
    GunSFX* laser = nullptr;
    GunSFX* alternative = nullptr;
    Engine::Transform* muzzle = nullptr;
};

TEST_F(WeaponManagerTest, FlashStaysLitUntilItsDurationAfterTheLastShot) {
    EXPECT_EQ(WeaponManager::Instance(), manager);
    EXPECT_EQ(Intensity(), 0.0f) << "the light starts dark";

    manager->StartShootSFX(muzzle, ShotSFXType::Gun);
    EXPECT_EQ(manager->FlashLight->transform()->parent(), muzzle);
    EXPECT_EQ(manager->FlashLight->transform()->position(), muzzle->position());
    // Steps of 0.01 s, finer than the usual frame, because the times compared here lie only
    // hundredths of a second apart.
    RunFor(0.05, 0.01);
    manager->StartShootSFX(muzzle, ShotSFXType::Gun);  // second shot 0.05 s later restarts the countdown
    // The light is still on 0.08 s after the second shot and off at 0.12 s. At this point 0.13 s
    // have passed since the first, so a countdown that was not restarted would have ended.
    RunFor(0.08, 0.01);
    EXPECT_TRUE(manager->isFlashing);
    EXPECT_EQ(Intensity(), 1.0f) << "0.13 s after the first shot, 0.08 s after the second";
    RunFor(0.04, 0.01);
    EXPECT_FALSE(manager->isFlashing);
    EXPECT_EQ(Intensity(), 0.0f);
    EXPECT_EQ(manager->FlashLight->transform()->parent(), muzzle) << "the light stays on the last muzzle";

    // With the countdown switched off, a full second passes and the light still burns, so the
    // caller has to stop it.
    manager->DoFlash = false;
    manager->StartShootSFX(muzzle, ShotSFXType::Gun);
    RunFor(1.0);
    EXPECT_EQ(Intensity(), 1.0f) << "without DoFlash only a stop puts it out";
    manager->StopShootSFX();
    EXPECT_EQ(Intensity(), 0.0f);
}

TEST_F(WeaponManagerTest, EachShotTypePlaysItsBurstAtTheMuzzle) {
    struct Case {
        ShotSFXType type;
        GunSFX* burst;
    };
    // None is not silent: it falls back to the gun's burst, as Gun does.
    const Case cases[] = {{ShotSFXType::None, gun},
                          {ShotSFXType::Gun, gun},
                          {ShotSFXType::Laser, laser},
                          {ShotSFXType::AlternativeLaser, alternative}};
    for (const Case& c : cases) {
        // Every burst is stopped before each row. Otherwise one left playing by the row before
        // would fail the comparison, and None and Gun, which share a burst, could not be told
        // apart from a leftover.
        for (GunSFX* b : {gun, laser, alternative}) b->GetComponent<Engine::ParticleSystem>()->Stop();
        manager->StartShootSFX(muzzle, c.type);
        GunSFX* expected = c.burst;
        EXPECT_EQ(manager->GetShotSFX(c.type), expected);
        for (GunSFX* b : {gun, laser, alternative}) {
            EXPECT_EQ(b->GetComponent<Engine::ParticleSystem>()->isPlaying(), b == expected)
                << "type " << static_cast<int>(c.type) << " burst " << b->name();
        }
        EXPECT_EQ(expected->transform()->position(), muzzle->position());
        // The direction is compared by distance, since turning the burst goes through rounded
        // rotation values.
        EXPECT_LT(Engine::Vector3::Distance(expected->transform()->forward(), muzzle->forward()), 1e-4f);
    }
}

TEST_F(WeaponManagerTest, BurstWithoutEmittersOnlyMovesAndTraceUsesTheSharedEmitter) {
    // Without emitters there is nothing to play, but the object must still move to the given
    // point.
    GunSFX* empty = CreateWith<GunSFX>("Empty");
    EXPECT_TRUE(empty->emmiters.empty());
    empty->Emit(Engine::Vector3(1, 2, 3), Engine::Vector3::forward);
    EXPECT_EQ(empty->transform()->position(), Engine::Vector3(1, 2, 3));

    // This call has to stay ahead of the creation of the trace object: it proves that a missing
    // emitter is tolerated.
    manager->StartTraceSfx(muzzle, nullptr, Engine::Vector3::right, 10.0f);  // no trace emitter: nothing
    GameObject* traceObject = CreateObject("Trace");
    traceObject->AddComponent<Engine::ParticleSystem>();
    TraceSFX* trace = traceObject->AddComponent<TraceSFX>();
    EXPECT_EQ(TraceSFX::Instance(), trace);
    // The trace starts at the muzzle but points along the given direction: up, not the muzzle's
    // forward.
    manager->StartTraceSfx(muzzle, nullptr, Engine::Vector3::up, 10.0f);
    EXPECT_EQ(trace->transform()->position(), muzzle->position());
    EXPECT_LT(Engine::Vector3::Distance(trace->transform()->forward(), Engine::Vector3::up), 1e-4f);
    EXPECT_TRUE(traceObject->GetComponent<Engine::ParticleSystem>()->isPlaying());
}

TEST_F(WeaponManagerTest, ResetTakesTheLightAndBurstsBackFromTheMuzzle) {
    // The burst is put under the muzzle by hand, while the shot itself moves the light. The laser
    // burst never leaves the manager and must simply stay there.
    gun->transform()->SetParent(muzzle, false);
    manager->StartShootSFX(muzzle, ShotSFXType::Gun);
    manager->ResetShootSFX();
    EXPECT_FALSE(manager->isFlashing);
    EXPECT_EQ(Intensity(), 0.0f);
    // The casts give the light and the bursts one common type, which the braced list needs.
    for (Engine::Component* part : {static_cast<Engine::Component*>(manager->FlashLight.Get()),
                                    static_cast<Engine::Component*>(gun), static_cast<Engine::Component*>(laser)}) {
        EXPECT_EQ(part->transform()->parent(), manager->transform()) << part->name();
    }
    // Destroying an object takes its children with it, so a light still hanging on the muzzle
    // would be lost. The Step lets the destruction take effect before the check.
    Engine::Destroy(muzzle->gameObject());
    Step();
    EXPECT_NE(manager->FlashLight.Get(), nullptr) << "the light outlives the muzzle it lit";
}

TEST_F(WeaponManagerTest, ClosingThePanelHidesItAndResumesTheGame) {
    CreateWith<Game::UI::UIGameController>("UI");
    GameObject* panel = CreateObject("WeaponPanel");
    manager->chooseWeaponPanel = panel;
    // The game is paused first, so that the time scale of 1 at the end can only come from closing
    // the panel.
    GameplayUtils::PauseGame();
    ASSERT_EQ(Engine::Time::timeScale(), 0.0f);
    manager->CloseWeaponPanel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}
