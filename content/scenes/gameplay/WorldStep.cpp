// The world's props in the play scene: the breakable street furniture with the breaker that restores it (its
// crash sound; the effect manager's floating numbers, the property penalty among them), the bollards that turn into bodies when struck, the two
// hazards, and the roadside parked cars around the hero with their spawn points.
#include "content/audio/SoundLibrary.h"
#include "content/city/RoadsideParking.h"
#include "content/city/WorldProps.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/FloatingNumbers.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/vehicles/CarTemplates.h"

#include "game/city/world/ObjectBreaker.h"
#include "game/city/world/RoadSideMainManager2.h"
#include "game/city/world/SectorItemManager.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/interface/hud/AllFxManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using Game::UI::AllFxManager;
using Game::World::ObjectBreaker;
using Game::World::RoadSideMainManager2;

using Game::World::SectorItemManager;

namespace Content {

using Engine::GameObject;

bool BuildWorldStep(GamePlayBuild& build) {
    const Engine::Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Engine::Vector3::zero;
    City::WorldProps::Place(start, build.city.root);

    if (build.managers) {
        if (auto* breaker = build.managers->GetComponentInChildren<ObjectBreaker>(true))
            breaker->crashSound = Audio::SoundLibrary::Get("CarHit");
        // The floating numbers and hit particles; the property penalty rises below the minimap.
        auto* fx = build.managers->GetComponentInChildren<AllFxManager>(true);
        if (!fx) fx = GameObject::Create("AllFxManager", build.managers->transform())->AddComponent<AllFxManager>();
        FloatingNumbers::Wire(fx, build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr);
    }

    // The parked cars: the grid of spawn points follows the hero; the game flow knows the manager.
    GameObject* parking = build.managers ? GameObject::Create("RoadSideManager", build.managers->transform())
                                         : GameObject::Create("RoadSideManager");
    parking->SetActive(false);
    auto* sectors = parking->AddComponent<SectorItemManager>();
    sectors->itemsParent = City::RoadsideParking::Place(start, parking)->transform();
    if (build.hero) sectors->player = build.hero->transform();
    auto* roadside = parking->AddComponent<RoadSideMainManager2>();
    roadside->sectorItemManager = sectors;
    for (const auto& car : Vehicles::CarTemplates::Cars())
        roadside->roadVehicles.emplace_back(Engine::Templates::Get(Vehicles::CarTemplates::TemplateName(car)));
    parking->SetActive(true);
    if (build.flow) build.flow->roadSideManager = roadside;
    return true;
}

}  // namespace Content
