/*
 * Sorts trigger entries by the collider's tag and passes them to the rampage or fly manager. Rings
 * bypass AcceptOffer, so several flown through in quick succession all count.
 */
#include "game/missions/PlayerGTrigger.h"

#include "game/missions/FlyMissionManager.h"
#include "game/missions/RampageMissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Game::Missions {

bool PlayerGTrigger::AcceptOffer() {
    const float now = Engine::Time::time();
    // An offer accepted at 10.0 s blocks others until 11.2 s. A refused touch leaves the stamp
    // alone, so it does not lengthen the wait.
    if (now < time + kOfferDamping) return false;
    time = now;
    return true;
}

void PlayerGTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag("rampage")) {
        if (AcceptOffer() && RMM) RMM->triggeredDisk(other.gameObject());
    } else if (other.CompareTag("flyMTrigger")) {
        if (AcceptOffer() && FMM) FMM->triggeredInMainFlyCP();
    } else if (other.CompareTag("flyRing")) {
        if (FMM) FMM->aquireRegularRing();
    } else if (other.CompareTag("flyEndRing")) {
        if (FMM) FMM->aquireFinalRing();
    }
}

}  // namespace Game::Missions
