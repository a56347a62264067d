/*
 * Builds the hidden daily bonus window: a scrolling row of days, a list for the chosen day's
 * contents and the buttons to take the bonus or close. It also makes the two templates for a day
 * and a content line, and draws icons for days that have none. All of it is stored in the bonuses
 * manager, and both window buttons call that manager back by method name.
 */
#include "content/templates/interface/DailyBonusPanel.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/economy/BonusInfoPrimitive.h"
#include "game/economy/DailyBonusUIButton.h"
#include "game/economy/DailyBonusesManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <memory>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;

const Engine::Color kPanel{0.13f, 0.15f, 0.2f, 0.97f};
const Engine::Color kButton{0.22f, 0.26f, 0.34f, 1.0f};
const Engine::Color kGreen{0.25f, 0.65f, 0.3f, 1.0f};

// Zero offsets on all four sides pin the rect to its parent's edges, so it follows every change of
// the parent's size.
RectTransform* Fill(const std::string& name, RectTransform* parent) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return rect;
}

Engine::UI::Button* MakeButton(RectTransform* parent, const std::string& name, const std::string& text, Vector2 corner,
                               Vector2 size, Vector2 position, const Engine::Color& colour) {
    RectTransform* rect = HudCanvas::Place(name, parent, corner, size, position);
    HudCanvas::Paint(rect, colour, false);
    auto* button = rect->gameObject()->AddComponent<Engine::UI::Button>();
    // The label ignores raycasts, so a click on the text still reaches the button's own image.
    HudCanvas::AddText(rect->transform(), "Label", text, HudCanvas::FontSize)->SetRaycastTarget(false);
    return button;
}

// A day's tile: a coin of the colour on a dark square, crossed out once received.
std::shared_ptr<Engine::Sprite> DayIcon(const Engine::Color& coin, bool received) {
    constexpr int kSize = 48;
    auto texture = std::make_shared<Engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Measured from the middle of each pixel: x runs from -23.5 to 23.5, which keeps the
            // coin symmetric in a tile with an even number of pixels.
            const float dx = x - kSize / 2.0f + 0.5f, dy = y - kSize / 2.0f + 0.5f;
            Engine::Color c{0.08f, 0.09f, 0.12f, 1.0f};
            if (dx * dx + dy * dy < 17.0f * 17.0f) c = coin;
            // Painted after the coin so the cross lies on top. Each diagonal is two pixels wide:
            // at y = 10 the columns 9 and 10 belong to one, 36 and 37 to the other.
            if (received && (x == y || x + 1 == y || x == kSize - 1 - y || x + 1 == kSize - 1 - y)) c = {0.9f, 0.9f, 0.9f, 1.0f};
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    return Engine::Sprite::Create(texture);
}

GameObject* DayTemplate() {
    GameObject* root = Engine::Templates::CreateDetached("DailyBonusDay");
    auto* rect = root->AddComponent<RectTransform>();
    // The row of days doesn't size its children, so this is the tile's real size: 72 plus the
    // row's padding of 19 above and below makes exactly the list's height of 110.
    rect->SetSizeDelta({72, 72});
    auto* day = root->AddComponent<Game::Shop::DailyBonusUIButton>();
    day->Image = root->AddComponent<Engine::UI::Image>();
    root->AddComponent<Engine::UI::Button>()->onClick().AddBinding(day, "OnClick");
    return root;
}

GameObject* LineTemplate() {
    GameObject* root = Engine::Templates::CreateDetached("DailyBonusLine");
    auto* rect = root->AddComponent<RectTransform>();
    rect->SetSizeDelta({420, 40});
    auto* line = root->AddComponent<Game::Shop::BonusInfoPrimitive>();
    RectTransform* icon = HudCanvas::Place("Icon", rect, {0, 0.5f}, {32, 32}, {4, 0});
    line->IconImage = icon->gameObject()->AddComponent<Engine::UI::Image>();
    line->IconImage->SetRaycastTarget(false);
    // The icon ends at 4 + 32 = 36 and the text runs from 48 to 418, just inside the line's width
    // of 420.
    RectTransform* textRect = HudCanvas::Place("Text", rect, {0, 0.5f}, {370, 36}, {48, 0});
    auto* text = textRect->gameObject()->AddComponent<Engine::UI::Text>();
    text->SetFont(Engine::Font::Default());
    text->SetFontSize(HudCanvas::FontSize);
    text->SetColor(Engine::Color::white);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    text->SetRaycastTarget(false);
    line->InfoText = text;
    return root;
}

}  // namespace

GameObject* DailyBonusPanel::Build(Game::Shop::DailyBonusesManager& bonuses, RectTransform* gamePanel) {
    RectTransform* panel = HudCanvas::Place("DailyBonusPanel", gamePanel, {0.5f, 0.5f}, {720, 420});
    HudCanvas::Paint(panel, kPanel, false);
    HudCanvas::Place("Title", panel, {0.5f, 1}, {400, 48}, {0, -10});
    HudCanvas::AddText(panel->transform()->Find("Title"), "Text", "DAILY BONUS", HudCanvas::TitleFontSize)->SetRaycastTarget(false);
    MakeButton(panel, "CloseButton", "X", {1, 1}, {48, 48}, {-10, -10}, kButton)->onClick().AddBinding(&bonuses, "HideBonusesPanel");

    // The days in a row, each with room for the selected one's larger scale.
    RectTransform* list = HudCanvas::Place("Days", panel, {0.5f, 1}, {690, 110}, {0, -70});
    auto* scroll = list->gameObject()->AddComponent<Engine::UI::ScrollRect>();
    RectTransform* viewport = Fill("Viewport", list);
    viewport->gameObject()->AddComponent<Engine::UI::Mask>();
    // The mask clips to the graphic on its own object, so this fill is needed for the clipping as
    // well as for the dark backdrop.
    HudCanvas::Paint(viewport, {0.09f, 0.1f, 0.14f, 1.0f}, false);
    RectTransform* content = Fill("Content", viewport);
    auto* row = content->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row->SetSpacing(22);
    row->SetPadding(Engine::UI::RectOffset(22, 22, 19, 19));
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // With child control and forced expansion both off, the layout only places the tiles and
    // leaves them the size their template gives them.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    scroll->SetVertical(false);

    // Room for three lines: 3 x 40 plus two gaps of 6 is 132 of the 150. A fourth would need 178
    // and run past the bottom.
    RectTransform* details = HudCanvas::Place("Contents", panel, {0, 1}, {440, 150}, {30, -196});
    auto* lines = details->gameObject()->AddComponent<Engine::UI::VerticalLayoutGroup>();
    lines->SetSpacing(6);
    lines->SetChildForceExpandWidth(false);
    lines->SetChildForceExpandHeight(false);
    lines->SetChildControlWidth(false);
    lines->SetChildControlHeight(false);

    Engine::UI::Button* get = MakeButton(panel, "GetButton", "GET", {1, 0}, {180, 64}, {-24, 24}, kGreen);
    get->onClick().AddBinding(&bonuses, "ProceedCurrentBonus");

    bonuses.m_Panel = panel->gameObject();
    bonuses.BonusListRect = scroll;
    bonuses.EmptyBonus = DayTemplate();
    bonuses.InfoPrimitivePrefab = LineTemplate();
    bonuses.GetBonusButton = get->gameObject();
    bonuses.ContentContainer = details->gameObject();
    // Gold coins, gems-blue on the days that give gems.
    for (auto& day : bonuses.Bonuses) {
        const Engine::Color coin = day.Gems != 0 ? Engine::Color(0.3f, 0.85f, 0.9f, 1.0f) : Engine::Color(0.95f, 0.75f, 0.2f, 1.0f);
        // Days are taken by reference, so a drawn icon stays in the manager's list. Only empty
        // slots are filled, and an icon set beforehand is kept, each of the two kinds on its own.
        if (!day.Icon) day.Icon = DayIcon(coin, false);
        if (!day.ReceivedIcon) day.ReceivedIcon = DayIcon(coin, true);
    }
    // Hidden once everything is wired; the manager shows it through the panel stored above, and
    // the caller gets the same object back.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace Content
