/*
 * Turns the disabling of its object into one NPCDeadCall, made on the first component of the
 * CallBack object that implements the listener interface, then removes itself.
 */
#include "game/missions/MEnemy_DCaller.h"

#include "game/missions/Interface_NpcCallB_Tutorial.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

void MEnemy_DCaller::OnDisable() {
    if (Engine::Transform* tutorial = CallBack.Get()) {
        for (Engine::Component* c : tutorial->gameObject()->components()) {
            if (auto* listener = dynamic_cast<Interface_NpcCallB_Tutorial*>(c)) {
                listener->NPCDeadCall();
                break;
            }
        }
    }
    Engine::Object::Destroy(this);
}

}  // namespace Game::Missions
