#pragma once
// The menu's seven-day reward calendar: a dialog over the menu with a cell per day (money, and on the seventh
// day the item set of the leather jacket, given in "GamePlay"), each with its collect button, lock and
// watch-a-video button. It opens by itself; a "Calendar" button on the main panel opens it too.
namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Content {

struct DailyCalendarCell {
    int coins;         // money paid; 0 for the item cell
    int itemSetIndex;  // the unlock-reward set of the item cell, -1 for money cells
};

// The cells in day order.
const DailyCalendarCell* DailyCalendarCells(int& count);

void BuildDailyCalendarPanel(Engine::Transform* canvas, Engine::Animator* main);

}  // namespace Content
