// The garage and the shop's guidance in "GamePlay": the garage manager over the garage spot's respawner and
// sensor (the car chosen in the shop waits there), and the highlights of a buy-item quest: gold frames on the
// HUD's shop button, the shop's close button and its buy button, and a gold marker over the shop screen.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/economy/GarageManager.h"
#include "game/economy/ShopManager.h"
#include "game/economy/UIHighlightsManager.h"
#include "game/foundation/ObjectRespawner.h"
#include "game/vehicles/GarageSensor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string_view>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;

const Engine::Color kGold{1.0f, 0.82f, 0.2f, 0.55f};

Engine::Transform* Named(Engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (Engine::UI::Button* button : root->GetComponentsInChildren<Engine::UI::Button>(true))
        if (button->gameObject()->name() == name) return button->transform();
    return nullptr;
}

// A frame a little larger than the button, over it, that lets taps through.
GameObject* Mark(Engine::Transform* button) {
    RectTransform* mark = RectTransform::Create("Highlight", button);
    mark->SetAnchorMin({0.0f, 0.0f});
    mark->SetAnchorMax({1.0f, 1.0f});
    mark->SetSizeDelta({12.0f, 12.0f});
    HudCanvas::Paint(mark, kGold, false)->SetRaycastTarget(false);
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

}  // namespace

bool BuildGarageStep(GamePlayBuild& build) {
    if (!build.managers) return true;
    if (build.garage) {
        GameObject* object = GameObject::Create("GarageManager", build.managers->transform());
        auto* garage = object->AddComponent<Game::Items::GarageManager>();
        garage->MainRespawner = build.garage;
        garage->GarageSensor = build.garage->gameObject()->GetComponent<Game::Vehicle::GarageSensor>();
    }

    auto* shop = build.managers->GetComponentInChildren<Game::Shop::ShopManager>(true);
    GameObject* categories = shop ? shop->Links.Categories.Get() : nullptr;
    if (!categories) return true;
    auto* highlights = GameObject::Create("UIHighlights", build.managers->transform())->AddComponent<Game::Shop::UIHighlightsManager>();
    if (Engine::Transform* button = Named(build.hud, "ShopButton")) highlights->m_ShopButtons.emplace_back(Mark(button));
    Engine::Transform* screen = categories->transform()->parent();
    if (Engine::Transform* close = Named(categories->transform()->root()->gameObject(), "CloseButton"))
        highlights->m_ExitShopButton = Mark(close);
    if (GameObject* buy = shop->Links.BuyButton.Get()) highlights->m_BuyShopButton = Mark(buy->transform());
    if (screen) {
        RectTransform* marker = RectTransform::Create("HighlightMarker", screen);
        marker->SetSizeDelta({36.0f, 36.0f});
        HudCanvas::Paint(marker, {1.0f, 0.82f, 0.2f, 0.9f})->SetRaycastTarget(false);
        marker->gameObject()->SetActive(false);
        highlights->m_DinamicHighLights = marker->gameObject();
    }
    return true;
}

}  // namespace Content
