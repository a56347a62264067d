/*
 * Carries out the stages of a super power as its clip events arrive. The start event holds the
 * hero and sets off the first blast, the move-end event releases him and charges his hands, and
 * the big-bang event takes a beam from the pool and leaves the rest to the Beam routine. Effects
 * are pooled copies that go back after a delay, so a stage does nothing visible when the pool
 * manager or its template is absent.
 */
#include "game/combat/powers/SP_KKPower.h"

#include "game/camera/InputManager.h"
#include "game/combat/effects/Explosion.h"
#include "game/combat/powers/HeroPowers.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace Game::Character::CharacterController {

using Game::GlobalComponent::PoolManager;

void SP_KKPower::DeclareMessages(Engine::MessageTable& m) {
    m.Add("KamKamUltiStartEffect", &SP_KKPower::KamKamUltiStartEffect);
    m.Add("KamKamMoveEnd", &SP_KKPower::KamKamMoveEnd);
    m.Add("KamKamSpawnBigBangStart", &SP_KKPower::KamKamSpawnBigBangStart);
    m.Add("KamKamSpawnBigBangEnd", &SP_KKPower::KamKamSpawnBigBangEnd);
    m.Add("KamKamUltiEndEffect", &SP_KKPower::KamKamUltiEndEffect);
}

// Repeats the input call about once a frame until MoveFlag drops. KamKamMoveEnd is what clears the
// flag here, so a clip without that event would leave the loop running.
Engine::Routine SP_KKPower::Hold() {
    while (true) {
        co_await Engine::WaitSeconds(Engine::Time::deltaTime());
        if (!MoveFlag) co_return;
        if (auto* input = Game::Character::Input::InputManager::Instance()) input->SetHorizontalInput();
    }
}

void SP_KKPower::PowerExplosion(const Engine::Vector3& point) {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !DamageExplosion.Get()) return;
    Engine::GameObject* copy = pools->GetFromPool(DamageExplosion.Get(), point);
    temp1 = copy;
    // The copy explodes before it is switched on, and exploding may already hand it back to the
    // pool. That is why its use is checked before it is activated and given a delayed return.
    if (auto* blast = copy->GetComponent<Game::Effects::Explosion>()) HeroPowers::Explode(*blast);
    // The blast went back to the pool by itself: a parked copy is not woken again.
    if (!pools->IsInUse(copy)) return;
    copy->SetActive(true);
    pools->ReturnToPoolWithDelay(copy, HeroPowers::CopyLifeTime);
}

void SP_KKPower::KamKamUltiStartEffect() {
    MoveFlag = true;
    StartRoutine(Hold());
    ShowHands(true);
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !DamageExplosion.Get()) return;
    // This copy is only turned and shown; the damage comes from a second copy that PowerExplosion
    // takes while this one is still out, so the two are separate objects.
    temp = pools->GetFromPool(DamageExplosion.Get(), transform()->position());
    PowerExplosion(transform()->position());
    if (Engine::GameObject* visual = temp.Get()) {
        visual->transform()->SetRotation(HeroPowers::LevelAfterHero(*transform()));
        visual->SetActive(true);
        pools->ReturnToPoolWithDelay(visual, VisualLife);
    }
}

void SP_KKPower::KamKamMoveEnd() {
    // Cleared ahead of the checks below, so he is released even when there is no pool or no charge
    // effect.
    MoveFlag = false;
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !ChargeEnergy.Get()) return;
    // Left hand first, then right, so temp ends up holding the right hand's charge.
    for (bool left : {true, false}) {
        const Engine::Transform* hand = HeroPowers::Hand(*gameObject(), left);
        temp = pools->GetFromPool(ChargeEnergy.Get(), hand->position() + Engine::Vector3::up * 0.5f,
                                  HeroPowers::AfterHero(*transform(), shootAngleLow, shootAngleHigh));
        temp->SetActive(true);
        pools->ReturnToPoolWithDelay(temp.Get(), ChargeLife);
    }
}

void SP_KKPower::KamKamSpawnBigBangStart() {
    PoolManager* pools = PoolManager::TryInstance();
    if (!pools || !KamaKamaMeam.Get()) return;
    const Engine::Transform* at = BigBangSpawnPoint.Get();
    const Engine::Vector3 base = at ? at->position() : transform()->position();
    temp = pools->GetFromPool(KamaKamaMeam.Get(), base + Engine::Vector3::down * 1.4f,
                              HeroPowers::AfterHero(*transform(), shootAngleLow, shootAngleHigh));
    temp->SetActive(true);
    // The routine gets its own reference, because temp may point at another copy by the time the
    // delay is over.
    StartRoutine(Beam(temp));
}

// The beam is drawn 0.7 s after its copy appears and goes back to the pool 1.5 s later, 2.2 s in
// all. Position and direction are read after the first wait: a turn during the delay still aims
// the beam, a later one no longer moves it.
Engine::Routine SP_KKPower::Beam(Engine::Ref<Engine::GameObject> beam) {
    co_await Engine::WaitSeconds(BeamDelay);
    Engine::GameObject* copy = beam.Get();
    if (!copy) co_return;
    const Engine::Transform* hand = HeroPowers::Hand(*gameObject(), true);
    const Engine::Transform* at = BigBangSpawnPoint.Get();
    const Engine::Vector3 base = at ? at->position() : transform()->position();
    const Engine::Vector3 forward = transform()->forward();
    auto* line = copy->GetComponentInChildren<Engine::LineRenderer>(true);
    if (line) {
        line->SetEnabled(true);
        if (line->positionCount() < 2) line->SetPositionCount(2);
        line->SetPosition(0, hand->position() + Engine::Vector3::up * valline);
    }
    PowerExplosion(hand->position() + Engine::Vector3::up * 0.3f);
    // The line starts at the left hand, but its length is measured from the spawn point, or from
    // the hero without one. With a length of 10 the blasts are at the hand, 5 m out and 10 m out.
    if (line) line->SetPosition(1, base + forward * BeamLength);
    PowerExplosion(base + forward * (BeamLength * 0.5f));
    PowerExplosion(base + forward * BeamLength);
    co_await Engine::WaitSeconds(BeamLife);
    // The copy may have been destroyed or the pools shut down during the wait, so both are looked
    // up again.
    if (PoolManager* pools = PoolManager::TryInstance(); pools && beam.Get()) pools->ReturnToPool(beam.Get());
}

void SP_KKPower::KamKamUltiEndEffect() { ShowHands(false); }

}  // namespace Game::Character::CharacterController
