#include "game/hero/PSpawnPointManager.h"

#include "game/hero/Player.h"

#include "engine/core/GameObject.h"

namespace {
Engine::Ref<PSpawnPointManager> g_instance;
}

PSpawnPointManager* PSpawnPointManager::Instance() {
    if (!g_instance.Get()) g_instance = Engine::FindObjectOfType<PSpawnPointManager>();
    return g_instance.Get();
}

void PSpawnPointManager::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void PSpawnPointManager::spawnHere() { PlaceAt(getSpawnPoint()); }

void PSpawnPointManager::spawnTutorial() { PlaceAt(initial_tut_SpawnPoint.Get()); }

void PSpawnPointManager::spawnDefaultPoint() { PlaceAt(defaultSpawnPoint.Get()); }

void PSpawnPointManager::PlaceAt(Engine::Transform* point) {
    if (!point) return;
    if (Player* hero = playerComponent.Get()) hero->SetEnabled(false);
    current = point;
    if (Engine::Transform* body = playerT.Get()) body->SetPositionAndRotation(point->position(), point->rotation());
    StartRoutine(EnableAfterPlacing());
}

Engine::Routine PSpawnPointManager::EnableAfterPlacing() {
    co_await Engine::WaitSeconds(0.4f);
    if (Player* hero = playerComponent.Get()) hero->SetEnabled(true);
}
