/*
 * Chooses where the hero starts and puts him there. His position is saved as JSON in the
 * preferences on quitting; on the next start it serves only to pick the nearest spawn point, and
 * he is placed on that point, not on the saved spot. All spawn calls end in PlaceAt, which
 * switches the player component off, moves the body and starts a routine that switches it on
 * again. The hook at the end runs this for regular play.
 */
#include "game/hero/PSpawnPointManager.h"

#include "game/foundation/GameFlowManagerExp.h"
#include "game/foundation/Hook.h"
#include "game/hero/DontGoThroughThings.h"
#include "game/hero/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

#include <cmath>
#include <limits>

namespace Game::Character::CharacterController {

using Game::GlobalComponent::GameFlowManagerExp;

namespace {
Engine::Ref<PSpawnPointManager> g_instance;

bool IsFinite(const Engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

PSpawnPointManager* PSpawnPointManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PSpawnPointManager>();
    return g_instance.Get();
}

void PSpawnPointManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PSpawnPointManager::OnApplicationQuit() { savePos(); }

void PSpawnPointManager::savePos() {
    const Engine::Transform* hero = playerT.Get();
    // Without a hero the earlier save stays as it is.
    if (!hero) return;
    Engine::Prefs::SetString(playerPOSITION_PREF, Engine::JsonUtility::ToJson(hero->position()));
    Engine::Prefs::Save();
}

// Returns false when nothing usable is saved, and loadedPosition changes only on success, so a bad
// save falls back to the default point.
bool PSpawnPointManager::loadPos() {
    const std::string text = Engine::Prefs::GetString(playerPOSITION_PREF, {});
    if (text.empty()) return false;
    Engine::Vector3 read;
    try {
        read = Engine::JsonUtility::FromJson<Engine::Vector3>(text);
    } catch (const Engine::JsonError& error) {
        Engine::Log::Warning("PSpawnPointManager: the saved \"{}\" is unreadable ({}); starting at the default point",
                             playerPOSITION_PREF, error.what());
        return false;
    }
    // A NaN would make every distance comparison in getSpawnPoint false.
    if (!IsFinite(read)) {
        Engine::Log::Warning("PSpawnPointManager: the saved \"{}\" is no finite position; starting at the default point",
                             playerPOSITION_PREF);
        return false;
    }
    loadedPosition = read;
    return true;
}

Engine::Transform* PSpawnPointManager::getSpawnPoint() {
    if (!loadPos()) return defaultSpawnPoint.Get();
    Engine::Transform* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();
    for (const auto& ref : spawnPoints) {
        Engine::Transform* point = ref.Get();
        // Empty entries in the list are skipped.
        if (!point) continue;
        const double distance = distanceFormula(loadedPosition, point->position());
        // Strictly less, so of two equally near points the first in the list wins.
        if (distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    // With a valid save but no usable point in the list, the default is still used; the result is
    // null only when that is unset too.
    return best ? best : defaultSpawnPoint.Get();
}

void PSpawnPointManager::spawnHere() { PlaceAt(getSpawnPoint()); }

void PSpawnPointManager::spawnTutorial() { PlaceAt(initial_tut_SpawnPoint.Get()); }

void PSpawnPointManager::spawnDefaultPoint() { PlaceAt(defaultSpawnPoint.Get()); }

void PSpawnPointManager::PlaceAt(Engine::Transform* point) {
    if (!point) {
        Engine::Log::Error("PSpawnPointManager: no point to place the hero at");
        return;
    }
    // Off before the move, so the component does not work on the body until PlacingTime has
    // passed. The early return above comes first, so a missing point never leaves it off.
    if (Player* hero = playerComponent.Get()) hero->SetEnabled(false);
    current = point;
    if (Engine::Transform* body = playerT.Get()) {
        body->SetPositionAndRotation(point->position(), point->rotation());
        // A placement, not a move: the tunnelling guard must not put him back where he was.
        if (auto* guard = body->GetComponent<DontGoThroughThings>()) guard->SetPrevPostion(point->position() + guard->offset);
    }
    StartRoutine(EnableAfterPlacing());
}

Engine::Routine PSpawnPointManager::EnableAfterPlacing() {
    co_await Engine::WaitSeconds(PlacingTime);
    // Looked up again after the wait, since the hero may have been destroyed meanwhile.
    if (Player* hero = playerComponent.Get()) hero->SetEnabled(true);
}

namespace {
// Regular play puts the hero on his spawn point.
const Game::GlobalComponent::HookInstaller spawnHero(GameFlowManagerExp::SpawnHero, [] {
    PSpawnPointManager* spawns = PSpawnPointManager::Instance();
    if (spawns) spawns->spawnHere();
    // Tells the hook's caller whether a manager was there to do the placing; a missing point still
    // counts as true.
    return spawns != nullptr;
});
}  // namespace

}  // namespace Game::Character::CharacterController
