// The collectibles of "GamePlay": two sets of three, ropes on the roofs nearest the hero's start and hooks in
// the parks nearest it, each on a respawner under "Collectibles" that the stash switches with its sector; and
// the collectibles manager under "Managers", made after the quest hub so the collection achievements hear its
// start.
#include "content/city/CityGenerator.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/pickups/PickupTemplates.h"

#include "game/economy/CollectionPickUpsManager.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/foundation/StashManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using Types = Game::GlobalComponent::CollectionPickUpsManager::CollectionTypes;

// Roofs treats this as an upper limit, while Parks goes round again until it is reached.
constexpr int kPerSet = 3;
// Off the park's fountain, on its lawn.
constexpr float kLawnOffset = 14.0f;

// Squared distance on the ground plane, without height. The squares sort in the same order as the
// distances, so no root is needed.
float Distance2(const Vector3& a, float x, float z) { return (a.x - x) * (a.x - x) + (a.z - z) * (a.z - z); }

// Sorts pointers into the layout instead of copying the buildings. The result holds plain
// positions, so it does not depend on the layout afterwards.
std::vector<Vector3> Roofs(const City::CityLayout& layout, const Vector3& start) {
    std::vector<const City::Building*> buildings;
    for (const City::Building& building : layout.buildings) buildings.push_back(&building);
    std::sort(buildings.begin(), buildings.end(), [&](const City::Building* a, const City::Building* b) {
        return Distance2(start, a->footprint.centerX(), a->footprint.centerZ()) <
               Distance2(start, b->footprint.centerX(), b->footprint.centerZ());
    });
    std::vector<Vector3> spots;
    // Stops early when the city has fewer than three buildings, in which case the set is smaller.
    // Each rope sits at the centre of the footprint, at roof height.
    for (std::size_t i = 0; i < buildings.size() && spots.size() < kPerSet; ++i)
        spots.push_back({buildings[i]->footprint.centerX(), buildings[i]->top(), buildings[i]->footprint.centerZ()});
    return spots;
}

// Uses the same nearest-first order as Roofs, over the blocks marked as parks, and returns nothing
// when there are none.
std::vector<Vector3> Parks(const City::CityLayout& layout, const Vector3& start) {
    std::vector<const City::Block*> parks;
    for (const City::Block& block : layout.blocks)
        if (block.kind == City::BlockKind::Park) parks.push_back(&block);
    std::sort(parks.begin(), parks.end(), [&](const City::Block* a, const City::Block* b) {
        return Distance2(start, a->area.centerX(), a->area.centerZ()) < Distance2(start, b->area.centerX(), b->area.centerZ());
    });
    std::vector<Vector3> spots;
    // One a park, round the nearest ones again when there are fewer than three.
    for (std::size_t i = 0; !parks.empty() && spots.size() < kPerSet; ++i) {
        // With two parks, i = 2 gives 2 % 2 = 0, the nearest park again, and 2 / 2 = 1, an odd
        // round, so the side becomes -1 and the hook lies 14 m west of the centre instead of east.
        // The empty test in the loop head prevents a division by zero here.
        const City::Area& area = parks[i % parks.size()]->area;
        const float side = (i / parks.size()) % 2 == 0 ? 1.0f : -1.0f;
        spots.push_back({area.centerX() + side * kLawnOffset, City::CityMetrics::CurbHeight, area.centerZ()});
    }
    return spots;
}

// Places a respawner and not the item itself. Without a stash the spot still exists, but no sector
// switches it.
void Spot(GameObject* container, const std::string& name, const Vector3& at, const char* prefab,
          Game::GlobalComponent::StashManager* stash) {
    GameObject* spot = GameObject::Create(name, container->transform());
    spot->transform()->SetPosition(at);
    auto* respawner = spot->AddComponent<Game::GlobalComponent::ObjectRespawner>();
    respawner->ObjectPrefab = Engine::Templates::Get(prefab);
    respawner->ObjectType = Game::GlobalComponent::RespawnedObjectType::CollectionItem;
    if (stash) stash->ObjectsToManage.emplace_back(spot);
}

}  // namespace

bool BuildCollectionsStep(GamePlayBuild& build) {
    if (!build.managers) throw Engine::Error("the collectibles need \"Managers\": put their step after \"managers\"");
    PickupTemplates::RegisterCollectibles();
    // Static, so the plan is generated on the first run only and reused after that.
    static const City::CityLayout layout = City::CityGenerator::Generate();
    // Without a hero's start the nearest roofs and parks are counted from the world origin.
    const Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Vector3::zero;
    // The argument includes inactive children, so a stash that is switched off is still found. It
    // may be null, which Spot allows for.
    auto* stash = build.managers->GetComponentInChildren<Game::GlobalComponent::StashManager>(true);

    GameObject* container = GameObject::Create("Collectibles");
    int n = 0;
    for (const Vector3& roof : Roofs(layout, start))
        Spot(container, "Rope " + std::to_string(n++), roof, PickupTemplates::Collectible(Types::Rope), stash);
    // Numbering starts again, so each set runs from 0 under its own prefix.
    n = 0;
    for (const Vector3& lawn : Parks(layout, start))
        Spot(container, "Hook " + std::to_string(n++), lawn, PickupTemplates::Collectible(Types::Hook), stash);

    GameObject* managerObject = GameObject::Create("CollectionPickUpsManager", build.managers->transform());
    managerObject->SetActive(false);  // filled before it wakes
    managerObject->AddComponent<Game::GlobalComponent::CollectionPickUpsManager>()->collectionsContainer =
        container->transform();
    // Switched on only after the container is assigned and all spots are in it.
    managerObject->SetActive(true);
    return true;
}

}  // namespace Content
