/*
 * Rebuilds the menu list from the achievement components under the hub template, without running
 * them. OnEnable clears the holder, then makes one row per achievement and fills it through
 * GenerateInfo, which joins the authored look with the progress stored in the profile.
 */
#include "game/economy/AchievmentsViewController.h"

#include "game/economy/Achievement.h"
#include "game/foundation/BaseProfile.h"

#include "engine/core/Error.h"
#include "engine/core/Transform.h"

namespace Game::GameAchievements {

using Game::GlobalComponent::BaseProfile;
using Record = Game::Items::Achievement::SaveLoadAchievmentStruct;

AchievmentInfo AchievmentsViewController::GenerateInfo(const Game::Items::Achievement& achievement) {
    AchievmentInfo info;
    info.id = achievement.achievementName;
    info.description = achievement.achievementDiscription;
    info.icon = achievement.achievementPicture;
    // Without a stored record the progress stays at 0 of 0 and showFullInfo stays false, so the
    // row can tell "never saved" from "saved with no progress".
    if (!BaseProfile::HasKey(achievement.achievementName)) return info;
    Record record;
    try {
        // Read only: the menu writes nothing back.
        record = BaseProfile::GetValue<Record>(achievement.achievementName);
    } catch (const Engine::Error&) {
        // An unreadable record counts as a fresh one: the row still gets full info, with the
        // default values of Record.
        record = Record();
    }
    info.targetValue = record.achiveTarget;
    info.currentProgress = record.achiveCounter;
    info.isDone = record.isDone;
    info.showFullInfo = true;
    return info;
}

void AchievmentsViewController::OnEnable() {
    Engine::RectTransform* holder = achievHolder.Get();
    if (!holder) return;
    // Runs from the last child to the first, so the indexes still to visit hold even if a child
    // leaves the holder at once. With three children it visits 2, 1, 0.
    for (int i = holder->transform()->childCount(); i-- > 0;)
        Engine::Destroy(holder->transform()->GetChild(i)->gameObject());
    Engine::GameObject* hub = GameEventManagerPrefab.Get();
    if (!hub || !AchievPanelItem.Get()) return;
    for (const Game::Items::Achievement* achievement : hub->GetComponentsInChildren<Game::Items::Achievement>(true)) {
        AchievementPanelItem* row = Engine::Object::Instantiate(AchievPanelItem.Get(), holder->transform(), false);
        row->gameObject()->SetActive(true);
        row->InitInfo(GenerateInfo(*achievement));
    }
}

}  // namespace Game::GameAchievements
