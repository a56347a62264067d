/*
 * Copies the template instead of using it up, so this object can be enabled again for another
 * blast; the copy hangs under this object.
 */
#include "game/combat/effects/SP_VomDamage.h"

#include "game/combat/effects/Explosion.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "engine/core/GameObject.h"

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Game::Character {

void SP_VomDamage::OnEnable() {
    Engine::Transform* original = ExplosionDamageObj.Get();
    if (!original) return;
    Engine::GameObject* copy = Engine::Object::Instantiate(original->gameObject(), transform());
    temp = copy->transform();
    PlayerInteractionsManager* hub = PlayerInteractionsManager::Instance();
    Game::Character::CharacterController::Player* hero = hub ? hub->Player() : nullptr;
    // Init comes before SetActive. A template without an Explosion is still copied, activated and
    // destroyed after CopyLifeTime.
    if (auto* explosion = copy->GetComponent<Game::Effects::Explosion>()) {
        Engine::GameObject* spared[] = {hero ? hero->gameObject() : nullptr};
        explosion->Init(hero, spared);
    }
    copy->SetActive(true);
    Engine::Destroy(copy, CopyLifeTime);
}

}  // namespace Game::Character
