// How the hero takes over vehicles in "GamePlay": the HUD's get-in button with the kind icons and the ad badge
// and its get-out button, the vehicle panels' own get-out buttons, and the interstitial played on entry with
// its loading panel, all wired to the vehicle-use hub.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/VehicleButtons.h"

#include "game/ads/advertising/InterstialAdZ.h"
#include "game/hero/PlayerInteractionsManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

using Game::Ads::InterstialAdZ;

using Game::Character::CharacterController::PlayerInteractionsManager;

namespace Content {

namespace {

void CollectGetOutButtons(Engine::Transform* root, std::vector<Engine::UI::Button*>& out) {
    for (int i = 0; i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->name() == "GetOutButton") {
            if (auto* button = child->GetComponent<Engine::UI::Button>()) out.push_back(button);
        }
        CollectGetOutButtons(child, out);
    }
}

}  // namespace

bool BuildVehicleUseStep(GamePlayBuild& build) {
    auto* hub = build.players ? build.players->GetComponent<PlayerInteractionsManager>() : nullptr;
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    // A load without the hero's managers has nobody to get in.
    if (!hub) return true;
    if (!hud) throw Engine::Error("the vehicle buttons need the HUD canvas: put their step after \"hud\"");

    std::vector<Engine::UI::Button*> panelButtons;
    CollectGetOutButtons(hud->Anchor(HudAnchor::Panels)->transform(), panelButtons);
    for (Engine::UI::Button* button : panelButtons) button->onClick().AddBinding(hub, "GetOutFromVehicle", false);

    const VehicleButtonsObjects buttons = VehicleButtons::Build(hud->Anchor(HudAnchor::Panels));
    buttons.getIn->onClick().AddBinding(hub, "GetIntoVehicle");
    buttons.getOut->onClick().AddBinding(hub, "GetOutFromVehicle", false);
    hub->GetInVehicleButton = buttons.getIn;
    hub->GetOutVehicleButton = buttons.getOut;
    hub->vehicleLogo = buttons.logo;
    hub->vehicleAD_Icon = buttons.adIcon;
    hub->GetInSprites = VehicleButtons::Icons();

    // Asks only when an entry plays it, never on its own enabling.
    Engine::GameObject* adObject = Engine::GameObject::Create("EntryInterstitial", build.players->transform());
    adObject->SetActive(false);
    auto* ad = adObject->AddComponent<InterstialAdZ>();
    ad->manual = true;
    adObject->SetActive(true);
    Engine::UI::Text* loading = HudCanvas::AddText(hud->Anchor(HudAnchor::Messages)->transform(), "AdLoading",
                                                   "Advertisement", HudCanvas::TitleFontSize);
    loading->gameObject()->SetActive(false);
    ad->panelLoading = loading->gameObject();
    hub->interAdObj = ad;
    return true;
}

}  // namespace Content
