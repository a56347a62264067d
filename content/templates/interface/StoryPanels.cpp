/*
 * Builds the story's HUD panels in code and returns the few objects their users need to drive
 * them. Each panel starts from PanelRoot, which gives a full-screen rectangle with a canvas group
 * and the shared panel animator, then gets its own contents and is switched off at the root.
 * Station icons are added later by AddStationIcon, which needs the struct returned by
 * BuildMetroPanel. Decorative images and texts refuse raycasts, so touches reach the buttons meant
 * for them.
 */
#include "content/templates/interface/StoryPanels.h"

#include "content/templates/interface/ControlPanels.h"
#include "content/templates/interface/HudCanvas.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Content {

namespace {

using Engine::RectTransform;

// Anchors on the parent's opposite corners with a zero size delta make the rectangle follow the
// parent's size at any resolution.
RectTransform* Fill(const char* name, RectTransform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// A full-screen panel with its canvas group and "Open" animator.
Engine::Animator* PanelRoot(const char* name, RectTransform* parent, RectTransform*& rect) {
    // The rectangle goes back through the reference parameter, since the return value is taken by
    // the animator.
    rect = Fill(name, parent);
    rect->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* animator = rect->gameObject()->AddComponent<Engine::Animator>();
    animator->SetRuntimeAnimatorController(ControlPanels::PanelController());
    return animator;
}

// Lays a text across the bottom of its parent, y units up from the edge. The size delta of -80
// with a centred pivot leaves 40 free on either side, so in the 1100-wide dialog band the text is
// 1020 wide.
Engine::UI::Text* Line(RectTransform* parent, const char* name, int fontSize, float y, float height) {
    Engine::UI::Text* text = HudCanvas::AddText(parent->transform(), name, "", fontSize);
    auto* rect = text->gameObject()->GetComponent<RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 0.0f});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({-80.0f, height});
    rect->SetAnchoredPosition({0.0f, y});
    text->SetAlignment(Engine::UI::TextAnchor::UpperLeft);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

DialogPanelObjects StoryPanels::BuildDialogPanel(RectTransform* parent) {
    DialogPanelObjects out;
    RectTransform* panel = nullptr;
    PanelRoot("DialogPanel", parent, panel);
    out.panel = panel->gameObject();

    // The tap area first, so that it lies under the band.
    RectTransform* tap = Fill("TapArea", panel);
    HudCanvas::Paint(tap, {0.0f, 0.0f, 0.0f, 0.15f}, false);
    // This button spans the whole panel. The band and its texts lie over it but ignore raycasts,
    // so a tap on the words continues the dialog too.
    tap->gameObject()->AddComponent<Engine::UI::Button>();
    out.tapArea = tap->gameObject();

    RectTransform* band = HudCanvas::Place("Band", panel, {0.5f, 0.0f}, {1100.0f, 190.0f}, {0.0f, 20.0f});
    HudCanvas::Paint(band, {0.05f, 0.07f, 0.12f, 0.88f}, false)->SetRaycastTarget(false);
    out.actor = Line(band, "ActorText", HudCanvas::FontSize, 140.0f, HudCanvas::FontSize * 1.4f);
    out.actor->SetColor({1.0f, 0.82f, 0.25f, 1.0f});
    // The spoken line fills heights 20 to 130 of the 190-high band, which leaves a gap of 10 below
    // the speaker's name at 140. Changing one height means checking the other.
    out.line = Line(band, "DialogText", HudCanvas::FontSize, 20.0f, 110.0f);
    Engine::UI::Text* hint = HudCanvas::AddText(band->transform(), "TapHint", "tap to continue", HudCanvas::SmallFontSize);
    auto* hintRect = hint->gameObject()->GetComponent<RectTransform>();
    hintRect->SetAnchorMin({1.0f, 0.0f});
    hintRect->SetAnchorMax({1.0f, 0.0f});
    hintRect->SetPivot({1.0f, 0.0f});
    hintRect->SetAnchoredPosition({-20.0f, 8.0f});
    hint->SetColor({0.7f, 0.7f, 0.75f, 1.0f});
    hint->SetRaycastTarget(false);

    // Switching off the root hides everything under it; the children stay active themselves, so
    // one call on the panel shows them all.
    out.panel->SetActive(false);
    return out;
}

CutscenePanelObjects StoryPanels::BuildCutscenePanel(RectTransform* parent) {
    CutscenePanelObjects out;
    RectTransform* panel = nullptr;
    out.animator = PanelRoot("CutscenePanel", parent, panel);
    // Clear until a fade tints it; it also takes the touches, so the controls rest during a cutscene.
    out.screen = panel->gameObject()->AddComponent<Engine::UI::Image>();
    out.screen->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    // The edge is both the anchor's height and the choice of name: 0 gives the bar at the bottom,
    // 1 the one at the top. The width of 4000 lets the bars span very wide screens.
    for (const float edge : {0.0f, 1.0f}) {
        RectTransform* bar = HudCanvas::Place(edge == 0.0f ? "BarBottom" : "BarTop", panel, {0.5f, edge}, {4000.0f, 70.0f});
        HudCanvas::Paint(bar, {0.0f, 0.0f, 0.0f, 1.0f}, false)->SetRaycastTarget(false);
    }
    panel->gameObject()->SetActive(false);
    return out;
}

MetroPanelObjects StoryPanels::BuildMetroPanel(RectTransform* parent) {
    MetroPanelObjects out;
    RectTransform* panel = nullptr;
    out.animator = PanelRoot("MetroPanel", parent, panel);
    HudCanvas::Paint(panel, {0.04f, 0.06f, 0.1f, 0.94f}, false);

    // The map is a square of 900 * 0.62 = 558 units, set 20 below the centre to leave room for the
    // title. AddStationIcon repeats this product to place its icons, so the two must change
    // together.
    RectTransform* map = HudCanvas::Place("Map", panel, {0.5f, 0.5f}, {MapWidth * 0.62f, MapWidth * 0.62f}, {0.0f, -20.0f});
    HudCanvas::Paint(map, {0.16f, 0.2f, 0.26f, 1.0f}, false)->SetRaycastTarget(false);
    Engine::UI::Text* title = HudCanvas::AddText(panel->transform(), "Title", "METRO - tap a station, tap it again to ride",
                                                 HudCanvas::FontSize);
    auto* titleRect = title->gameObject()->GetComponent<RectTransform>();
    titleRect->SetAnchorMin({0.5f, 1.0f});
    titleRect->SetAnchorMax({0.5f, 1.0f});
    titleRect->SetPivot({0.5f, 1.0f});
    titleRect->SetAnchoredPosition({0.0f, -24.0f});
    title->SetRaycastTarget(false);

    RectTransform* leave = HudCanvas::Place("Leave", panel, {1.0f, 0.0f}, {160.0f, 64.0f}, {-30.0f, 30.0f});
    HudCanvas::Paint(leave, {0.65f, 0.15f, 0.12f, 1.0f}, false);
    leave->gameObject()->AddComponent<Engine::UI::Button>();
    HudCanvas::AddText(leave->transform(), "Label", "LEAVE", HudCanvas::SmallFontSize)->SetRaycastTarget(false);
    out.leave = leave->gameObject();

    panel->gameObject()->SetActive(false);
    return out;
}

Engine::UI::Image* StoryPanels::AddStationIcon(const MetroPanelObjects& map, const std::string& name, const Engine::Vector3& at) {
    // Looks the map up by the name BuildMetroPanel gave it, as a child of the panel that carries
    // the animator. Renaming "Map" there means renaming it here.
    Engine::Transform* mapRect = map.animator->transform()->Find("Map");
    auto* parent = mapRect ? mapRect->gameObject()->GetComponent<RectTransform>() : nullptr;
    const float side = MapWidth * 0.62f;
    // Scales city x and z to map units from the map's centre, so the city's origin is the middle
    // of the map and height is ignored. A station at x = 500, z = -250 lands at 500 / 1000 * 558 =
    // 279, the right edge, and 139.5 below the centre.
    const Engine::Vector2 place = {at.x / CityExtent * side, at.z / CityExtent * side};
    RectTransform* icon = HudCanvas::Place(name, parent, {0.5f, 0.5f}, {44.0f, 44.0f}, place);
    Engine::UI::Image* image = HudCanvas::Paint(icon, {1.0f, 1.0f, 1.0f, 1.0f});
    icon->gameObject()->AddComponent<Engine::UI::Button>();
    Engine::UI::Text* label = HudCanvas::AddText(icon->transform(), "Label", name, HudCanvas::SmallFontSize);
    auto* labelRect = label->gameObject()->GetComponent<RectTransform>();
    // The icon reaches 22 below its centre, so 38 puts the name under it.
    labelRect->SetAnchoredPosition({0.0f, -38.0f});
    label->SetRaycastTarget(false);
    return image;
}

// Shares the HUD's disc instead of making another sprite.
const std::shared_ptr<Engine::Sprite>& StoryPanels::MetroSprite() { return HudCanvas::Disc(); }

}  // namespace Content
