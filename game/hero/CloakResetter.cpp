/*
 * Switches the cloth off when the object is enabled and on again from Update once the countdown
 * has run out.
 */
#include "game/hero/CloakResetter.h"

#include "engine/core/Log.h"

namespace Game::Character::CharacterController {

void CloakResetter::Start() {
    if (!cloak.Get()) cloak = GetComponent<Engine::Cloth>();
}

void CloakResetter::OnEnable() {
    if (!cloak.Get()) cloak = GetComponent<Engine::Cloth>();
    Engine::Cloth* cloth = cloak.Get();
    if (!cloth) return;
    cloth->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::Update() {
    Engine::Cloth* cloth = cloak.Get();
    if (!cloth || reseted) return;
    // With Frames at 1, the first Update lowers the counter to 0 and the second enables the cloth.
    if (framesToWait >= 1) {
        --framesToWait;
        return;
    }
    cloth->SetEnabled(true);
    reseted = true;
    if (DebugLog) Engine::Log::Info("Cloak reseted");
}

}  // namespace Game::Character::CharacterController
