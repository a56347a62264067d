// The quests of "GamePlay": the quest hub with its marker templates and a small quest table of its own, the
// direction arrow by the hero, the screen marks and the quest panels on the HUD (countdown, reward summary and
// quest list). The table:
// - "CityTour": walk to two points of the plaza; pays money and experience; its child
// - "PlazaDash": the same plaza against a 90 s countdown, 10 bonus seconds on its second point; pays gems;
// - "JoyRide": take any car from the parked row and drive it to the green ring down the street.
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
#include "game/quests/Qwest.h"
#include "game/quests/QwestDialogPlayer.h"
#include "game/quests/QwestMarkers.h"
#include "game/quests/QwestTasks.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"

#include <memory>
#include <string>
#include <vector>

using Game::UI::UIMarkManager;
using Game::Vehicle::VehicleType;

namespace Content {

namespace {

using Engine::GameObject;
using Engine::Vector3;
using namespace Game::GlobalComponent::Qwest;

using Tasks = std::vector<std::shared_ptr<BaseTask>>;

// The tasks linked in list order.
std::shared_ptr<Qwest> MakeQwest(const std::string& name, const std::string& title, Tasks tasks) {
    for (std::size_t i = 1; i < tasks.size(); ++i) {
        tasks[i - 1]->NextTask = tasks[i].get();
        tasks[i]->PrevTask = tasks[i - 1].get();
    }
    auto qwest = std::make_shared<Qwest>(std::move(tasks));
    qwest->Name = name;
    qwest->QwestTitle = title;
    return qwest;
}

std::shared_ptr<ReachPointTask> Reach(const std::string& text, const Vector3& at) {
    auto task = std::make_shared<ReachPointTask>(text);
    task->PointPosition = at;
    return task;
}

}  // namespace

std::vector<std::shared_ptr<Qwest>> GamePlayQuests(const Vector3& start) {
    auto tour = MakeQwest("CityTour", "City Tour",
                          {Reach("Walk to the blue beacon", CityTourFirstPoint(start)), Reach("Come back to the plaza", start + Vector3(-6, 0, 4))});
    tour->StartPosition = CityTourStart(start);
    tour->Rewards->MoneyReward = 200;
    tour->Rewards->ExperienceReward = 150;

    auto second = Reach("Race to the east beacon", start + Vector3(12, 0, 8));
    second->AdditionalTimer = 10.0f;
    auto dash = MakeQwest("PlazaDash", "Plaza Dash", {Reach("Race to the west beacon", start + Vector3(-12, 0, 8)), second});
    dash->StartPosition = start + Vector3(-4, 0, 10);
    dash->TimerValue = 90.0f;
    dash->Rewards->MoneyReward = 25;
    dash->Rewards->RewardInGems = true;
    tour->AddChild(*dash);

    const Vector3 parked = ParkingSpots(start, 1).front();
    auto steal = std::make_shared<StealAVehicleTask>("Take a car from the parked row");
    steal->VehicleType = VehicleType::Car;
    auto drive = std::make_shared<DriveToPointTask>("Drive to the green ring");
    drive->PointPosition = parked + Vector3(120, 0, 0);
    drive->PointRadius = 6.0f;
    drive->VehicleType = VehicleType::Car;
    auto ride = MakeQwest("JoyRide", "Joy Ride", {steal, drive});
    // On the pavement short of the row's west end, off the way to the cars' doors.
    ride->StartPosition = parked + Vector3(-12, 0, 4);
    ride->Rewards->MoneyReward = 400;
    ride->Rewards->ExperienceReward = 200;
    return {tour, dash, ride};
}

Vector3 CityTourStart(const Vector3& start) { return start + Vector3(0, 0, 6); }
Vector3 CityTourFirstPoint(const Vector3& start) { return start + Vector3(8, 0, 14); }

bool BuildQuestsStep(GamePlayBuild& build) {
    if (!build.managers) throw Engine::Error("the quests need the managers: put their step after \"managers\"");
    const Vector3 start = build.city.playerStart ? build.city.playerStart->transform()->position() : Vector3::zero;

    GameObject* quests = GameObject::Create("Quests", build.managers->transform());
    auto* hub = quests->AddComponent<GameEventManager>();
    hub->QwestStartPrefab = Engine::Templates::Get(Quests::QuestMarkers::kQwestStart)->GetComponent<QwestStart>();
    hub->QwestPointPrefab = Engine::Templates::Get(Quests::QuestMarkers::kQwestPoint)->GetComponent<QwestPoint>();
    hub->QwestVehiclePointPrefab = Engine::Templates::Get(Quests::QuestMarkers::kQwestVehiclePoint)->GetComponent<QwestVehiclePoint>();
    hub->QuestTable = [start] { return GamePlayQuests(start); };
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
