/*
 * Keeps the race standings as shared racer entries ordered by Racer::CompareTo. The cached
 * reference is set in Awake and cleared in OnDestroy, and Instance searches the scene whenever it
 * is empty.
 */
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

std::shared_ptr<Racer> RacePositionController::AddItem(std::shared_ptr<Racer> racer, bool isPlayer) {
    // Sort dereferences its entries unchecked, so a null racer is turned away here.
    if (!racer) return racer;
    if (isPlayer) playerRacer = racer;
    raceTable.push_back(racer);
    return racer;
}

int RacePositionController::GetIndexOfItem(const Racer* racer) const {
    for (std::size_t i = 0; i < raceTable.size(); ++i) {
        if (raceTable[i].get() == racer) return static_cast<int>(i);
    }
    return -1;
}

void RacePositionController::Sort() {
    std::sort(raceTable.begin(), raceTable.end(), [](const std::shared_ptr<Racer>& a, const std::shared_ptr<Racer>& b) {
        // A racer on lap 2 gives -1 against one on lap 1 and sorts in front.
        return a->CompareTo(*b) < 0;
    });
}

}  // namespace Game::Missions
