/*
 * Builds the daily rewards calendar: a dialog with one cell per day, filled from a single payout
 * table, and the button on the main panel that opens it. The rewards manager and the video
 * component sit on a full-canvas root, while the dialog under it holds all that the player sees.
 * Each pass of the loop makes a day's widgets, records them in a handler and adds it to the
 * manager's list. The day's zero-based index ties together the table row, the list entry and the
 * argument that the cell's buttons send.
 */
#include "content/scenes/mainmenu/DailyCalendarPanel.h"
#include "content/scenes/mainmenu/MenuScreenParts.h"

#include "content/templates/interface/HudCanvas.h"

#include "game/ads/offers/RewardedVideo_onDailyReward.h"
#include "game/economy/DailyRewardsManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/DefaultControls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Content {

namespace {

using Engine::RectTransform;
using Engine::UI::DefaultControls;

// The seventh day pays the leather jacket's set (index 2 of "GamePlay"'s unlock rewards).
constexpr DailyCalendarCell kCells[] = {{100, -1}, {200, -1}, {300, -1}, {500, -1}, {750, -1}, {1000, -1}, {0, 2}};
const Engine::Color kCellColour{0.22f, 0.24f, 0.32f, 1.0f};

}  // namespace

// Hands out the table itself, not a copy; it has static storage, so the pointer stays valid. Row 0
// is day 1, and count is overwritten whatever it held before.
const DailyCalendarCell* DailyCalendarCells(int& count) {
    count = static_cast<int>(std::size(kCells));
    return kCells;
}

void BuildDailyCalendarPanel(Engine::Transform* canvas, Engine::Animator* main) {
    // The calendar stays active under the canvas; its dialog is what shows and hides.
    RectTransform* root = RectTransform::Create("DailyRewards", canvas);
    root->SetAnchorMin({0.0f, 0.0f});
    root->SetAnchorMax({1.0f, 1.0f});
    root->SetSizeDelta({0.0f, 0.0f});
    auto* calendar = root->gameObject()->AddComponent<Game::Shop::DailyRewardsManager>();
    auto* video = root->gameObject()->AddComponent<Game::Ads::RewardedVideo_onDailyReward>();
    // A cell's video button calls this component, not the calendar, so it needs its own way back
    // to the calendar.
    video->rewardManager = calendar;

    RectTransform* dialog = HudCanvas::Place("DailyRewardDialog", root, {0.5f, 0.5f}, {1500.0f, 400.0f}, {0.0f, 320.0f});
    HudCanvas::Paint(dialog, {0.06f, 0.08f, 0.14f, 0.97f}, false);
    HudCanvas::AddText(dialog->transform(), "Title", "DAILY REWARDS", HudCanvas::TitleFontSize)
        ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 170.0f});
    calendar->MainDailyRewardHolder = dialog->transform();

    int count = 0;
    const DailyCalendarCell* cells = DailyCalendarCells(count);
    // Taken from the same count that bounds the loop, so the number of days and the entries in
    // DRewardOBj agree when a row is added to the table.
    calendar->NumberOfDays = count;
    for (int i = 0; i < count; ++i) {
        // Centres run from -630 for day 1 through 0 for day 4 to 630 for day 7. Cells 190 wide at
        // a step of 210 leave gaps of 20, and the outer edges at 725 stay inside the dialog's half
        // width of 750. An eighth day would not fit without new numbers here.
        const float x = -630.0f + 210.0f * static_cast<float>(i);
        RectTransform* cellRect = HudCanvas::Place("Day" + std::to_string(i + 1), dialog, {0.5f, 0.5f}, {190.0f, 290.0f}, {x, -25.0f});
        Game::Shop::DailyRewardHandler cell;
        cell.BgHolder = HudCanvas::Paint(cellRect, kCellColour, false);
        HudCanvas::AddText(cellRect->transform(), "DayText", "DAY " + std::to_string(i + 1), HudCanvas::FontSize)
            ->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 115.0f});
        // A negative set index marks a cash day. Day 1, {100, -1}, shows "$100" and pays cash; day
        // 7, {0, 2}, shows "JACKET" and becomes a gameItem with index 2.
        const bool item = cells[i].itemSetIndex >= 0;
        Engine::UI::Text* reward = HudCanvas::AddText(cellRect->transform(), "RewardText",
                                                      item ? "JACKET" : "$" + std::to_string(cells[i].coins), HudCanvas::FontSize + 6);
        reward->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, 50.0f});
        cell.type = item ? Game::Shop::rewardType::gameItem : Game::Shop::rewardType::cash;
        cell.CoinValue = cells[i].coins;
        // Cash days store 0 here, which is also a possible item index, so only the type tells
        // whether this field counts.
        cell.gameItemIndex = item ? cells[i].itemSetIndex : 0;

        Engine::UI::Button* collect = MainMenuScreens::Button(cellRect->transform(), "Collect", "COLLECT", {0.0f, -30.0f}, {170.0f, 60.0f});
        // The index is zero-based although the label is not: the button under "DAY 3" sends 2.
        collect->onClick().AddBinding(calendar, "CollectDailyReward", i);
        collect->gameObject()->SetActive(false);
        cell.Holder = collect;
        // Same place and size as the Collect button. A new cell starts with the lock showing and
        // Collect hidden.
        RectTransform* lock = HudCanvas::Place("Lock", cellRect, {0.5f, 0.5f}, {170.0f, 60.0f}, {0.0f, -30.0f});
        cell.LockImg = HudCanvas::Paint(lock, {0.55f, 0.12f, 0.1f, 1.0f}, false);
        HudCanvas::AddText(lock->transform(), "Text", "LOCKED", HudCanvas::SmallFontSize)->SetRaycastTarget(false);
        Engine::UI::Button* watch = MainMenuScreens::Button(cellRect->transform(), "Watch", "VIDEO", {0.0f, -100.0f}, {170.0f, 50.0f});
        watch->onClick().AddBinding(video, "WatchVideo", i);
        watch->gameObject()->SetActive(false);
        cell.watchBtn = watch->gameObject();
        // The list takes a copy of the handler, so every field has to be set before this point.
        calendar->DRewardOBj.push_back(cell);
    }

    RectTransform* noVideo = HudCanvas::Place("NoVideo", dialog, {0.5f, 0.5f}, {600.0f, 40.0f}, {0.0f, -180.0f});
    HudCanvas::AddText(noVideo->transform(), "Text", "NO VIDEO AVAILABLE NOW", HudCanvas::FontSize);
    noVideo->gameObject()->SetActive(false);
    video->videoNAMsg = noVideo->gameObject();

    Engine::UI::Button* close = MainMenuScreens::Button(dialog->transform(), "CloseCalendar", "CLOSE", {620.0f, 165.0f}, {200.0f, 60.0f});
    // Hides the dialog alone; the root stays active, and with it the calendar and video
    // components.
    close->onClick().AddBinding(dialog->gameObject(), "SetActive", false);
    dialog->gameObject()->SetActive(false);

    // Shows the dialog directly instead of through the panel switcher, so the main panel is not
    // closed by it.
    MainMenuScreens::Button(main->transform(), "Calendar", "Calendar", {-640.0f, -50.0f}, {300.0f, 90.0f})
        ->onClick().AddBinding(dialog->gameObject(), "SetActive", true);
}

}  // namespace Content
