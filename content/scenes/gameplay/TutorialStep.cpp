// The first-play tutorial in "GamePlay": linked to the HUD's on-screen controls (the look area, the move stick,
// the punch, sprint, jump and rope buttons and the four power buttons), with an arrow beside each and a hint
// panel that names the keys, ten voice lines, three gang members of the city's kit as its enemies, spawn points
// ahead of the hero's start and invisible walls around the area. The game flow switches it on after the intro.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/ProjectSettings.h"
#include "content/audio/SoundLibrary.h"
#include "content/figures/FigureLook.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/models/ModelBuilder.h"
#include "content/templates/vehicles/DriverTemplates.h"

#include "game/camera/Controls.h"
#include "game/foundation/GameFlowManagerExp.h"
#include "game/missions/Tutorial_Manager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/input/DesktopKeyMap.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Transform;
using Engine::Vector2;
using Engine::Vector3;
using Game::Character::Controls;
using Game::Missions::Tutorial_Manager;

// Each name is a template key, and its index also picks the gang look in RegisterThugs. The same
// list later fills the tutorial's enemies, so a name added here is both registered and used.
constexpr std::array<const char*, 3> kThugs = {"TutorialThug_0", "TutorialThug_1", "TutorialThug_2"};

// The first object of that name under root, depth first.
Transform* FindDeep(Transform* root, const std::string& name) {
    // A null root counts as "not found", so a caller may pass on the result of an earlier failed
    // search.
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        Transform* child = root->GetChild(i);
        // A child is tested before its own subtree, but an earlier sibling's whole subtree comes
        // before a later sibling. With duplicate names the hierarchy order therefore decides which
        // one is returned.
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = FindDeep(child, name)) return found;
    }
    return nullptr;
}

// A missing control is logged and comes back as null. Arrow and Hint both accept that null, so one
// renamed button doesn't stop the rest of the tutorial from being built.
Transform* Control(Transform* hud, const std::string& name) {
    Transform* found = FindDeep(hud, name);
    if (!found) Engine::Log::Error("Tutorial: the HUD has no control \"{}\"", name);
    return found;
}

// A yellow pointer standing above the control, beside it in its parent.
GameObject* Arrow(Transform* control, const char* name) {
    auto* rect = control ? control->gameObject()->GetComponent<RectTransform>() : nullptr;
    // Stays null when the control is null, has no RectTransform or has no parent with one; a
    // non-null parent therefore also proves that rect may be used below.
    auto* parent = rect && control->parent() ? control->parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!parent) return nullptr;
    // Half the control's height reaches its upper edge when its pivot is centred, and 34 more
    // clears it. A control 100 high gets its arrow at 50 + 34 = 84 above its anchored position.
    RectTransform* arrow = HudCanvas::Place(name, parent, rect->anchorMin(), {34.0f, 34.0f},
                                            rect->anchoredPosition() + Vector2(0.0f, rect->sizeDelta().y * 0.5f + 34.0f));
    // The anchors must match the control's on both corners, or the copied anchored position would
    // be measured from a different reference point.
    arrow->SetAnchorMax(rect->anchorMax());
    // The eighth turn stands the 34 by 34 square on its corner, which makes it about 48 high.
    arrow->transform()->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    HudCanvas::Paint(arrow, {1.0f, 0.85f, 0.1f, 1.0f}, false);
    arrow->gameObject()->SetActive(false);
    return arrow->gameObject();
}

// A hint beside its control, above its arrow (kept on screen on the control's side); the look hint at the top.
Transform* Hint(RectTransform* top, Transform* control, const char* name, const std::string& text) {
    auto* rect = control ? control->gameObject()->GetComponent<RectTransform>() : nullptr;
    auto* parent = rect && control->parent() ? control->parent()->gameObject()->GetComponent<RectTransform>() : nullptr;
    RectTransform* hint = nullptr;
    // Only with coinciding anchors is sizeDelta the control's real size. A stretched control, like
    // a null one, takes the other branch and gets its hint at the top of the screen.
    if (parent && rect->anchorMin() == rect->anchorMax()) {
        const bool right = rect->anchorMin().x > 0.5f;
        // The offset of 84 leaves room for the arrow, whose centre is at 34 above the same edge:
        // its turned square ends near 58, and this 48 high box begins at 84 - 24 = 60.
        hint = HudCanvas::Place(name, parent, rect->anchorMin(), {420.0f, 48.0f},
                                rect->anchoredPosition() + Vector2(0.0f, rect->sizeDelta().y * 0.5f + 84.0f));
        // The pivot shifts the 420 wide box towards the middle of the screen. For a control on the
        // right, 336 units reach to the left and only 84 to the right; on the left it is mirrored.
        hint->SetPivot({right ? 0.8f : 0.2f, 0.5f});
    } else {
        hint = HudCanvas::Place(name, top, {0.5f, 1.0f}, {640.0f, 56.0f}, {0.0f, -150.0f});
    }
    HudCanvas::Paint(hint, {0.05f, 0.07f, 0.12f, 0.85f}, false);
    HudCanvas::AddText(hint->transform(), "Text", text, HudCanvas::SmallFontSize);
    hint->gameObject()->SetActive(false);
    return hint->transform();
}

// A help dialog: its text on the first child of its first child.
Transform* Dialog(RectTransform* parent, const char* name) {
    RectTransform* rect = HudCanvas::Place(name, parent, {0.5f, 0.5f}, {520.0f, 160.0f}, {0.0f, 120.0f});
    HudCanvas::Paint(rect, {0.05f, 0.07f, 0.12f, 0.85f}, false);
    RectTransform* body = HudCanvas::Place("Body", rect, {0.5f, 0.5f}, {500.0f, 140.0f});
    auto* text = HudCanvas::AddText(body->transform(), "Text", "")->gameObject()->GetComponent<RectTransform>();
    // Anchors on the body's corners with a zero size delta make the text fill the body, 500 by
    // 140.
    text->SetAnchorMin({0.0f, 0.0f});
    text->SetAnchorMax({1.0f, 1.0f});
    text->SetSizeDelta({0.0f, 0.0f});
    rect->gameObject()->SetActive(false);
    return rect->transform();
}

// Gives an empty string when the button has no key label, so the hint text ends without empty
// brackets. A label "F" would give " (F)", with the leading space included.
std::string Keys(std::string_view button) {
    const std::string label = Engine::DesktopKeyMap::ButtonLabel(button);
    return label.empty() ? std::string() : " (" + label + ")";
}

void RegisterThugs() {
    for (std::size_t i = 0; i < kThugs.size(); ++i) {
        // Keeps an existing template, so building the step again doesn't register the same name
        // twice.
        if (Engine::Templates::Has(kThugs[i])) continue;
        // The look number is captured by value: the builder may run after the loop has ended, and
        // each template must keep its own index from 0 to 2.
        Engine::Templates::Register(kThugs[i], [look = static_cast<int>(i)](GameObject& root) {
            Vehicles::DriverTemplates::BuildNpc(root, Figures::FigureLooks::Gang(look), Game::Character::CharacterController::Faction::Gang,
                                                60.0f);
        });
    }
}

}  // namespace

bool BuildTutorialStep(GamePlayBuild& build) {
    Game::GlobalComponent::GameFlowManagerExp* flow = build.flow;
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    GameObject* start = build.city.playerStart;
    // Without a game flow, a HUD or a start point there is nothing to link, and the step still
    // reports success with no tutorial created.
    if (!flow || !hud || !start) return true;
    RegisterThugs();

    GameObject* root = GameObject::Create("Tutorial");
    // Switched off before the manager is added, so that it doesn't start with its links unset.
    // This step never switches it on again; the flow gets the object through its tutorial field.
    root->SetActive(false);
    auto* tutorial = root->AddComponent<Tutorial_Manager>();
    flow->tutorial = root;
    tutorial->gameFlowManager = flow;
    // Read once, here: the flow's traffic has to be assigned before this step runs, or the
    // tutorial keeps a null. The cheats button below is copied in the same way.
    tutorial->Traffic = flow->Traffic.Get() ? flow->Traffic->transform() : nullptr;
    tutorial->cheatsButton = flow->cheatsButton;

    // The on-foot panel's controls (the flying panel has buttons of the same names).
    Transform* panels = hud->Anchor(HudAnchor::Panels)->transform();
    Transform* controls = FindDeep(panels, "OnFoot");
    // Without that panel the search widens to all panels, where a name used twice resolves to the
    // first match.
    if (!controls) controls = panels;
    tutorial->LookTouchPad = Control(controls, "LookArea");
    tutorial->MoveJoystick = Control(controls, "MoveStick");
    tutorial->AttackB = Control(controls, std::string(Controls::Fire) + "Button");
    tutorial->SprintB = Control(controls, std::string(Controls::Sprint) + "Button");
    tutorial->jumpB = Control(controls, std::string(Controls::Jump) + "Button");
    tutorial->Rope = Control(controls, std::string(Controls::ShootRope) + "Button");
    tutorial->SuperPower1 = Control(controls, "Power1");
    tutorial->SuperPower2 = Control(controls, "Power2");
    tutorial->SuperPower3 = Control(controls, "Power3");
    tutorial->SuperPower4 = Control(controls, "Power4");
    // The arrows read the control fields filled above, so this must come after them. One arrow at
    // the first power button stands for all four powers.
    tutorial->attackTutorialArrow = Arrow(tutorial->AttackB.Get(), "AttackArrow");
    tutorial->powerUpTutorialArrow = Arrow(tutorial->SuperPower1.Get(), "PowersArrow");
    tutorial->sprintTutorialArrow = Arrow(tutorial->SprintB.Get(), "SprintArrow");
    tutorial->jumpTutorialArrow = Arrow(tutorial->jumpB.Get(), "JumpArrow");
    tutorial->ropeTutorialArrow = Arrow(tutorial->Rope.Get(), "RopeArrow");

    RectTransform* hints = HudCanvas::Place("TutorialHints", hud->Anchor(HudAnchor::Panels), {0.5f, 0.5f}, {0.0f, 0.0f});
    hints->SetAnchorMin({0.0f, 0.0f});
    hints->SetAnchorMax({1.0f, 1.0f});
    using Map = Engine::DesktopKeyMap;
    // The order is up, left, down, right, so the labels W, A, S and D read as "WASD".
    const std::string wasd = Map::AxisLabel(Controls::Vertical, 1) + Map::AxisLabel(Controls::Horizontal, -1) +
                             Map::AxisLabel(Controls::Vertical, -1) + Map::AxisLabel(Controls::Horizontal, 1);
    // The null control is deliberate: it sends this hint, and the closing one below, to the top of
    // the screen.
    tutorial->HandTutorialLook = Hint(hints, nullptr, "LookHint", "Drag on the right half of the screen to look around (mouse)");
    tutorial->MoveJoystickTutorial = Hint(hints, tutorial->MoveJoystick.Get(), "MoveHint", "Move with the stick (" + wasd + ")");
    tutorial->AttackBTutorial = Hint(hints, tutorial->AttackB.Get(), "AttackHint", "A gang member! Punch him" + Keys(Controls::Fire));
    tutorial->SuperPowerTutorial = Hint(hints, tutorial->SuperPower1.Get(), "PowersHint", "Three more: use your super powers");
    tutorial->SprintBTutorial = Hint(hints, tutorial->SprintB.Get(), "SprintHint", "Hold to sprint" + Keys(Controls::Sprint));
    tutorial->jumpBTutorial = Hint(hints, tutorial->jumpB.Get(), "JumpHint", "Jump" + Keys(Controls::Jump));
    tutorial->RopeBTutorial = Hint(hints, tutorial->Rope.Get(), "RopeHint", "Shoot your rope" + Keys(Controls::ShootRope));
    tutorial->GunTutorial = Hint(hints, nullptr, "EndHint", "The city is yours. The zone missions wait on the map");
    tutorial->HelpDialog1 = Dialog(hints, "HelpDialog1");
    tutorial->HelpDialog2 = Dialog(hints, "HelpDialog2");

    auto* voice = root->AddComponent<Engine::AudioSource>();
    voice->SetPlayOnAwake(false);
    // The clips' position in the list equals the number in their name, 0 to 9.
    for (int i = 0; i < 10; ++i) tutorial->TutorialClips.push_back(Audio::SoundLibrary::Get("TutorialVoice" + std::to_string(i)));
    tutorial->AudioPlayBack = voice;

    // These are the templates' own transforms, not enemies placed in the scene. RegisterThugs has
    // to run first, since the result of Get is used without a check.
    for (const char* name : kThugs) tutorial->Enemy.emplace_back(Engine::Templates::Get(name)->transform());
    // Ahead of the hero at the tutorial start, and around him for the wave.
    const Transform* from = start->transform();
    // The offset is in the start's local space, so the points turn with the hero's start. Each
    // point then looks back at the start; an offset of zero would leave it no direction to face.
    const auto point = [&](const char* name, Vector3 offset) {
        GameObject* p = GameObject::Create(name, root->transform());
        p->transform()->SetPosition(from->TransformPoint(offset));
        p->transform()->SetRotation(Engine::Quaternion::LookRotation(from->position() - p->transform()->position()));
        return p->transform();
    };
    tutorial->EnemySpawnPoint1 = {point("FightPoint_0", {-3.0f, 0.0f, 9.0f}), point("FightPoint_1", {0.0f, 0.0f, 10.0f}),
                                  point("FightPoint_2", {3.0f, 0.0f, 9.0f})};
    // The farthest of these is about 13.4 from the start (6 and 12), so with an unscaled start
    // turned only about the vertical all of them stay inside the walls at 16.
    tutorial->EnemySpawnPoint2 = {point("WavePoint_0", {-8.0f, 0.0f, 6.0f}), point("WavePoint_1", {8.0f, 0.0f, 6.0f}),
                                  point("WavePoint_2", {-6.0f, 0.0f, 12.0f}), point("WavePoint_3", {6.0f, 0.0f, 12.0f})};
    // A separate object with the start's pose, so it can be moved without moving the start itself,
    // which serves as the first spawn point.
    GameObject* second = GameObject::Create("PlayerSpawnPoint2", root->transform());
    second->transform()->SetPosition(from->position());
    second->transform()->SetRotation(from->rotation());
    tutorial->PlayerSpawnPoint = start->transform();
    tutorial->PlayerSpawnPoint2 = second->transform();

    // Invisible walls 16 m out on every side of the start.
    GameObject* walls = GameObject::Create("TutorialWalls", root->transform());
    // Only the position is taken from the start, not its rotation, so the square of walls doesn't
    // turn with the hero's facing.
    walls->transform()->SetPosition(from->position());
    walls->SetLayer(ProjectSettings::Layer("SimpleStaticObject"));
    // Each wall is 32 long and centred 16 out, so neighbours meet at the corners. A height of 6
    // centred at 3 spans 0 to 6 above the start.
    const struct {
        Vector3 at, size;
    } sides[] = {{{0, 3, 16}, {32, 6, 0.5f}}, {{0, 3, -16}, {32, 6, 0.5f}}, {{16, 3, 0}, {0.5f, 6, 32}}, {{-16, 3, 0}, {0.5f, 6, 32}}};
    int n = 0;
    for (const auto& side : sides)
        Models::ModelBuilder::AddCollider(walls, {.name = "Wall_" + std::to_string(n++), .position = side.at, .size = side.size,
                                                  .collision = Models::PartCollision::Solid});
    // The walls have their own switch: turning on the tutorial root alone doesn't raise them, and
    // the tutorial gets the object to do so.
    walls->SetActive(false);
    tutorial->tBoundaryColliders = walls;
    return true;
}

}  // namespace Content
