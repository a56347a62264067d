#include "game/missions/RacePositionController.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace Game::Missions {

namespace {
Engine::Ref<RacePositionController> g_instance;
}

RacePositionController* RacePositionController::Instance() {
    if (!g_instance.Get()) g_instance = Engine::Object::FindObjectOfType<RacePositionController>();
    return g_instance.Get();
}

void RacePositionController::Awake() { g_instance = this; }

void RacePositionController::OnDestroy() {
    if (g_instance.Get() == this) g_instance = nullptr;
}

void RacePositionController::AddItem(std::shared_ptr<Racer> racer, bool isPlayer) {
    if (!racer) return;
    if (isPlayer) playerRacer = racer;
    racers.push_back(std::move(racer));
}

std::vector<std::shared_ptr<Racer>> RacePositionController::Ordered() const {
    std::vector<std::shared_ptr<Racer>> ordered = racers;
    std::stable_sort(ordered.begin(), ordered.end(), [](const std::shared_ptr<Racer>& a, const std::shared_ptr<Racer>& b) {
        return a->CompareTo(*b) < 0;
    });
    return ordered;
}

}  // namespace Game::Missions
