/*
 * Reparents its object under the ComboManager's when it starts; without a manager the object stays
 * where it is.
 */
#include "game/combat/combos/CombosPlaceholder.h"

#include "game/combat/combos/ComboManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Game::Weapons {

void CombosPlaceholder::Start() {
    if (ComboManager* manager = ComboManager::Instance()) transform()->SetParent(manager->transform(), true);
}

}  // namespace Game::Weapons
