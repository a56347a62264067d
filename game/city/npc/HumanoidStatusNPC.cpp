/*
 * Turns crimes, drowning, impacts, rope pulls and death into changes of one NPC, most of them
 * ending in ReplaceOnRagdoll. That method poses a pooled copy, deactivates the NPC's object and
 * then splits: a corpse gets a mark and a timed return, a survivor gets a wake-up component.
 * currentRagdoll is the gate, since no second ragdoll is made while it is set. dying_ tells the
 * same method whether the death path or the method itself returns the body to its pool. Init
 * resets this state for the next life.
 */
#include "game/city/npc/HumanoidStatusNPC.h"

#include "game/city/npc/BaseNPC.h"
#include "game/city/npc/CharRandomizer.h"
#include "game/city/npc/FactionsManager.h"
#include "game/city/npc/RagdollDrowning.h"
#include "game/city/npc/RagdollMark.h"
#include "game/city/npc/SmartHumanoidController.h"
#include "game/foundation/PoolManager.h"
#include "game/hero/CharacterWaterSensor.h"
#include "game/hero/PlayerDieManager.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/hero/RagdollWakeUper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <string>

namespace Game::Enemy {

using Game::Enemy::RagdollDrowning;
using Game::Enemy::RagdollMark;

using Game::Character::CharacterController::CharacterWaterSensor;
using Game::Character::CharacterController::Faction;
using Game::Character::CharacterController::FactionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerInteractionsManager;
using Game::Character::CharacterController::RagdollWakeUper;
using Game::Character::CharacterController::WaterSensor;
using Game::GlobalComponent::PoolManager;

void HumanoidStatusNPC::Awake() {
    BaseStatusNPC::Awake();
    if (SmallDynamicLayerNumber == -1) SmallDynamicLayerNumber = Engine::LayerMask::TryNameToLayer("SmallDynamic");
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    dying_ = false;
    // Forgotten here rather than on the return: a body knocked out for good goes back to its pool at once, and
    // whoever threw it still pushes its ragdoll.
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    if (CharacterWaterSensor* water = WaterSensor.Get()) water->Init(this);
    // Removed before it is added, so a second Init without a DeInit between still leaves one
    // subscription and a hit is not counted twice.
    OnHitEvent -= Engine::Bind(this, &HumanoidStatusNPC::hitFuncQ);
    OnHitEvent += Engine::Bind(this, &HumanoidStatusNPC::hitFuncQ);
}

void HumanoidStatusNPC::DeInit() {
    OnHitEvent -= Engine::Bind(this, &HumanoidStatusNPC::hitFuncQ);
    IsInWater = false;
}

void HumanoidStatusNPC::hitFuncQ(HitEntity* disturber) {
    if (!disturber || disturber->Faction != Faction::Player || !FactionsManager::HasInstance()) return;
    FactionsManager& factions = FactionsManager::Instance();
    // A victim still alive goes through PlayerAttackHuman, which checks its faction and counts it
    // once per life. A hit that leaves no health is reported directly, with neither check, so a
    // police-friendly NPC first wounded and then killed gives two crimes.
    if (Health.Current > 0.0f) {
        factions.PlayerAttackHuman(this);
        return;
    }
    const PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    factions.CommitedACrime(hub && hub->inVehicle ? "crime_hitFromVehicle" : "crime_attackHuman");
}

void HumanoidStatusNPC::OnDie() {
    if (Dead) return;
    // Has to be set before the ragdoll is made: ReplaceOnRagdoll(false) would otherwise return the
    // body to its pool before the base class's OnDie has run.
    dying_ = true;
    PlayDiedSoundWhenTheHeroDidIt(LastHitOwner.Get());
    if (!currentRagdoll.Get()) {
        ReplaceOnRagdoll(false);
    } else if (Game::Character::CharacterController::RagdollWakeUper* wakeUp = currentWakeUper.Get()) {
        // Death while already a ragdoll keeps that ragdoll; only its wake-up component is told.
        wakeUp->DeInitRagdoll(true, false, false, 0);
    }
    BaseStatusNPC::OnDie();
    dying_ = false;
}

void HumanoidStatusNPC::Drowning(float waterHeight, float drowningDamageCounter) {
    IsInWater = true;
    // Set first: a drowning that kills makes the ragdoll from this height.
    LastWaterHeight = waterHeight;
    // A counter of 0.5 makes a hit of 6 (0.5 * 12). No owner is passed, so the drowning is not put
    // down to the hero.
    OnHit(DamageType::Water, nullptr, drowningDamageCounter * DeductedHpForDrowning, Engine::Vector3(), Engine::Vector3(), 0.0f);
}

void HumanoidStatusNPC::OnCollisionSpecific(const Engine::Collision* collision) {
    (void)collision;
    if (Ragdollable) ReplaceOnRagdoll(!Dead);
}

void HumanoidStatusNPC::OnRopeDrag(const RopeNamespace::RopePull& pull) {
    if (!Ragdollable) return;
    // He turns on the hero, and goes back to his quiet ways later on.
    if (Game::Enemy::BaseNPC* npc = BaseNPC.Get()) {
        using Type = Game::Enemy::BaseNPC::NPCControllerType;
        if (auto* smart = dynamic_cast<Game::Enemy::SmartHumanoidController*>(npc->ChangeController(Type::Smart))) {
            smart->AddTarget(pull.Puller(), false);
            smart->InitBackToDummyLogic();
        }
    }
    // Comes after the controller switch because it deactivates the NPC's object. If a ragdoll
    // already stands in, this call does nothing and the pull adds no push.
    ReplaceOnRagdoll(true, pull.VelocityChange(6.0f, 6.0f));
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, const Engine::Vector3& force) {
    Engine::GameObject* ragdoll = nullptr;
    ReplaceOnRagdoll(canWakeUp, ragdoll);
    // ragdoll stays null when there is no template or one already stands in; the force is then
    // dropped.
    if (!ragdoll || force.sqrMagnitude() == 0.0f) return;
    Engine::Transform* hips = HipsOf(ragdoll);
    // The impulse goes to the nearest rigid body at the hips or above them, so hips without a body
    // of their own still pass it on.
    if (Engine::RigidBody* body = hips ? hips->GetComponentInParent<Engine::RigidBody>(true) : nullptr)
        body->AddForce(force, Engine::ForceMode::Impulse);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Engine::GameObject*& ragdoll) {
    ragdoll = nullptr;
    if (!Ragdoll.Get() || currentRagdoll.Get()) return;
    Engine::GameObject* prefab = Ragdoll.Get();
    // A ragdoll chosen by damage type is for corpses only; one that may get up uses the NPC's own
    // template.
    if (!canWakeUp && !IsTransformer) {
        if (const auto* deaths = Game::Character::CharacterController::PlayerDieManager::Instance()) {
            if (Engine::GameObject* special = deaths->GetSpecificRagdoll(LastDamageType)) prefab = special;
        }
    }
    Game::Enemy::BaseNPC* npc = BaseNPC.Get();
    // The root NPC object is what gets replaced and hidden, not just the object this component
    // sits on; without a BaseNPC they are the same.
    Engine::Transform* body = npc ? npc->transform() : transform();
    PoolManager& pools = PoolManager::Instance();
    Engine::GameObject* copy = pools.GetFromPool(prefab, body->position(), body->rotation());
    if (!copy) throw Engine::Error("Current ragdoll for object " + gameObject()->name() + " not inited!");
    currentRagdoll = copy;
    Engine::Ref<HumanoidStatusNPC> self(this);
    Engine::Ref<Engine::GameObject> taken(copy);
    // The callback can outlive this life of the NPC. Init may have forgotten this ragdoll and a
    // newer one may stand in, so the field is cleared only if it still names the copy being
    // returned. The references are checked because either object may be gone by then.
    pools.AddBeforeReturnEvent(copy, [self, taken](Engine::GameObject*) {
        if (HumanoidStatusNPC* status = self.Get(); status && status->currentRagdoll == taken.Get())
            status->currentRagdoll = nullptr;
    });

    // The start velocity is the hit vector scaled by capped damage over 5: damage 12 gives a
    // factor of 2.4, while damage 100 is capped at 30 and gives 6. It must be set before
    // CopyTransformRecurse, which hands it to each matched bone's body.
    const float strength = std::min(LastDamage, VelocityTreshold);
    ragdollStartVelocity = LastHitVector * (strength / VelocityReduction);
    const Engine::Transform* model = npc && npc->RootModel.Get() ? npc->RootModel->transform() : body;
    // Inactive while the bones are posed, so that activation finds it already in the NPC's pose.
    copy->SetActive(false);
    CopyTransformRecurse(model, copy);
    copy->SetActive(true);
    copy->transform()->SetParent(nullptr, true);
    ragdoll = copy;
    // The ragdoll dresses as the living NPC did.
    if (const auto* looks = body->gameObject()->GetComponentInChildren<Game::Enemy::charRandomizer>(true)) {
        for (auto* to : copy->GetComponents<Game::Enemy::charRandomizer>()) to->LoadPref(looks->saveOptions);
        for (auto* to : copy->GetComponents<Game::Enemy::charRandomizerV2>()) to->LoadPref(looks->saveOptions);
    }

    // Sent while the object is still active, before it is switched off below.
    body->gameObject()->SendMessage("justRagdollMsg");
    // Stops the hidden body, so it does not carry its old speed into its next activation.
    if (npc && npc->NPCRigidbody.Get()) npc->NPCRigidbody->SetVelocity(Engine::Vector3());
    body->gameObject()->SetActive(false);

    Engine::Transform* hips = HipsOf(copy);
    // A pooled ragdoll may come back still carrying the float of its last use.
    if (auto* old = copy->GetComponent<RagdollDrowning>()) Engine::Object::DestroyImmediate(old);
    // On the ragdoll's root: once the hero loses sight of it, the whole body goes back to its pool.
    if (IsInWater && hips) {
        auto* drowning = copy->AddComponent<RagdollDrowning>();
        drowning->Init(hips, LastWaterHeight);
        Engine::Ref<RagdollDrowning> added(drowning);
        pools.AddBeforeReturnEvent(copy, [added](Engine::GameObject*) {
            if (RagdollDrowning* component = added.Get()) Engine::Destroy(component);
        });
    }

    if (!canWakeUp) {
        // A ragdoll without recognisable hips falls back to the NPC animator's own hips bone for
        // the mark.
        Engine::Transform* marked = hips;
        if (!marked && npc && npc->NPCAnimator.Get()) marked = npc->NPCAnimator->GetBoneTransform(Engine::HumanBodyBones::Hips);
        cachedGObject = marked;
        // Pooled ragdolls can come back with the mark still on them, so it is added only when
        // missing.
        if (marked && !marked->GetComponent<RagdollMark>()) marked->gameObject()->AddComponent<RagdollMark>();
        if (RagdollDestroyTime > 0.0f) pools.ReturnToPoolWithDelay(copy, RagdollDestroyTime);
        // A body knocked out for good (not by its death, which returns it itself) goes back to its pool.
        if (!dying_ && npc && pools.IsInUse(npc->gameObject())) pools.ReturnToPool(npc->gameObject());
        return;
    }
    // Without a wake-up template the ragdoll stays down, even if it carries a wake-up component
    // itself.
    if (!RagdollWakeUper.Get()) return;
    Game::Character::CharacterController::RagdollWakeUper* wakeUp =
        copy->GetComponentInChildren<Game::Character::CharacterController::RagdollWakeUper>(true);
    // The ragdoll's own component is preferred, inactive ones included; otherwise one is taken
    // from the pool and placed at the hips with no offset.
    if (!wakeUp) {
        wakeUp = pools.GetFromPool<Game::Character::CharacterController::RagdollWakeUper>(RagdollWakeUper.Get());
        if (!wakeUp) return;
        wakeUp->transform()->SetParent(hips ? hips : copy->transform(), false);
        wakeUp->transform()->SetLocalPositionAndRotation(Engine::Vector3(), Engine::Quaternion::identity);
    }
    currentWakeUper = wakeUp;
    wakeUp->Init(body->gameObject(), Health.Max, Health.Current, Defence, Faction);
}

// Works from parent to child, because moving a parent afterwards would drag along children already
// placed. Children are paired by name; one without a match keeps its own pose, as does everything
// below it, and gets no start velocity.
void HumanoidStatusNPC::CopyTransformRecurse(const Engine::Transform* source, Engine::GameObject* target) {
    Engine::Transform* t = target->transform();
    t->SetPositionAndRotation(source->position(), source->rotation());
    t->SetLocalScale(source->localScale());
    if (Engine::RigidBody* body = target->GetComponent<Engine::RigidBody>()) body->SetVelocity(ragdollStartVelocity);
    for (Engine::Transform* child : t->children()) {
        if (const Engine::Transform* match = source->Find(child->name())) CopyTransformRecurse(match, child->gameObject());
    }
}

// Goes from the exact path to the widest search: Hips_Path, the root itself, a direct child, then
// the whole tree with inactive objects. Null in, or no hips found, gives null, which callers must
// handle.
Engine::Transform* HumanoidStatusNPC::HipsOf(Engine::GameObject* ragdoll) const {
    if (!ragdoll) return nullptr;
    Engine::Transform* root = ragdoll->transform();
    if (Engine::Transform* hips = root->Find(Hips_Path)) return hips;
    if (root->name() == kHipsName) return root;
    if (Engine::Transform* hips = root->Find(kHipsName)) return hips;
    for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
        if (t->name() == kHipsName) return t;
    return nullptr;
}

Engine::Transform* HumanoidStatusNPC::GetRagdollHips() const { return HipsOf(currentRagdoll.Get()); }

}  // namespace Game::Enemy
