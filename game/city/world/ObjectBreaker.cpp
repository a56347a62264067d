/*
 * Breaks props and later puts them back. populateBreakable records a prop's pose while it still
 * stands; breakNow marks it as broken, tells it so by message and starts restoreObject, which
 * waits, resets the pose and drops the entry. The list is keyed by object id, and alreadyCollided
 * in an entry keeps a second restore from starting.
 */
#include "game/city/world/ObjectBreaker.h"

#include "game/interface/hud/AllFxManager.h"
#include "game/interface/audio/PointSoundManager.h"

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

using Game::UI::AllFxManager;

namespace Game::World {

namespace {
Engine::Ref<ObjectBreaker> g_instance;
}

ObjectBreaker* ObjectBreaker::instance() { return g_instance.Get(); }

void ObjectBreaker::Awake() {
    // The first breaker to wake keeps the slot while it lives, but the shared layer mask is taken
    // from whichever woke last.
    if (!g_instance.Get()) g_instance = this;
    stLayerMask = layerMask;
}

void ObjectBreaker::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void ObjectBreaker::populateBreakable(Engine::GameObject* object) {
    // A prop already listed keeps its first pose; recording it again after a push would restore it
    // to the wrong place.
    if (!object || breakablesList.count(object->id())) return;
    Engine::Transform* t = object->transform();
    justPopulateBreakable(object, posKey{t->position(), t->rotation(), 0, false});
}

void ObjectBreaker::justPopulateBreakable(Engine::GameObject* object, const posKey& key) {
    breakablesList[object->id()] = Entry{object, key};
    // Dynamic but asleep: it stays where it stands until something pushes it.
    if (auto* body = object->GetComponent<Engine::RigidBody>()) {
        body->SetIsKinematic(false);
        body->Sleep();
    }
    updateBLCount();
}

void ObjectBreaker::breakNow(Engine::GameObject* object) {
    if (!object) return;
    const Engine::Vector3 at = object->transform()->position();
    // Played before the broken check, so repeated hits are heard too.
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance()) sounds->Play3DSoundOnPoint(at, crashSound);
    auto it = breakablesList.find(object->id());
    if (it != breakablesList.end()) {
        tempPK = it->second.key;
        // Counted on a copy, which is stored only if this hit really breaks the prop.
        ++tempPK.waitT;
        // A prop waiting for its restore only makes the sound; its wait is not prolonged.
        if (tempPK.alreadyCollided) return;
        tempPK.alreadyCollided = true;
        it->second.key = tempPK;
    } else {
        // An unlisted prop has no recorded pose, so the place where it is hit becomes the place it
        // returns to.
        Engine::Transform* t = object->transform();
        tempPK = posKey{t->position(), t->rotation(), 0, true};
        justPopulateBreakable(object, tempPK);
    }
    collidedOnce(object, tempPK);
}

void ObjectBreaker::collidedOnce(Engine::GameObject* object, const posKey& key) {
    // The routine gets its own copy of the key, so later changes to tempPK or the entry do not
    // alter this wait or pose.
    StartRoutine(restoreObject(object, key));
    object->SendMessage("destructed");
    // Last: a scene without the penalty's template fails here, after the prop's return is on its way.
    if (AllFxManager* fx = AllFxManager::Instance()) fx->playPropDamage(object->transform()->position());
}

Engine::Routine ObjectBreaker::restoreObject(Engine::Ref<Engine::GameObject> prop, posKey key) {
    co_await Engine::WaitSeconds(RestorePeriod);
    // A listed prop breaks with waitT at 1 and waits two periods in all; an unlisted one has 0 and
    // waits one.
    while (key.waitT > 0) {
        co_await Engine::WaitSeconds(RestorePeriod);
        --key.waitT;
    }
    Engine::GameObject* object = prop.Get();
    // The prop may have been destroyed during the wait, so it is looked up again.
    if (!object) co_return;
    tempRB = object->GetComponent<Engine::RigidBody>();
    if (Engine::RigidBody* body = tempRB.Get()) {
        // Held still and stripped of its motion before the move, so it does not drift off from its
        // restored pose.
        body->SetIsKinematic(true);
        body->SetVelocity(Engine::Vector3::zero);
        body->SetAngularVelocity(Engine::Vector3::zero);
    }
    object->transform()->SetPositionAndRotation(key.pos, key.rot);
    // With the entry gone the prop counts as whole again, and its next break starts a new restore.
    breakablesList.erase(object->id());
    updateBLCount();
    // Brings back a prop that was switched off while broken.
    object->SetActive(true);
}

bool ObjectBreaker::IsRegistered(const Engine::GameObject* object) const {
    return object && breakablesList.count(object->id()) > 0;
}

bool ObjectBreaker::IsBroken(const Engine::GameObject* object) const {
    if (!object) return false;
    auto it = breakablesList.find(object->id());
    // Being listed is not enough: a prop that was registered but not yet hit is not broken.
    return it != breakablesList.end() && it->second.key.alreadyCollided;
}

}  // namespace Game::World
