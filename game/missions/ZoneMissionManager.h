#pragma once
// Face of the missions for the floors below: the zone missions, which the hero's death fails.
// The zone mission manager decides which zone is on offer (one after another from "ZoneMissionsCleared", or a
// random uncleared one through a dialog), marks and recolours the zones, plays the mission cutscene, and ends
// a mission with the completion panel (+200 money) or the failure panel, reporting to analytics and to the
// mission family switch.
#include "engine/core/Behaviour.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Game::Missions {

class LevelZonesManager;
class Mission_Zone;
class MissionCSStarter;

struct LevelLocationDetail {
    Engine::Ref<Engine::Transform> GoLocation;
    Engine::Ref<Engine::Transform> LevelObj;
    Engine::Ref<Engine::Transform> LevelMarker;
};

class ZoneMissionManager : public Engine::Behaviour {
    ENGINE_COMPONENT(ZoneMissionManager)
public:
    enum class MissionStatus { Complete = 0, Failed = 1, Free = 2 };
    // Plain preference: the number of cleared zones.
    static constexpr const char* ClearedKey = "ZoneMissionsCleared";

    // The zones in progression order; each carries a Mission_Zone.
    std::vector<Engine::Ref<Engine::Transform>> Levels;
    std::vector<LevelLocationDetail> LevelLocations;
    Engine::Ref<Engine::Transform> MainPlayer;
    float TriggerRange = 30.0f;
    Engine::Ref<Mission_Zone> tempZoneMLevel;
    std::shared_ptr<Engine::Material> Sprite_Mat_lvl_Cleared;
    Engine::Ref<Engine::GameObject> main_camera;
    Engine::Ref<Engine::GameObject> levelComplete;
    Engine::Ref<Engine::UI::Image> levelFailed;
    Engine::Ref<Engine::UI::Text> waveMsg;
    Engine::Ref<Engine::GameObject> waveLabel;
    bool showWaveMsg = false;
    std::shared_ptr<Engine::Material> rend_Mat_lvl_Cleared;
    std::shared_ptr<Engine::Material> rend_Mat_lvl_CurrentFightZone;
    int currentLvlIndex = 0;
    Engine::Color clr;
    // Empty while no zone fight runs.
    std::string CurrentLevelActive;
    Engine::Ref<Engine::GameObject> DailogLvl;
    Engine::Ref<LevelZonesManager> lzManager;
    Engine::Ref<Engine::GameObject> missionMapMarker;
    static inline bool missionIn_ProgressS = false;
    MissionStatus missionStatus = MissionStatus::Free;
    Engine::Ref<Engine::UI::Button> reactivateFailButton;
    int timeInSec = 90;
    Engine::Vector3 tempPos;
    Engine::Ref<Engine::GameObject> common_Mission_CS_PAR;
    Engine::Ref<MissionCSStarter> missionCutsceneStarter;

    void NextRefrencesSet();
    void LevelCompleteFunction();
    void LevelFailedFunction();
    void RemoveFromList(Mission_Zone* zone);
    void zoneCutsceneStarted(int kind);
    void zoneCutsceneStarted() { zoneCutsceneStarted(-1); }
    void zoneCutsceneEnded();
    // Fails the zone registered as current; nothing when there is none.
    void missionFailed();
    void recolorZones(int count);
    // One banner at a time: a new wave replaces the banner of the last (whose end would hide the new one).
    void StartWaveMessage(int waveNo);
    void Yes_StartRandomMission(bool changePos);
    void levelFailPanelEn(bool val);
    // Panel buttons.
    void HomeButton();
    void RestartMissionButton();
    void PlayFreeButton();
    void ReactivateFailPanelFunction();
    void nextRefr_delay();
    void CloseRandomMission();
    void Yes_StartRandomMissionMove() { Yes_StartRandomMission(true); }
    void assignVisuals(Mission_Zone* zone);
    void assignVisuals_currentFight(Mission_Zone* zone);
    void disableMapMarker();
    void enableDisableCurCam(bool val);
    void nextRef_randomLevelStrategy() {}
    void InvokeStartRandomMission();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;

private:
    void nextRef_progressionStrategy();
    void SetUpRandomStrategy();
    bool HeroInVehicle() const;
    Engine::Routine WaveMsgCall(int waveNo);
    Engine::Routine RandomOffers(float period);
    Engine::Routine RandomCheck();
    Engine::Routine DelayedRefresh();
    Engine::RoutineHandle banner_;
};

}  // namespace Game::Missions
