// The cheat button under the pause button, pulsing, and its panel: a car, health, health and stamina, and
// money, each paid with a rewarded video through the confirm panel of its trigger. The flow shows the button
// when regular play starts (the tutorial's end), and the "Cheats" developer window comes with the debug tools.
#include "content/DebugSwitches.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/KeyedButton.h"

#include "game/ads/advertising/RewardedAdZ.h"
#include "game/ads/offers/CheatManager.h"
#include "game/ads/offers/CheatsDataManager.h"
#include "game/ads/offers/rewardVideoControllerZ.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/interface/menus/posEffect.h"

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::Ads::CheatsDataManager;
using Type = CheatsDataManager::cheatType;

const Engine::Color kButton{0.55f, 0.2f, 0.75f, 0.95f};
const Engine::Color kBox{0.08f, 0.08f, 0.12f, 0.92f};


// "enable" shows the panel and its list, "disable" hides them and lets clicks through.
std::shared_ptr<Engine::RuntimeAnimatorController> PanelStates() {
    // The initialiser runs once, so the two animated properties are registered a single time and
    // every panel shares one controller.
    static const std::shared_ptr<Engine::AnimatorController> controller = [] {
        // Curves carry only floats, so each property needs a setter that turns the number into
        // state. The first function finds the component on the animated object, and the second
        // writes to it.
        Engine::AnimatedProperty::Add(
            "CanvasGroup", "shown", [](GameObject& go) -> Engine::Component* { return go.GetComponent<Engine::CanvasGroup>(); },
            [](Engine::Component& c, float v) {
                auto& group = static_cast<Engine::CanvasGroup&>(c);
                group.SetAlpha(v);
                // Above one half counts as on. A value of 1 gives an opaque panel that takes
                // clicks; 0 gives a clear one that ignores them and does not block what lies
                // behind.
                group.SetInteractable(v > 0.5f);
                group.SetBlocksRaycasts(v > 0.5f);
            });
        // A game object is not a component, so its transform is returned and the setter goes back
        // from there to the object.
        Engine::AnimatedProperty::Add(
            "GameObject", "active", [](GameObject& go) -> Engine::Component* { return go.transform(); },
            [](Engine::Component& c, float v) { c.gameObject()->SetActive(v > 0.5f); });
        // Both keys hold the same value, so a state applies at once with no fade, and the second
        // key only gives the clip a length of 0.2 s.
        auto clip = [](const char* name, float shown) {
            auto c = std::make_shared<Engine::AnimationClip>(name);
            c->SetCurve("", "CanvasGroup", "shown", {{0.0f, shown}, {0.2f, shown}});
            // The path is the name of a child of the animated object. It must match the
            // "CheatList" created in the step below, while the empty path above means the animated
            // object itself.
            c->SetCurve("CheatList", "GameObject", "active", {{0.0f, shown}, {0.2f, shown}});
            return c;
        };
        auto c = std::make_shared<Engine::AnimatorController>("CheatPanel");
        auto& layer = c->AddLayer("Base Layer");
        // No transitions are added between the two states, so a change has to be asked for by
        // state name.
        layer.AddState("disable", clip("CheatPanelClosed", 0.0f));
        layer.AddState("enable", clip("CheatPanelOpen", 1.0f));
        return c;
    }();
    return controller;
}

// The label is added before anything else can be, which makes it child 0. CheatButton and the main
// cheat button both count on that.
Engine::UI::Button* PlainButton(RectTransform* parent, const std::string& name, const std::string& label, Engine::Vector2 corner,
                                Engine::Vector2 size, Engine::Vector2 at, const Engine::Color& color, bool round = false) {
    RectTransform* rect = HudCanvas::Place(name, parent, corner, size, at);
    HudCanvas::Paint(rect, color, round);
    HudCanvas::AddText(rect->transform(), "Label", label, HudCanvas::SmallFontSize);
    return rect->gameObject()->AddComponent<Engine::UI::Button>();
}

// A cheat's button: its label (child 0), the count badge with its text (1), the video badge (2).
Engine::UI::Button* CheatButton(RectTransform* list, int index, const char* label) {
    // Rows are 54 apart: 46 for the button and 8 for the gap. Four rows need 12 + 3 * 54 + 46 =
    // 220 of the list's 234, so a fifth would need a taller panel.
    Engine::UI::Button* button =
        PlainButton(list, std::string("Cheat") + std::to_string(index), label, {0.5f, 1}, {220, 46}, {0, -12 - 54.0f * index}, kButton);
    auto* rect = button->GetComponent<RectTransform>();
    // The creation order fixes the child indices, so nothing may be inserted between the label,
    // the count and the video badge. Both badges take the same place at the right edge.
    RectTransform* count = HudCanvas::Place("Count", rect, {1, 0.5f}, {30, 30}, {-4, 0});
    HudCanvas::Paint(count, {0.2f, 0.6f, 0.3f, 1});
    HudCanvas::AddText(count->transform(), "CountText", "0", HudCanvas::KeyFontSize);
    RectTransform* ad = HudCanvas::Place("Ad", rect, {1, 0.5f}, {34, 24}, {-4, 0});
    HudCanvas::Paint(ad, {0.95f, 0.75f, 0.15f, 1}, false);
    HudCanvas::AddText(ad->transform(), "AdText", "AD", HudCanvas::KeyFontSize)->SetColor({0.1f, 0.1f, 0.1f, 1});
    return button;
}

// A small panel with a message and one or two buttons, hidden.
RectTransform* Notice(RectTransform* panels, const std::string& name, const std::string& message) {
    RectTransform* box = HudCanvas::Place(name, panels, {0.5f, 0.5f}, {460, 200});
    HudCanvas::Paint(box, kBox, false);
    Engine::UI::Text* text = HudCanvas::AddText(box->transform(), "Message", message, HudCanvas::FontSize);
    // Narrowed and lifted so the lower part of the box stays free for the buttons the caller adds
    // 24 above the bottom edge.
    text->GetComponent<RectTransform>()->SetSizeDelta({420, 90});
    text->GetComponent<RectTransform>()->SetAnchoredPosition({0, 34});
    // Returned inactive. The caller can still add its buttons, and the box appears only when
    // something activates it.
    box->gameObject()->SetActive(false);
    return box;
}

}  // namespace

// The cheats are optional: without a HUD the step builds nothing and still reports success. The
// managers object and the flow may also be absent.
bool BuildCheatsStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return true;
    RectTransform* panels = hud->Anchor(HudAnchor::Panels);

    // Hidden until regular play starts. Under the pause button, in the game panel over its look area (which
    // covers the right half of the screen), so it hides with the controls when another panel opens.
    const float fromRight = HudCanvas::Margin + 240.0f + 14.0f;  // the minimap anchor's width and a gap
    RectTransform* ui = HudCanvas::Place("CheatsUI", hud->GamePanel(), {1, 1}, {56, 56}, {-fromRight, -(HudCanvas::Margin + 70)});
    Engine::UI::Button* open = PlainButton(ui, "CheatButton", "CHEAT", {0.5f, 0.5f}, {56, 56}, {0, 0}, kButton, true);
    // Child 0 is the label made by PlainButton, given a font size of its own for this 56 by 56
    // button.
    open->GetComponent<RectTransform>()->transform()->GetChild(0)->GetComponent<Engine::UI::Text>()->SetFontSize(HudCanvas::KeyFontSize);
    open->gameObject()->AddComponent<Game::UI::scaleBtnEffect3>()->pingPValue = 0.6f;
    KeyedButton::Add(open, "Cheats", Engine::KeyCode::Minus);

    // A child of the button's holder, so it hides along with it. At -250 with a width of 240 it
    // ends 10 short of the button's left edge.
    RectTransform* panel = HudCanvas::Place("CheatPanel", ui, {0, 1}, {240, 234}, {-250, 0});
    // The "shown" curve looks for this group on the animator's own object, so the two belong
    // together here.
    panel->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* animator = panel->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(PanelStates());
    RectTransform* list = HudCanvas::Place("CheatList", panel, {0.5f, 0.5f}, {240, 234});
    HudCanvas::Paint(list, kBox, false);

    GameObject* root = GameObject::Create("Cheats", build.managers ? build.managers->transform() : nullptr);
    // Inactive while its components are added and wired, so that they wake with their references
    // in place when the last lines switch the object on.
    root->SetActive(false);
    auto* cheats = root->AddComponent<Game::Ads::CheatManager>();
    cheats->developerPanel = DebugSwitches::tools;
    cheats->m_StaticMask = Engine::LayerMask::GetMask({"Default", "Terrain", "SimpleStaticObject", "ComplexStaticObject"});
    auto* front = root->AddComponent<Game::Ads::rewardVideoControllerZ>();
    RectTransform* none = Notice(panels, "CheatNoVideo", "No video right now.\nTry again later.");
    // One notice serves both users: the video controller below and the trigger's own "not
    // available" message.
    PlainButton(none, "CheatNoVideoOk", "OK", {0.5f, 0}, {140, 48}, {0, 24}, kButton)->onClick().AddBinding(none->gameObject(), "SetActive", false);
    front->RewardNotAvailablePanel = none->gameObject();

    // The one-time path: the trigger's confirm panel, then its video.
    auto* video = root->AddComponent<Game::Ads::RewardedAdZ>();
    // The trigger names no reward of its own. What the player gets comes from the success event,
    // bound below to the data manager.
    video->rewardType = Game::Ads::RewardTypeE::none;
    RectTransform* confirm = Notice(panels, "CheatConfirm", "Watch a short video\nfor this cheat?");
    Engine::UI::Button* yes = PlainButton(confirm, "CheatConfirmYes", "WATCH", {0.5f, 0}, {150, 48}, {-85, 24}, {0.2f, 0.6f, 0.3f, 0.95f});
    // The confirm panel is closed first and the video requested second, so the question does not
    // stay up over the video.
    yes->onClick().AddBinding(confirm->gameObject(), "SetActive", false);
    yes->onClick().AddBinding(video, "showRewardVideo_confirmedYes_result");
    PlainButton(confirm, "CheatConfirmNo", "NO", {0.5f, 0}, {150, 48}, {85, 24}, {0.6f, 0.2f, 0.2f, 0.95f})
        ->onClick()
        .AddBinding(confirm->gameObject(), "SetActive", false);
    video->confirmPanel = confirm->gameObject();
    video->adNANotifier = none->gameObject();

    auto* manager = root->AddComponent<CheatsDataManager>();
    manager->cheatManagerScript = cheats;
    manager->rewardController = front;
    manager->rewardScript = video;
    manager->cheats_UI = ui->gameObject();
    manager->cheatsDisabledDefault = false;
    // The manager gets the inner list, which holds the cheat buttons, while its animator sits on
    // the outer panel. The list can thus be switched off without stopping the animator.
    manager->cheatPanelNew = list->gameObject();
    manager->anim = animator;
    video->onVideoSuccessful.AddBinding(manager, "giveOneTimeCheat");
    open->onClick().AddBinding(manager, "mainCheatButton");
    // The order here is the order on screen and also the index the manager receives, so a row
    // can't be moved without moving its cheat.
    const struct {
        Type type;
        const char* label;
        const char* car;
    } kCheats[] = {{Type::getVehicle, "CAR", "Car_Alpine"}, {Type::health, "HEALTH", nullptr},
                   {Type::healthStamina, "HP + STAMINA", nullptr}, {Type::money, "MONEY", nullptr}};
    // Button i reports index i, and its entry is the i-th one pushed, which keeps the two in step.
    // The bound of 4 has to follow the length of the table.
    for (int i = 0; i < 4; ++i) {
        Engine::UI::Button* button = CheatButton(list, i, kCheats[i].label);
        button->onClick().AddBinding(manager, "setUserReqCheatIndex", i);
        // Only the car has a template name; the other three store a null object.
        GameObject* car = kCheats[i].car ? Engine::Templates::TryGet(kCheats[i].car) : nullptr;
        manager->all_cheats.push_back({button->transform(), kCheats[i].type, car});
    }

    // Hidden once everything beneath it is built, then handed to the flow if there is one. This
    // step does not show it again.
    ui->gameObject()->SetActive(false);
    if (build.flow) build.flow->cheatsButton = ui->gameObject();
    // Comes last on purpose: the components must not wake before the cheat list is filled.
    root->SetActive(true);
    return true;
}

}  // namespace Content
