// The achievements of "GamePlay": the game's list under the quest hub, the pop-up of a completed one on the
// HUD with its sound, and the in-game list behind the HUD's "Achievements" button.
#include "content/audio/SoundLibrary.h"
#include "content/scenes/gameplay/GamePlaySteps.h"
#include "content/templates/interface/AchievementPanels.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/quests/AchievementList.h"

#include "game/interface/UIGameController.h"
#include "game/interface/audio/PointSoundManager.h"
#include "game/quests/GameEventManager.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

namespace Content {

bool BuildAchievementsStep(GamePlayBuild& build) {
    auto* hub = build.managers ? build.managers->GetComponentInChildren<Game::GlobalComponent::Qwest::GameEventManager>(true)
                               : nullptr;
    if (!hub) throw Engine::Error("the achievements need the quest hub: put their step after \"quests\"");
    Quests::AchievementList::Add(*hub->gameObject());

    Game::GlobalComponent::AudioClipConfig sound;
    sound.name = "Achievement";
    sound.type = Game::GlobalComponent::TypeOfSound::GetAchievment;
    sound.clip = Audio::SoundLibrary::Get("WinJingle");
    PointSounds(build).AudioClips.push_back(sound);

    HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr;
    if (!hud) return true;
    if (auto* ui = build.hud->GetComponent<Game::UI::UIGameController>()) ui->achievmentUI = AchievementPanels::BuildPopUp(*hud);
    AchievementPanels::BuildHudPanel(*hud);
    return true;
}

}  // namespace Content
