/*
 * Cycles through each group of effects separately: allIndex runs parallel to allP and holds one
 * cursor per group. playFx takes its object through getPooledObject and stores the result in pFx,
 * null included.
 */
#include "game/city/world/RandomizeSinglePooler.h"

#include "engine/math/Random.h"

namespace Game::World {

void RandomizeSinglePooler::Start() { allIndex.assign(allP.size(), 0); }

Engine::GameObject* RandomizeSinglePooler::getPooledObject() {
    if (allP.empty()) return nullptr;
    // Groups added since Start begin at their first child, while the others keep their place.
    if (allIndex.size() != allP.size()) allIndex.resize(allP.size(), 0);
    const auto a = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(allP.size())));
    Engine::Transform* group = allP[a].Get();
    // An empty (or missing) group has nothing to hand out.
    if (!group || group->childCount() == 0) return nullptr;
    int& next = allIndex[a];
    // The group may have lost children since the cursor was stored.
    if (next >= group->childCount()) next = 0;
    Engine::GameObject* object = group->GetChild(next)->gameObject();
    object->SetActive(true);
    pObject = object;
    // With three children the cursor runs 0, 1, 2, 0.
    next = (next + 1) % group->childCount();
    return object;
}

void RandomizeSinglePooler::playFx(const Engine::Vector3& position) {
    Engine::GameObject* object = getPooledObject();
    pFx = object;
    if (!object) return;
    object->transform()->SetPosition(position);
    object->SetActive(true);
}

}  // namespace Game::World
