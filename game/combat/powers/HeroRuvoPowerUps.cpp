/*
 * Routes buttons, keys and animation events to one selected power-up, held in currentCombo. Init
 * binds the hero first; the blasts and the power-ups then read him from here. newComboFunc selects
 * and starts a power-up, and powerUpEndedFunc clears the selection and starts the delay before
 * eventOnComboCall. Both blast methods meet in Blast, which moves a scene explosion and sets it
 * off.
 */
#include "game/combat/powers/HeroRuvoPowerUps.h"

#include "game/combat/effects/Explosion.h"
#include "game/combat/powers/RuvoBodyRefs.h"
#include "game/combat/powers/RuvoPowerUpPar.h"
#include "game/combat/powers/SuperPowersCountManager.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/Hook.h"
#include "game/hero/AnimationController.h"
#include "game/hero/damage/HitEntity.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace Game::Character::CharacterController {

using Game::Character::CharacterController::RuvoBodyRefs;
using Game::Character::CharacterController::RuvoPowerUpPar;
using Game::Character::CharacterController::SuperPowersCountManager;

using Game::Character::CharacterController::HitEntity;
using Game::GlobalComponent::GameFlowManagerExp;

namespace {
Engine::Ref<HeroRuvoPowerUps> g_instance;
}

HeroRuvoPowerUps* HeroRuvoPowerUps::instance() { return g_instance.Get(); }

void HeroRuvoPowerUps::DeclareMessages(Engine::MessageTable& m) {
    m.Add("callForCombo", &HeroRuvoPowerUps::callForCombo);
    m.Add("newComboFunc", &HeroRuvoPowerUps::newComboFunc);
    m.Add("interuptPowerup", &HeroRuvoPowerUps::interuptPowerup);
    m.Add("powerUpEndedFunc", &HeroRuvoPowerUps::powerUpEndedFunc);
}

void HeroRuvoPowerUps::Awake() { g_instance = this; }

void HeroRuvoPowerUps::OnDestroy() {
    // Clears the reference only if it still points here, so destroying an older manager does not
    // unregister a newer one.
    if (g_instance == this) g_instance = nullptr;
}

Engine::Camera* HeroRuvoPowerUps::MainCamera() {
    if (!mainCamera.Get()) mainCamera = Engine::Camera::main();
    return mainCamera.Get();
}

void HeroRuvoPowerUps::Init(Engine::GameObject* currentPlayer) {
    if (!currentPlayer) return;
    player = currentPlayer->transform();
    playerAnimCont = currentPlayer->GetComponent<Game::Character::CharacterController::AnimationController>();
    // Reuses an existing component, so binding the same hero twice does not add a second one.
    RuvoBodyRefs* refs = currentPlayer->GetComponent<RuvoBodyRefs>();
    bodyRefs = refs ? refs : currentPlayer->AddComponent<RuvoBodyRefs>();
    HEOwner = currentPlayer->GetComponent<HitEntity>();
}

void HeroRuvoPowerUps::Update() {
    for (std::size_t i = 0; i < keycodesPU.size(); ++i) {
        if (Engine::Input::GetKeyUp(keycodesPU[i])) newComboFunc(static_cast<int>(i));
    }
}

void HeroRuvoPowerUps::newComboFunc(int index) {
    // Only a power-up that reports itself in progress blocks a new request; one that does not is
    // simply replaced as the selection.
    if (RuvoPowerUpPar* current = currentCombo.Get(); current && current->powerUpInProgress) return;
    if (index == 3) index = 0;
    // The charge log receives the index after the remapping, so a request for 3 is logged as 0.
    if (SuperPowersCountManager* charges = spCountManager.Get()) charges->superPowerUsedLog(index);
    if (index < 0 || index >= static_cast<int>(powerUpsArray.size())) return;
    // An empty slot leaves the selection null, and nothing starts.
    currentCombo = powerUpsArray[static_cast<std::size_t>(index)];
    if (RuvoPowerUpPar* combo = currentCombo.Get()) combo->Init();
}

void HeroRuvoPowerUps::interuptPowerup() {
    if (RuvoPowerUpPar* combo = currentCombo.Get()) combo->Interrupt();
}

void HeroRuvoPowerUps::animEventMsg(const std::string& msg) {
    if (RuvoPowerUpPar* combo = currentCombo.Get()) combo->animEventMsg(msg);
}

void HeroRuvoPowerUps::animEffectMsg(const std::string& msg) {
    if (RuvoPowerUpPar* combo = currentCombo.Get()) combo->animEffectMsg(msg);
}

// Needs a bound hero, because the point is measured from him; the grenade variant gets its point
// from the caller and works without one.
void HeroRuvoPowerUps::damageFunction(int damage, int range, int mask) {
    (void)mask;
    const Engine::Transform* hero = player.Get();
    if (!hero) return;
    Blast(damageExplosion.Get(), hero->position() + Engine::Vector3::up, damage, range);
}

void HeroRuvoPowerUps::grenadeDamageFunction(const Engine::Vector3& position, int damage, int range, int mask) {
    (void)mask;
    Blast(grenadeExplosion.Get(), position, damage, range);
}

void HeroRuvoPowerUps::Blast(Game::Effects::Explosion* explosion, const Engine::Vector3& at, int damage, int range) {
    if (!explosion) return;
    // The move must come first, because Init deals the damage inside the call, at the place where
    // the explosion then stands.
    explosion->transform()->SetPosition(at);
    Engine::Transform* hero = player.Get();
    Engine::GameObject* const ignored[] = {hero ? hero->gameObject() : nullptr};
    explosion->Init(HEOwner.Get(), static_cast<float>(damage), static_cast<float>(range),
                    hero ? Game::Effects::Explosion::IgnoredObjects(ignored) : Game::Effects::Explosion::IgnoredObjects());
}

void HeroRuvoPowerUps::powerUpEndedFunc() {
    currentCombo = nullptr;
    // Restarts the delay, so ends close together raise one event. Ends at 0 s and 0.6 s give a
    // single event at 1.6 s.
    StopRoutine(endRoutine_);
    endRoutine_ = StartRoutine(EndRoutine());
}

Engine::Routine HeroRuvoPowerUps::EndRoutine() {
    co_await Engine::WaitSeconds(1.0);
    // The flag is read after the wait, so switching it off during that second still suppresses the
    // event.
    if (canPlayAds) eventOnComboCall.Invoke();
}

namespace {
// Does nothing while the flow has no powers manager set; the manager then keeps its current
// canPlayAds.
void AllowPowerUpAds(GameFlowManagerExp& flow, bool allowed) {
    if (HeroRuvoPowerUps* powers = flow.heroPowersManager.Get()) powers->canPlayAds = allowed;
}
// The power-ups offer no refill videos before regular play.
const Game::GlobalComponent::HookInstaller allowPowerUpAds(GameFlowManagerExp::AllowPowerUpAds, &AllowPowerUpAds);
}  // namespace

}  // namespace Game::Character::CharacterController
