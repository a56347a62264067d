/*
 * Lays out the power controls of the HUD and connects them to the components that handle charges,
 * refill offers and cooldowns. Build runs three builders in turn, which share small helpers for
 * round buttons, captions, count texts, badges and offer dialogs. Clicks arrive at the game
 * components through methods bound by name, in two of the builders with the button's index as
 * argument. For that reason the name tables, the buttons and the entries pushed into a component
 * must keep the same order. The control panels have to exist before Build, since the parent of
 * most buttons is looked up while building.
 */
#include "content/templates/interface/PowerButtons.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/combat/powers/SP_Cooler.h"
#include "game/combat/powers/SP_RewardCnt.h"
#include "game/combat/powers/SuperPowersCountManager.h"
#include "game/camera/InputButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/ButtonHandler.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <iterator>
#include <string>

using Game::Character::CharacterController::ButtonPowerup;
using Game::Character::CharacterController::SP_Cooler;
using Game::Character::CharacterController::SP_RewardCnt;
using Game::Character::CharacterController::SuperPowersCountManager;
using Game::Character::CharacterController::superPowerD;

namespace Content {

namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vector2;

const Color kPower{0.32f, 0.12f, 0.55f, 0.85f};
const Color kAxe{0.55f, 0.3f, 0.08f, 0.85f};
const Color kPowerUp{0.08f, 0.35f, 0.5f, 0.85f};
const Color kBadge{0.95f, 0.75f, 0.1f, 1.0f};
const Color kPanel{0.05f, 0.06f, 0.08f, 0.9f};
const Color kPanelButton{0.25f, 0.28f, 0.33f, 1.0f};

// A text placed at a point of parent (not a raycast target, so it never takes a tap from its button).
Engine::UI::Text* Caption(RectTransform* parent, const std::string& name, const std::string& text, Vector2 corner,
                          Vector2 position, int size) {
    Engine::UI::Text* label = HudCanvas::AddText(parent->transform(), name, text, size);
    auto* rect = label->gameObject()->GetComponent<RectTransform>();
    // Both anchors are the same point, so the text keeps its own size when the parent is resized,
    // and position is the offset of the text's centre from that point.
    rect->SetAnchorMin(corner);
    rect->SetAnchorMax(corner);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    label->SetRaycastTarget(false);
    return label;
}

Engine::UI::Button* RoundButton(RectTransform* parent, const std::string& name, const std::string& text, float size,
                                Vector2 corner, Vector2 position, const Color& color, int fontSize = HudCanvas::SmallFontSize - 4) {
    RectTransform* rect = HudCanvas::Place(name, parent, corner, {size, size}, position);
    HudCanvas::Paint(rect, color, true);
    // The label sits 4 above the middle to leave room for a count below. On a 76 high button the
    // count's centre, 16 above the bottom edge, is 22 below the middle, so the two are 26 apart.
    Caption(rect, "Label", text, {0.5f, 0.5f}, {0, 4}, fontSize);
    return rect->gameObject()->AddComponent<Engine::UI::Button>();
}

// The charge count under the label and the badge of an empty power at the top right, hidden.
Engine::UI::Text* CountOf(Engine::UI::Button* button) {
    // Blank until the charges are read.
    Engine::UI::Text* count = Caption(button->GetComponent<RectTransform>(), "Count", "", {0.5f, 0.0f}, {0, 16}, HudCanvas::SmallFontSize - 4);
    count->GetComponent<RectTransform>()->SetSizeDelta({48, 24});
    return count;
}
Engine::GameObject* BadgeOf(Engine::UI::Button* button) {
    RectTransform* badge = HudCanvas::Place("Ads", button->GetComponent<RectTransform>(), {1, 1}, {30, 30}, {8, 8});
    // The badge image ignores raycasts, as its caption does, so a tap on the badge still reaches
    // the button beneath.
    HudCanvas::Paint(badge, kBadge, true)->SetRaycastTarget(false);
    Caption(badge, "Label", "AD", {0.5f, 0.5f}, {0, 0}, 12)->SetColor({0.1f, 0.05f, 0.0f, 1.0f});
    badge->gameObject()->SetActive(false);
    return badge->gameObject();
}

// A centred dialog with a message and two buttons; returns its object (hidden) and its message.
struct Offer {
    RectTransform* panel;
    Engine::UI::Text* message;
    Engine::UI::Button* watch;
    Engine::UI::Button* close;
};
Offer MakeOffer(HudCanvas& hud, const std::string& name, const std::string& message) {
    RectTransform* panel = HudCanvas::Place(name, hud.Anchor(HudAnchor::Panels), {0.5f, 0.5f}, {560, 220});
    HudCanvas::Paint(panel, kPanel, false);
    // The text's centre is 64 below the top edge. Once it is 96 high it spans 16 to 112 below that
    // edge and stays clear of the buttons, which hang from the bottom.
    Offer offer{panel, Caption(panel, "Message", message, {0.5f, 1.0f}, {0, -64}, HudCanvas::SmallFontSize), nullptr, nullptr};
    offer.message->GetComponent<RectTransform>()->SetSizeDelta({520, 96});  // room for two lines
    auto button = [&](const char* label, float x) {
        RectTransform* rect = HudCanvas::Place(std::string(label) + "Button", panel, {0.5f, 0.0f}, {180, 56}, {x, 24});
        HudCanvas::Paint(rect, kPanelButton, false);
        Caption(rect, "Label", label, {0.5f, 0.5f}, {0, 0}, HudCanvas::SmallFontSize);
        return rect->gameObject()->AddComponent<Engine::UI::Button>();
    };
    // Both buttons are returned without click handlers, so the caller has to bind them, including
    // the one that closes the panel.
    offer.watch = button("WATCH", -110);
    offer.close = button("CLOSE", 110);
    panel->gameObject()->SetActive(false);
    return offer;
}

SP_RewardCnt* BuildSuperPowers(HudCanvas& hud, Engine::Transform* thirdPersonCamera) {
    constexpr float kSize = 76.0f;
    constexpr float kGap = 12.0f;
    constexpr int kCount = SP_RewardCnt::PowerCount;
    // There is one gap less than there are buttons: five of them give 5 * 76 + 4 * 12 = 428.
    const float width = kCount * kSize + (kCount - 1) * kGap;
    RectTransform* row = HudCanvas::Place("SuperPowers", PowerButtons::FootPanel(hud), {0.5f, 0.0f}, {width, kSize}, {0, 16});
    row->gameObject()->AddComponent<Engine::ButtonHandler>();
    auto* powers = row->gameObject()->AddComponent<SP_RewardCnt>();
    for (std::string_view name : PowerButtons::Buttons) powers->ButtonString.emplace_back(name);

    // This list and PowerButtons::Buttons are both indexed up to PowerCount, so a new power needs
    // an item in each, at the same position.
    const char* labels[kCount] = {"P1", "P2", "P3", "P4", "AXE"};
    for (int i = 0; i < kCount; ++i) {
        // Buttons start 88 apart, at 0, 88, 176, 264 and 352; the last one plus its 76 width gives
        // the row's 428.
        Engine::UI::Button* button = RoundButton(row, "Power" + std::to_string(i + 1), labels[i], kSize, {0, 0.5f},
                                                 {i * (kSize + kGap), 0}, i == SP_RewardCnt::AxeIndex ? kAxe : kPower);
        // The index tells the component which power was tapped, so it must equal the position of
        // the entry that this pass pushes into PowerUps.
        button->onClick().AddBinding(powers, "ShowRewardedAd", i);
        HudCanvas::AddKeyLabel(button->GetComponent<RectTransform>(), Engine::DesktopKeyMap::ButtonLabel(PowerButtons::Buttons[i]));
        ButtonPowerup entry;
        entry.PowerUpB = button;
        entry.Count = CountOf(button);
        entry.Ads = BadgeOf(button)->transform();
        entry.ButtonString = std::string(PowerButtons::Buttons[i]);
        powers->PowerUps.push_back(entry);
    }

    Offer offer = MakeOffer(hud, "RewardMsg", "Out of charges.\nWatch a short video to refill this power?");
    // The field wants the panel's Image, which is there because MakeOffer painted the panel before
    // returning it.
    powers->rewardMsg = offer.panel->gameObject()->GetComponent<Engine::UI::Image>();
    offer.watch->onClick().AddBinding(powers, "WatchVideoButton");
    offer.close->onClick().AddBinding(powers, "HideMsgPanelButton");

    // The axe's throw button holds "ThrowAxe" while a finger is on it, like the foot buttons it sits above.
    RectTransform* axe = HudCanvas::Place("ThrowAxeButton", PowerButtons::FootPanel(hud), {1, 0}, {84, 84}, {-320, 120});
    HudCanvas::Paint(axe, kAxe, true);
    Caption(axe, "Label", "THROW", {0.5f, 0.5f}, {0, 0}, HudCanvas::SmallFontSize - 4);
    HudCanvas::AddKeyLabel(axe, Engine::DesktopKeyMap::ButtonLabel(PowerButtons::Buttons[SP_RewardCnt::AxeIndex]));
    auto* hold = axe->gameObject()->AddComponent<Engine::ButtonHandler>();
    hold->Name = std::string(PowerButtons::Buttons[SP_RewardCnt::AxeIndex]);
    auto* trigger = axe->gameObject()->AddComponent<Engine::EventSystems::EventTrigger>();
    trigger->AddEntry(Engine::EventSystems::EventTriggerType::PointerDown).AddBinding(hold, "SetDownState");
    // The release needs its own entry: with PointerDown alone, nothing on this button would end
    // the hold.
    trigger->AddEntry(Engine::EventSystems::EventTriggerType::PointerUp).AddBinding(hold, "SetUpState");
    axe->gameObject()->SetActive(false);
    // Two fields of the component refer to this one button, so they have to be changed together.
    powers->m_axeThrowButton = axe->gameObject();
    powers->AxeThrowButton = axe->gameObject();

    // Takes the axe out or puts it away; above the axe's button.
    Engine::UI::Button* toggle = RoundButton(row, "AxeActivate", "ON/OFF", 48, {1, 1}, {-14, 58}, kAxe, 11);
    toggle->onClick().AddBinding(powers, "AxeActivatorButton");
    toggle->gameObject()->AddComponent<Game::Character::InputButton>()->InputButtonName = std::string(PowerButtons::AxeActivate);
    HudCanvas::AddKeyLabel(toggle->GetComponent<RectTransform>(), Engine::DesktopKeyMap::ButtonLabel(PowerButtons::AxeActivate));
    powers->AxeActivateButton = toggle->gameObject();
    powers->powerUpsButtonsGroup = row->gameObject();
    // Without a camera the component's field keeps the value it already has.
    if (thirdPersonCamera) powers->ThirdPersonCamera = thirdPersonCamera;
    return powers;
}

SuperPowersCountManager* BuildPowerUps(HudCanvas& hud) {
    constexpr float kSize = 64.0f;
    constexpr float kGap = 10.0f;
    RectTransform* square =
        HudCanvas::Place("PowerUpCharges", PowerButtons::FootPanel(hud), {0, 0}, {2 * kSize + kGap, 2 * kSize + kGap}, {24, 300});
    auto* charges = square->gameObject()->AddComponent<SuperPowersCountManager>();
    for (int i = 0; i < static_cast<int>(std::size(PowerButtons::PowerUps)); ++i) {
        const PowerButtons::PowerUpRow& powerUp = PowerButtons::PowerUps[i];
        // The cells fill two columns from the top left, in steps of 74, with y going down. Index 3
        // gives column 1 and row 1, so the cell is at (74, -74).
        const Vector2 cell{static_cast<float>(i % 2) * (kSize + kGap), -static_cast<float>(i / 2) * (kSize + kGap)};
        Engine::UI::Button* button =
            RoundButton(square, std::string(powerUp.name) + "Button", powerUp.label, kSize, {0, 1}, cell, kPowerUp, 12);
        button->onClick().AddBinding(charges, "superPowerUsed", i);
        // The label is made straight from the key in the table, not from a named button of the key
        // map. It only shows the key; nothing here makes the button answer to it.
        HudCanvas::AddKeyLabel(button->GetComponent<RectTransform>(), Engine::DesktopKeyMap::KeyLabel(powerUp.key));
        superPowerD power;
        power.name = powerUp.name;
        power.total = powerUp.total;
        power.showText = CountOf(button);
        power.adObj = BadgeOf(button);
        // The entry is pushed once it is complete, because the list stores its own copy. Its
        // position has to match the index bound to superPowerUsed above.
        charges->allSPowers.push_back(power);
    }
    // The message starts blank, as charges gets the text object through confPanelText to fill in.
    // Rich text is on so that the wording can carry markup.
    Offer offer = MakeOffer(hud, "ConfirmPanel", "");
    offer.message->SetSupportRichText(true);
    charges->confirmPanel = offer.panel->gameObject();
    charges->confPanelText = offer.message;
    offer.watch->onClick().AddBinding(charges, "confirmVideoPlay");
    // This button switches the panel off directly, without telling charges, while the close button
    // of "RewardMsg" goes through its component.
    offer.close->onClick().AddBinding(offer.panel->gameObject(), "SetActive", false);
    return charges;
}

// The beam and fireball buttons sit on the top row of the right-hand button grid, beside the fly button, so they stay
// under the right thumb and off the middle of the view: each presses its name through its own pusher and waits out its
// cooldown under a filling shade.
void BuildCoolers(HudCanvas& hud) {
    struct Row {
        const char* name;
        const char* label;
        const char* press;
        float x;
    };
    const Color kCooler{0.55f, 0.1f, 0.1f, 0.85f};
    // The x values count from the right edge. They are 100 apart for buttons 84 wide, so 16 is
    // left between the two.
    for (const Row& row : {Row{"BeamCooler", "BEAM", "lazer", -120}, Row{"FireballCooler", "FIREBALL", "fireball", -220}}) {
        RectTransform* rect = HudCanvas::Place(row.name, PowerButtons::FootPanel(hud), {1, 0}, {84, 84}, {row.x, 320});
        HudCanvas::Paint(rect, kCooler, true);
        Caption(rect, "Label", row.label, {0.5f, 0.5f}, {0, 4}, HudCanvas::SmallFontSize - 4);
        auto* button = rect->gameObject()->AddComponent<Engine::UI::Button>();
        rect->gameObject()->AddComponent<Engine::ButtonHandler>();
        RectTransform* shade = HudCanvas::Place("Loading", rect, {0.5f, 0.5f}, {84, 84}, {0, 0});
        Engine::UI::Image* loading = HudCanvas::Paint(shade, {0, 0, 0, 0.55f}, true);
        // The fill amount only has an effect on a Filled image. At 0 nothing of the shade is
        // drawn, so the button starts out looking ready.
        loading->SetType(Engine::UI::Image::Type::Filled);
        loading->SetFillAmount(0.0f);
        // The shade lies over the whole button, so it has to let taps through to it.
        loading->SetRaycastTarget(false);
        auto* cooler = rect->gameObject()->AddComponent<SP_Cooler>();
        cooler->PowerButton = button;
        cooler->LoadingImage = loading;
        cooler->PowerString = row.press;
        button->onClick().AddBinding(cooler, "PowerLaunched");
        HudCanvas::AddKeyLabel(rect, Engine::DesktopKeyMap::ButtonLabel(row.press));
    }
}

}  // namespace

RectTransform* PowerButtons::FootPanel(HudCanvas& hud) {
    RectTransform* panels = hud.Anchor(HudAnchor::Panels);
    // The panel is found by object names along this path. If one of them is renamed, or the panels
    // are not built yet, the buttons land on the anchor and no longer show and hide with the
    // on-foot controls.
    Engine::Transform* foot = panels->transform()->Find("Game/Controls/Character/OnFoot");
    return foot ? foot->GetComponent<RectTransform>() : panels;
}

PowerButtonsObjects PowerButtons::Build(HudCanvas& hud, Engine::Transform* thirdPersonCamera) {
    PowerButtonsObjects objects;
    objects.powers = BuildSuperPowers(hud, thirdPersonCamera);
    objects.powerUps = BuildPowerUps(hud);
    // The coolers are complete once built, with their references set on the spot, so the result
    // has no member for them.
    BuildCoolers(hud);
    return objects;
}

}  // namespace Content
