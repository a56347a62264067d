/*
 * Loads, stores and completes one achievement, using its name as the key of the stored record.
 * Loading falls back to a fresh record when reading throws. Completion first settles the state
 * (done flag, active list, stored record) and only then turns to the pop-up, the sound, the reward
 * and the panel, each interface part being skipped when it is absent.
 */
#include "game/economy/Achievement.h"

#include "game/foundation/BaseProfile.h"
#include "game/hero/Player.h"
#include "game/hero/PlayerInteractionsManager.h"
#include "game/interface/UIGameController.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/quests/QwestCompletePanel.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Game::Items {

using Game::GlobalComponent::BaseProfile;
using Game::GlobalComponent::Qwest::GameEventManager;

void Achievement::Init() { achiveParams = SaveLoadAchievmentStruct(false, 0, 0); }

void Achievement::SaveAchiev() { BaseProfile::StoreValue(achiveParams, achievementName); }

bool Achievement::ReadRecord() {
    try {
        // The current record is passed as the default, so a name with nothing stored keeps the
        // values already in achiveParams. Assignment happens only after the call returns, which is
        // why a throw leaves them unchanged.
        achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams);
        return true;
    } catch (const Engine::Error&) {
        return false;
    }
}

void Achievement::LoadAchiev() {
    if (ReadRecord()) return;
    // Reached only after a failed read; the unreadable record is replaced at once with not done, 0
    // of 0.
    Init();
    SaveAchiev();
}

void Achievement::AchievComplite() {
    achiveParams.isDone = true;
    if (GameEventManager::HasInstance()) {
        auto& active = GameEventManager::Instance().activeAchievements;
        // The list shrinks during this call, so code that loops over it and may trigger completion
        // must allow for that. The achievement object itself is not destroyed here.
        active.erase(std::remove(active.begin(), active.end(), this), active.end());
    }
    // Stored before the interface is touched: a missing pop-up cannot undo it.
    SaveAchiev();

    auto* ui = Game::UI::UIGameController::Instance();
    if (Engine::GameObject* popup = ui ? ui->achievmentUI.Get() : nullptr) {
        popup->SetActive(false);  // shown again from the start of its animation
        popup->SetActive(true);
        if (Engine::Transform* picture = popup->transform()->Find("Picture")) {
            // An achievement without a sprite hides the picture object, so the pop-up does not
            // show the one left by an earlier achievement.
            picture->gameObject()->SetActive(achievementPicture != nullptr);
            if (auto* image = picture->gameObject()->GetComponent<Engine::UI::Image>(); image && achievementPicture)
                image->SetSprite(achievementPicture);
        }
        if (Engine::Transform* name = popup->transform()->Find("AchevmentNameText"))
            if (auto* text = name->gameObject()->GetComponent<Engine::UI::Text>()) text->SetText(achievementName);
    }
    auto* hub = Game::Character::CharacterController::PlayerInteractionsManager::Instance();
    auto* hero = hub ? hub->Player() : nullptr;
    // The sound needs the hero's position; with no hero it is skipped, but the reward below is
    // still given.
    if (auto* sounds = Game::GlobalComponent::PointSoundManager::TryInstance(); sounds && hero)
        sounds->PlaySoundAtPoint(hero->transform()->position(), Game::GlobalComponent::TypeOfSound::GetAchievment);
    Rewards.GiveReward();
    if (auto* panel = Game::GlobalComponent::Qwest::QwestCompletePanel::TryInstance())
        panel->ShowCompletedQwestInfo(UnlockedHeader, Rewards);
}

}  // namespace Game::Items
