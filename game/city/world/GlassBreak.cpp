/*
 * Lets a pane's shards fall by making their bodies dynamic, and puts them back by making them
 * kinematic at stored local poses. The three arrays run parallel to the child order, so getArrays
 * has to fill them before refresh can restore anything.
 */
#include "game/city/world/GlassBreak.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"

namespace Game::World {

void GlassBreak::coll() {
    if (Engine::AudioSource* sound = audioSource.Get()) sound->Play();
    for (const auto& ref : arrayRB)
        if (Engine::RigidBody* body = ref.Get()) body->SetIsKinematic(false);
}

void GlassBreak::refresh() {
    Engine::Transform* pane = transform();
    // Shards beyond the captured arrays are left alone rather than read past their end.
    const int count = std::min(pane->childCount(), static_cast<int>(arrayPos.size()));
    // With five children and three captured positions the loop handles children 0 to 2.
    for (int i = 0; i < count; ++i) {
        Engine::Transform* shard = pane->GetChild(i);
        const auto index = static_cast<std::size_t>(i);
        // The body and rotation arrays are checked on their own, since their lengths may differ; a
        // shard without a body still gets its pose back.
        if (Engine::RigidBody* body = index < arrayRB.size() ? arrayRB[index].Get() : nullptr) {
            body->SetIsKinematic(true);
        }
        shard->SetLocalPosition(arrayPos[index]);
        if (index < arrayRot.size()) shard->SetLocalEulerAngles(arrayRot[index]);
    }
}

void GlassBreak::getArrays() {
    Engine::Transform* pane = transform();
    const auto count = static_cast<std::size_t>(pane->childCount());
    arrayRB.assign(count, {});
    arrayPos.assign(count, {});
    arrayRot.assign(count, {});
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Transform* shard = pane->GetChild(static_cast<int>(i));
        arrayRB[i] = shard->GetComponent<Engine::RigidBody>();
        arrayPos[i] = shard->localPosition();
        arrayRot[i] = shard->localEulerAngles();
    }
}

}  // namespace Game::World
