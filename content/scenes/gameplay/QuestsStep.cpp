// The quests of "GamePlay": the quest hub with its marker templates and the built-in story table, the direction
// arrow by the hero, the screen marks and the quest panels on the HUD (countdown, reward summary and quest list).
// The background music player carries the clip a timed quest loops while its countdown runs.
#include "content/scenes/gameplay/GamePlaySteps.h"

#include "content/audio/SoundLibrary.h"
#include "content/templates/interface/HudCanvas.h"
#include "content/templates/interface/QuestPanels.h"
#include "content/templates/quests/QuestMarkers.h"

#include "game/interface/audio/BackgroundMusic.h"
#include "game/interface/hud/UIMarkManager.h"
#include "game/quests/story/DialogManager.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/MissionsV.h"
#include "game/quests/Qwest.h"
#include "game/quests/QwestDialogPlayer.h"
#include "game/quests/QwestMarkers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <string>

using Game::UI::UIMarkManager;

namespace Content {

using Engine::GameObject;
using namespace Game::GlobalComponent::Qwest;

bool BuildQuestsStep(GamePlayBuild& build) {
    if (!build.managers) throw Engine::Error("the quests need the managers: put their step after \"managers\"");

    GameObject* quests = GameObject::Create("Quests", build.managers->transform());
    auto* hub = quests->AddComponent<GameEventManager>();
    hub->QwestStartPrefab = Engine::Templates::Get(Quests::QuestMarkers::kQwestStart)->GetComponent<QwestStart>();
    hub->QwestPointPrefab = Engine::Templates::Get(Quests::QuestMarkers::kQwestPoint)->GetComponent<QwestPoint>();
    hub->QwestVehiclePointPrefab = Engine::Templates::Get(Quests::QuestMarkers::kQwestVehiclePoint)->GetComponent<QwestVehiclePoint>();
    hub->QuestTable = &MissionsV::GetNewLevels;
    // Quest dialogs play on the scene's dialog manager.
    QwestDialogPlayer::Play = [](const std::string& record) {
        if (Game::DialogSystem::DialogManager::HasInstance()) Game::DialogSystem::DialogManager::Instance().StartDialog(record);
    };

    // At the scene's root: the player outlives the scene, and a later load's copy gives way to it.
    GameObject* music = GameObject::Create("BackgroundMusic");
    music->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
    music->AddComponent<Game::UI::BackgroundMusic>()->TimeQuestClip = Audio::SoundLibrary::Get("TimeQuest");

    if (!Engine::FindObjectOfType<UIMarkManager>(true)) GameObject::Create("UIMarkManager", build.managers->transform())->AddComponent<UIMarkManager>();
    Quests::QuestMarkers::BuildDirectionArrow(quests);
    if (HudCanvas* hud = build.hud ? build.hud->GetComponent<HudCanvas>() : nullptr) QuestPanels::Build(*hud);
    return true;
}

}  // namespace Content
