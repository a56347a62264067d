/*
 * On waking, makes a trail under this object for each child of Targets and hands that child to the
 * trail's ParticleTrail as its target.
 */
#include "game/city/world/InitTrails.h"

#include "game/city/world/ParticleTrail.h"

namespace Game::World {

void InitTrails::Awake() {
    Engine::Transform* targets = Targets.Get();
    Engine::GameObject* prefab = trailPrefab.Get();
    // Without targets or a template no trail is made.
    if (!targets || !prefab) return;
    for (int i = 0; i < targets->childCount(); ++i) {
        Engine::GameObject* trail = Engine::Object::Instantiate(prefab, transform());
        trail->transform()->SetLocalPosition(Engine::Vector3::zero);
        trail->SetActive(true);
        if (auto* effect = trail->GetComponentInChildren<ParticleTrail>(true)) effect->Target = targets->GetChild(i);
    }
}

}  // namespace Game::World
