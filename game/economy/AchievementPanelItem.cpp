/*
 * Fills one row of the achievement list, either from a live achievement or from an info record.
 * Both entry points share Progress for the bar and the done markers, and Fill for name,
 * description and icon. Each widget is optional and is skipped when it is not assigned.
 */
#include "game/economy/AchievementPanelItem.h"

#include "game/economy/Achievement.h"

#include "engine/core/GameObject.h"

#include <string>

namespace Game::GameAchievements {

void AchievementPanelItem::Init(const Game::Items::Achievement& achievement) {
    const auto& record = achievement.achiveParams;
    Progress(record.achiveCounter, record.achiveTarget, record.isDone);
    Fill(achievement.achievementName, achievement.achievementDiscription, achievement.achievementPicture);
}

void AchievementPanelItem::InitInfo(const AchievmentInfo& info) {
    if (info.showFullInfo) {
        Progress(info.currentProgress, info.targetValue, info.isDone);
    } else {
        // Never stored: no marker, no bar.
        if (auto* done = DoneContrainer.Get()) done->gameObject()->SetActive(false);
        if (auto* notDone = NotDoneContainer.Get()) notDone->gameObject()->SetActive(false);
        if (auto* slider = StatusSlider.Get()) slider->gameObject()->SetActive(false);
    }
    Fill(info.id, info.description, info.icon);
}

// A counter of 3 with a target of 10 gives a bar at 3 of 10 and the text "3 / 10". A target of 0
// means there is nothing to measure: the bar is hidden and the text keeps its old content.
void AchievementPanelItem::Progress(int counter, int target, bool done) {
    if (auto* slider = StatusSlider.Get()) {
        slider->gameObject()->SetActive(target != 0);
        if (target != 0) {
            // The maximum goes in before the value, so the value is set against the new range and
            // not the previous one.
            slider->SetMaxValue(static_cast<float>(target));
            slider->SetValueWithoutNotify(static_cast<float>(counter));
            slider->SetInteractable(false);
            if (auto* text = StatusText.Get()) text->SetText(std::to_string(counter) + " / " + std::to_string(target));
        }
    }
    // Exactly one marker is shown, and this does not depend on the slider or the target: a goal
    // with target 0 still shows its state.
    if (auto* container = DoneContrainer.Get()) container->gameObject()->SetActive(done);
    if (auto* container = NotDoneContainer.Get()) container->gameObject()->SetActive(!done);
}

void AchievementPanelItem::Fill(const std::string& name, const std::string& description,
                                const std::shared_ptr<Engine::Sprite>& icon) {
    if (auto* text = AchievName.Get()) text->SetText(name);
    if (auto* text = AchievDescription.Get()) text->SetText(description);
    if (auto* image = AchievIcon.Get()) image->SetSprite(icon);
}

}  // namespace Game::GameAchievements
