// The car dealer for "GamePlay" (not yet in its step list: with it there the race and police play tests end
// otherwise, not yet understood): a paved yard of its own just inside a park beside a road (off the street and its
// parking lane, clear of the park's trees), the park nearest the hero's start. Its three cars stand side by side,
// nose to the road, each fenced in by its blocker (the fence's pose is the car's home pose) with a trigger zone
// around it; standing in a locked car's zone offers it for one video on the HUD. An unlocked car's fence is gone
// and it drives out over the pavement.
#include "content/scenes/gameplay/DealerStep.h"

#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/ColouredBox.h"
#include "content/city/CityGenerator.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/DealerCarUnlock.h"
#include "game/foundation/ObjectRespawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;

// Low fences on four sides of a car's bay: the car cannot be driven out, or got into over them.
GameObject* Blocker(Engine::Transform* parent, const Vector3& at) {
    GameObject* fence = GameObject::Create("Blocker", parent);
    fence->transform()->SetPosition(at);
    const Engine::Color yellow{0.95f, 0.8f, 0.1f, 1.0f};
    ColouredBox("Left", fence->transform(), {-1.7f, 0.6f, 0.0f}, {0.15f, 1.2f, 5.6f}, yellow, true);
    ColouredBox("Right", fence->transform(), {1.7f, 0.6f, 0.0f}, {0.15f, 1.2f, 5.6f}, yellow, true);
    ColouredBox("Front", fence->transform(), {0.0f, 0.6f, 2.8f}, {3.5f, 1.2f, 0.15f}, yellow, true);
    ColouredBox("Back", fence->transform(), {0.0f, 0.6f, -2.8f}, {3.5f, 1.2f, 0.15f}, yellow, true);
    return fence;
}

}  // namespace

// The yard: three bays of kBay across, kYardDepth deep from the pavement's inner edge.
constexpr float kBay = 5.0f, kYardDepth = 9.0f;

DealerYard FindDealerYard(const Vector3& near) {
    using City::Area;
    using City::CityMetrics;
    static const City::CityLayout city = City::CityGenerator::Generate();
    const float width = 3.0f * kBay + 2.0f;
    auto clear = [&](const Area& yard) {
        const Area margin{yard.minX - 1.5f, yard.minZ - 1.5f, yard.maxX + 1.5f, yard.maxZ + 1.5f};
        for (const City::Prop& prop : city.props)
            if (margin.Contains(prop.position.x, prop.position.z)) return false;
        for (const City::Building& building : city.buildings)
            if (building.footprint.Overlaps(margin)) return false;
        return true;
    };
    DealerYard best;
    float bestDistance = 1e30f;
    for (const City::Block& block : city.blocks) {
        if (block.kind != City::BlockKind::Park) continue;
        const Area inner = block.area.Inset(CityMetrics::SidewalkWidth);
        // Each side of the park, the yard's back to the park and its mouth on the pavement; the cars face the road.
        struct Side {
            Area yard;
            float yaw;
        };
        const float cx = inner.centerX(), cz = inner.centerZ();
        const Side sides[] = {
            {{cx - width * 0.5f, inner.minZ, cx + width * 0.5f, inner.minZ + kYardDepth}, 180.0f},
            {{cx - width * 0.5f, inner.maxZ - kYardDepth, cx + width * 0.5f, inner.maxZ}, 0.0f},
            {{inner.minX, cz - width * 0.5f, inner.minX + kYardDepth, cz + width * 0.5f}, 270.0f},
            {{inner.maxX - kYardDepth, cz - width * 0.5f, inner.maxX, cz + width * 0.5f}, 90.0f},
        };
        for (const Side& side : sides) {
            const float dx = side.yard.centerX() - near.x, dz = side.yard.centerZ() - near.z;
            const float distance = dx * dx + dz * dz;
            if (distance >= bestDistance || !clear(side.yard)) continue;
            bestDistance = distance;
            best = {true, side.yard, side.yaw};
        }
    }
    return best;
}

namespace {

Game::Shop::DealerCarUnlock* BuildDealer(GamePlayBuild& build, const DealerYard& yard) {
    GameObject* lot = GameObject::Create("CarDealer");
    auto* dealer = lot->AddComponent<Game::Shop::DealerCarUnlock>();
    // The offer, on the HUD: its title and the video button.
    if (build.hud) {
        auto* canvas = build.hud->GetComponent<Engine::RectTransform>();
        Engine::RectTransform* dialog = HudCanvas::Place("DealerDialog", canvas, {0.5f, 0.0f}, {520.0f, 160.0f}, {0.0f, 180.0f});
        HudCanvas::Paint(dialog, {0.05f, 0.07f, 0.12f, 0.92f}, false);
        Engine::UI::Text* header = HudCanvas::AddText(dialog->transform(), "Header", "", HudCanvas::FontSize);
        header->gameObject()->GetComponent<Engine::RectTransform>()->SetSizeDelta({500.0f, 50.0f});
        header->gameObject()->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 40.0f});
        Engine::RectTransform* watch = HudCanvas::Place("WatchVideo", dialog, {0.5f, 0.5f}, {300.0f, 60.0f}, {0.0f, -35.0f});
        HudCanvas::Paint(watch, {0.25f, 0.65f, 0.3f, 1.0f}, false);
        HudCanvas::AddText(watch->transform(), "Label", "WATCH VIDEO", HudCanvas::FontSize)->SetRaycastTarget(false);
        watch->gameObject()->AddComponent<Engine::UI::Button>()->onClick().AddBinding(dealer, "WatchRewardAd");
        dialog->gameObject()->SetActive(false);
        dealer->unlockDialog = dialog->gameObject();
        dealer->headerText = header;
    }
    // The yard's paving, just over the park's grass.
    const Vector3 middle{yard.area.centerX(), City::CityMetrics::CurbHeight, yard.area.centerZ()};
    ColouredBox("YardPaving", lot->transform(), middle + Vector3(0.0f, 0.01f, 0.0f),
        {yard.area.width(), 0.02f, yard.area.depth()}, {0.42f, 0.42f, 0.45f, 1.0f}, false);
    const Engine::Quaternion facing = Engine::Quaternion::Euler(0.0f, yard.yaw, 0.0f);
    const Vector3 across = facing * Vector3(1.0f, 0.0f, 0.0f);
    const struct {
        const char* key;
        const char* templateName;
        const char* shown;
    } kCars[] = {{"DealerCar_Cervo", "Car_Cervo", "CERVO"}, {"DealerCar_Jeep", "Car_Jeep", "JEEP"}, {"DealerCar_Taxi", "Car_Taxi", "TAXI"}};
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = middle + across * (kBay * static_cast<float>(i - 1));
        GameObject* blocker = Blocker(lot->transform(), at);
        blocker->transform()->SetRotation(facing);
        GameObject* source = Engine::Templates::TryGet(kCars[i].templateName);
        GameObject* car = source ? Engine::Object::Instantiate(source, at + Vector3(0.0f, 0.3f, 0.0f), blocker->transform()->rotation())
                                 : GameObject::Create(kCars[i].key);
        car->SetName(kCars[i].key);
        car->transform()->SetParent(lot->transform(), true);
        GameObject* zone = GameObject::Create("Zone", blocker->transform());
        auto* volume = zone->AddComponent<Engine::BoxCollider>();
        volume->SetCenter({0.0f, 1.0f, 0.0f});
        volume->SetSize({5.0f, 2.0f, 7.5f});
        volume->SetIsTrigger(true);
        auto* trigger = zone->AddComponent<Game::Shop::DealerCarTrigger>();
        trigger->index = i;
        trigger->car_name = kCars[i].shown;
        trigger->car_UnlockDealer = dealer;
        dealer->cars.emplace_back(car);
        dealer->carColliders.emplace_back(blocker);
    }
    return dealer;
}

}  // namespace

bool BuildDealerStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    const Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Vector3::zero;
    const DealerYard yard = FindDealerYard(start);
    if (!yard.found) {
        Engine::Log::Error("The car dealer found no park with a clear side for its yard");
        return true;
    }
    Engine::Log::Debug("The car dealer's yard: x {:.0f} to {:.0f}, z {:.0f} to {:.0f} (the start at {:.0f}, {:.0f})", yard.area.minX,
                       yard.area.maxX, yard.area.minZ, yard.area.maxZ, start.x, start.z);
    BuildDealer(build, yard);
    return true;
}

}  // namespace Content
