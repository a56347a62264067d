// The player's counters in the HUD's stats corner, right of the weapon button and clear of the ammunition
// text: money; gems and level with the VIP badge; the experience bar with its "x/needed" text. Each redraws
// when its counter changes.
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/HudCanvas.h"

#include "game/interface/hud/PlayerInfoDisplayBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Game::Character::PlayerInfoType;

// Rows are stacked downwards by negative multiples of this height, and the column is three of them
// tall, so another row needs a larger column too.
constexpr float kRow = 24.0f;
constexpr float kWidth = 200.0f;

// Places a row in the column, then a text inside it anchored and pivoted at the middle of the
// row's left edge, so the text keeps its left edge however long its value grows. It starts empty,
// since the display component the caller adds is what fills it.
Engine::UI::Text* RowText(RectTransform* column, const std::string& name, float x, float y, float width, const Engine::Color& color) {
    RectTransform* row = HudCanvas::Place(name, column, {0, 1}, {width, kRow}, {x, y});
    Engine::UI::Text* text = HudCanvas::AddText(row->transform(), name + "Text", "", HudCanvas::SmallFontSize);
    auto* rect = text->GetComponent<RectTransform>();
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({width, kRow});
    text->SetAlignment(Engine::UI::TextAnchor::MiddleLeft);
    text->SetColor(color);
    return text;
}

// Puts the display on the text's own object and links the two; the type picks which counter is
// shown and the prefix is its label.
void IntDisplay(RectTransform* column, const char* name, PlayerInfoType type, const char* prefix, float x, float y,
                float width, const Engine::Color& color) {
    Engine::UI::Text* text = RowText(column, name, x, y, width, color);
    auto* display = text->gameObject()->AddComponent<Game::UI::PlayerIntInfoDisplay>();
    display->InfoType = type;
    display->BeforeText = prefix;
    display->TextLink = text;
}

}  // namespace

bool BuildCountersStep(GamePlayBuild& build) {
    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    // Without a HUD the counters are left out and the step still succeeds.
    if (!hud) return true;
    RectTransform* stats = hud->Anchor(HudAnchor::Stats);
    RectTransform* column = HudCanvas::Place("Counters", stats, {0, 1}, {kWidth, 3 * kRow}, {220, -96});

    IntDisplay(column, "Money", PlayerInfoType::Money, "$ ", 0, 0, kWidth, {0.55f, 1.0f, 0.45f, 1});
    // Gems, level and badge share the second row: 0 to 96, 100 to 170 and 172 to 192, within the
    // column's 200. Widening one means moving those after it.
    IntDisplay(column, "Gems", PlayerInfoType::Gems, "Gems ", 0, -kRow, 96, {0.55f, 0.85f, 1.0f, 1});
    IntDisplay(column, "Level", PlayerInfoType::LvL, "Lv ", 100, -kRow, 70, {1, 1, 1, 1});

    // The VIP badge beside the level; the shop's bonus item gives its icon from VIP level 1.
    RectTransform* badge = HudCanvas::Place("VipBadge", column, {0, 1}, {20, 20}, {172, -kRow - 2});
    auto* badgeImage = badge->gameObject()->AddComponent<Engine::UI::Image>();
    badgeImage->SetSprite(HudCanvas::Disc());
    badgeImage->SetColor({1.0f, 0.8f, 0.2f, 0.9f});
    // The badge is only for show, so it must not catch pointer input.
    badgeImage->SetRaycastTarget(false);
    badge->gameObject()->AddComponent<Game::UI::PlayerVipLevelDisplay>()->ImageLink = badgeImage;

    // Experience: a thin bar with the fraction over it.
    GameObject* sliderObject = Engine::UI::DefaultControls::CreateSlider(Engine::UI::DefaultControls::StandardResources(),
                                                                         column->transform());
    sliderObject->SetName("ExperienceSlider");
    auto* sliderRect = sliderObject->GetComponent<RectTransform>();
    // Anchors and pivot at the top left make the position below count from the column's corner.
    // The bar's top lies at 2 * 24 + 8 = 56 and it is 8 high, which centres it in the third row,
    // 48 to 72.
    sliderRect->SetAnchorMin({0, 1});
    sliderRect->SetAnchorMax({0, 1});
    sliderRect->SetPivot({0, 1});
    sliderRect->SetSizeDelta({96, 8});
    sliderRect->SetAnchoredPosition({0, -2 * kRow - 8});
    auto* slider = sliderObject->GetComponent<Engine::UI::Slider>();
    // The bar only reports a value, so the player must not be able to drag it.
    slider->SetInteractable(false);
    // Starts at 104, just past the bar's right end at 96.
    Engine::UI::Text* experience = RowText(column, "Experience", 104, -2 * kRow, 96, {1.0f, 0.9f, 0.5f, 1});
    auto* display = experience->gameObject()->AddComponent<Game::UI::PlayerExperienceDisplay>();
    display->TextLink = experience;
    display->SliderLink = slider;
    return true;
}

}  // namespace Content
