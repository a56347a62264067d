/*
 * Starts the derby when this component is enabled: it switches on the canvas, the opponents with
 * their drivers and the player's car, then swaps the intro cutscene for the race camera and
 * minimap, and finally logs the start. Unset references are skipped.
 */
#include "game/missions/StartDerby.h"

#include "game/ads/analytics/FirebaseInit.h"
#include "game/missions/AI_DerbyCar.h"
#include "game/missions/DerbyCar.h"
#include "game/vehicles/PackageCarController.h"

#include "engine/core/GameObject.h"

namespace Game::Missions {

namespace {

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void StartDerby::OnEnable() {
    SetActive(canvas, true);
    for (std::size_t i = 0; i < derbyCarScripts.size(); ++i) {
        if (AI_DerbyCar* car = derbyCarScripts[i].Get()) car->SetEnabled(true);
        // Cars and drivers are matched by index, and the driver list may be shorter: with four
        // cars and three drivers, the last car is enabled alone.
        if (i < rccAIController.size()) {
            if (auto* driver = rccAIController[i].Get()) driver->SetEnabled(true);
        }
    }
    if (DerbyCar* car = derbyCar.Get()) car->SetEnabled(true);
    SetActive(introCutScene, false);
    SetActive(rccCamera, true);
    SetActive(miniMap, true);
    if (auto* analytics = Game::Ads::FirebaseInit::Instance()) analytics->LogEvent("Derby_Started");
}

}  // namespace Game::Missions
