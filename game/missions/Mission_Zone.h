#pragma once
// One mission zone: it waits for the hero at its go-to point, then spawns its waves of enemies from the pools,
// counts their deaths, and when the last wave is beaten marks itself cleared and hands the completion to the
// zone mission manager. The hero's death or his leaving the enemies behind fails it.
#include "game/missions/Interface_CB_NPC.h"
#include "game/missions/WaveFight.h"
#include "game/missions/missionZType.h"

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
class Renderer;
class SpriteRenderer;
}  // namespace Engine
namespace Game::UI {
class IndecatorHandlerScript;
}

namespace Game::Missions {

class LevEnemyGroupPreset;
class ZoneMissionManager;

class Mission_Zone : public Engine::Behaviour, public Interface_CB_NPC {
    ENGINE_COMPONENT(Mission_Zone)
public:
    missionZType missionType = missionZType::gangWar;
    std::string LevelUniqueKey = "LevelLocked";
    Engine::Ref<Engine::Transform> GotoLocation;
    // Indicator templates, copied from the zones' manager above.
    Engine::Ref<Engine::Transform> OnscreenEnemy;
    Engine::Ref<Engine::Transform> OnscreenTarget;
    Engine::Ref<Engine::Transform> OffScreen;
    Engine::Ref<Engine::Transform> EnenmyOnScreenIcon;
    Engine::Ref<Engine::Transform> EnenmyOffScreenIcon;
    Engine::Ref<Engine::Transform> MainPlayer;
    // Optional: the enemy templates of each wave.
    LevEnemyGroupPreset* npcPreset = nullptr;
    std::vector<WaveFight> WaveSystem;
    Engine::Ref<Game::UI::IndecatorHandlerScript> tempIndecator;
    Engine::Ref<Engine::Transform> Marker_LH;
    bool NextWave = false;
    Engine::Ref<Engine::SpriteRenderer> currentLvlSprite;
    Engine::Ref<Engine::Renderer> currentLvlRenderer;
    Engine::Ref<ZoneMissionManager> levelManagerAreaOccupy;
    // The enemy counter; its first child holds the text.
    Engine::Ref<Engine::Transform> TextSubject;
    // The last failure was an abandonment.
    static inline bool abandonCheck = false;
    static inline Engine::Vector3 currentGoLoc;
    // The last enabled zone: the one a hero death fails.
    static inline Engine::Ref<Mission_Zone> curLevelHandler;
    // 0 waiting for the hero, 1 fighting (or done), 2 a wave is beaten.
    int stateHandler = 0;
    float TriggerRange = 30.0f;
    bool showCutscene = false;
    Engine::Ref<Engine::GameObject> cutsceneObj;
    // The offered mission counted from 1.
    static inline int s_mission_no = 0;
    bool enabledBool = false;
    int previousLevelNum = 0;
    int TotalEnemyCounter = 0;
    int CurrentWave = 0;
    std::vector<Engine::Ref<Engine::Transform>> enemyArray;
    bool failFlag = false;

    // Interface_CB_NPC
    void NPCDeadCall() override;
    void PlayerDeadCallFail() override;
    void CallFail_abandon() override;
    // The failure of a hero death, through the manager.
    void missionIsFailed();
    // The zone's done key holds the done marker.
    bool GetCompleteStats() const;
    std::string DoneKey() const;
    void mCutsceneEnded();
    void assignVisuals_rend(const std::shared_ptr<Engine::Material>& material);
    void assignVisuals_sprite(const Engine::Color& color, const std::shared_ptr<Engine::Material>& material);
    void enableDisableLHandler(bool value) { enabledBool = value; }
    void refreshFunc();
    void cheatLevelComp() { Completion(); }
    void SetUnlockedLevels();
    void NextLevel();
    // Whether the zone can be played: a go-to point and waves with an amount, spawn points and templates.
    // Logs what is missing.
    bool IsPlayable() const;
    // The enemy templates of that wave: the preset's when there is one, else the zone's own.
    const std::vector<Engine::Ref<Engine::Transform>>& WaveTemplates(int wave) const;

    static void DeclareMessages(Engine::MessageTable& table);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine CheckRoutine();
    Engine::Routine SpawnWave(int wave);
    void mission_started();
    void mission_first_wave_started();
    void Completion();
    void FailBody();
    void cleanAllEnemies();
    void SetCounterText(int value);
    Engine::Transform* Copy(Engine::Transform* original) const;
};

}  // namespace Game::Missions
