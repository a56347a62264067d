/*
 * Registers one global instance and, when the hit key is released, looks for a living NPC in a
 * sphere round the hero and sets the blast off there. Both searches clear tTtTarget, then store
 * and return the first collider's NPC that TargetOf accepts, in the order physics reports them, so
 * it need not be the nearest.
 */
#include "game/combat/powers/SimpleHeroicAction.h"

#include "game/city/npc/HumanoidStatusNPC.h"
#include "game/combat/effects/Explosion.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

using Game::Enemy::HumanoidStatusNPC;

namespace Game::Character::CharacterController {

namespace {
Engine::Ref<SimpleHeroicAction> g_instance;
}

SimpleHeroicAction* SimpleHeroicAction::instance() { return g_instance.Get(); }

void SimpleHeroicAction::Awake() { g_instance = this; }

void SimpleHeroicAction::OnDestroy() {
    // When a newer instance has already registered itself, destroying the older one must not clear
    // the entry.
    if (g_instance == this) g_instance = nullptr;
}

Engine::Transform* SimpleHeroicAction::Hero() {
    // The lookup is repeated on each call until a hero exists, then kept; a player set beforehand
    // is used as it is.
    if (!player) {
        auto* manager = Game::Character::CharacterController::PlayerManager::Instance();
        if (Game::Character::CharacterController::Player* hero = manager ? manager->Player.Get() : nullptr)
            player = hero->transform();
    }
    return player.Get();
}

void SimpleHeroicAction::Update() {
    if (Hero() && Engine::Input::GetKeyUp(hitKey)) hitProcess();
}

Engine::Transform* SimpleHeroicAction::TargetOf(Engine::Collider* collider) {
    if (!collider) return nullptr;
    // The collider may sit on a limb, so the status is searched up the parents, and the NPC's own
    // transform is returned, not the limb's.
    auto* npc = collider->GetComponentInParent<HumanoidStatusNPC>();
    // A dead NPC is no target: a blast or a fighter would keep striking the body.
    if (!npc || npc->IsDead()) return nullptr;
    return npc->transform();
}

Engine::Transform* SimpleHeroicAction::getTarget_OSphere() {
    tTtTarget = nullptr;
    Engine::Transform* hero = Hero();
    if (!hero) return nullptr;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(hero->position(), detectRadius, detectLayerMask)) {
        if (Engine::Transform* target = TargetOf(collider)) {
            tTtTarget = target;
            return target;
        }
    }
    return nullptr;
}

Engine::Transform* SimpleHeroicAction::getTarget_OSphere_na() {
    tTtTarget = nullptr;
    Engine::Transform* hero = Hero();
    if (!hero) return nullptr;
    // The buffer takes 15 colliders: with 20 in range, five go unseen. Slots from found onward may
    // hold pointers of an earlier search and must not be read.
    const int found = Engine::Physics::OverlapSphereNonAlloc(hero->position(), detectRadius, hits, detectLayerMask);
    for (int i = 0; i < found; ++i) {
        if (Engine::Transform* target = TargetOf(hits[static_cast<std::size_t>(i)])) {
            tTtTarget = target;
            return target;
        }
    }
    return nullptr;
}

void SimpleHeroicAction::hitProcess() {
    Engine::Transform* target = getTarget_OSphere();
    Game::Effects::Explosion* blast = damageExplosion.Get();
    if (!target || !blast) return;
    blast->transform()->SetPosition(target->position() + Engine::Vector3::up);
    blast->Init(hOwner_.Get(), static_cast<float>(damage), static_cast<float>(range), {});
}

}  // namespace Game::Character::CharacterController
