/*
 * Takes one instance of the template from the pool at this object's own position and rotation;
 * without a template it does nothing.
 */
#include "game/city/ai/NPCSpawner.h"

#include "game/city/ai/NPCBehaviour.h"
#include "game/foundation/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vorbek::AI::NPC {

void NPCSpawner::Awake() {
    NPCBehaviour* prefab = m_NPCPrefab.Get();
    if (!prefab) return;
    Game::GlobalComponent::PoolManager::Instance().GetFromPool(prefab->gameObject(), transform()->position(), transform()->rotation());
}

}  // namespace Vorbek::AI::NPC
