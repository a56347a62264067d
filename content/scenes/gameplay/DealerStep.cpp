// The car dealer for "GamePlay" (not yet in its step list: no spot on the parking lane leaves the street's
// police and riders their way). Its three cars stand in a row on the parking
// lane past the garage spot, each fenced in by its blocker (the fence's pose is the car's home pose) with a
// trigger zone around it; standing in a locked car's zone offers it for one video on the HUD.
#include "content/ProjectSettings.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/DealerCarUnlock.h"
#include "game/foundation/ObjectRespawner.h"

#include "engine/core/GameObject.h"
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

GameObject* Box(const char* name, Engine::Transform* parent, Vector3 at, Vector3 size, Engine::Color color, bool collide) {
    GameObject* box = Engine::CreatePrimitive(Engine::PrimitiveType::Cube);
    box->SetName(name);
    box->transform()->SetParent(parent, false);
    box->transform()->SetLocalPosition(at);
    box->transform()->SetLocalScale(size);
    auto material = Engine::Material::Create("Standard");
    material->SetColor(color);
    box->GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    if (collide) {
        box->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
        box->AddComponent<Engine::BoxCollider>();
    }
    return box;
}

// Low fences on four sides of a car's bay: the car cannot be driven out, or got into over them.
GameObject* Blocker(Engine::Transform* parent, const Vector3& at) {
    GameObject* fence = GameObject::Create("Blocker", parent);
    fence->transform()->SetPosition(at);
    const Engine::Color yellow{0.95f, 0.8f, 0.1f, 1.0f};
    Box("Left", fence->transform(), {-1.7f, 0.6f, 0.0f}, {0.15f, 1.2f, 5.6f}, yellow, true);
    Box("Right", fence->transform(), {1.7f, 0.6f, 0.0f}, {0.15f, 1.2f, 5.6f}, yellow, true);
    Box("Front", fence->transform(), {0.0f, 0.6f, 2.8f}, {3.5f, 1.2f, 0.15f}, yellow, true);
    Box("Back", fence->transform(), {0.0f, 0.6f, -2.8f}, {3.5f, 1.2f, 0.15f}, yellow, true);
    return fence;
}

Game::Shop::DealerCarUnlock* BuildDealer(GamePlayBuild& build, const Vector3& start) {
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
    // Three cars well past the garage spot and the two-wheelers (whose riders the street needs), facing the street
    // as the parked cars do.
    const struct {
        const char* key;
        const char* templateName;
        const char* shown;
    } kCars[] = {{"DealerCar_Cervo", "Car_Cervo", "CERVO"}, {"DealerCar_Jeep", "Car_Jeep", "JEEP"}, {"DealerCar_Taxi", "Car_Taxi", "TAXI"}};
    for (int i = 0; i < 3; ++i) {
        const Vector3 at = start + Vector3(80.0f + 10.0f * static_cast<float>(i), 0.0f, 0.0f);
        GameObject* blocker = Blocker(lot->transform(), at);
        blocker->transform()->SetRotation(Engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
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
    BuildDealer(build, build.garage ? build.garage->transform()->position() : start);
    return true;
}

}  // namespace Content
