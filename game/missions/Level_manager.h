#pragma once
// The campaign's level select: a row of numbered level buttons, open or locked; a locked level opens for a
// rewarded video. Open levels share the zone done keys' family (mode + "LevelLocked" + index, holding the done
// marker); the chosen level goes to "LevelSelected" and to the zone settings' mission number. The old ad
// facade it waits on never completes a video, so in this build locked levels stay locked.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Missions {

class Level_manager : public Engine::Behaviour {
    ENGINE_COMPONENT(Level_manager)
public:
    // Plain preference: the index of the level chosen last.
    static constexpr const char* LevelSelectedKey = "LevelSelected";
    static constexpr const char* LockedKeyPart = "LevelLocked";

    // One per level, in order; children: 0 the number, 1 the state, 2 the lock badge.
    std::vector<Engine::Ref<Engine::UI::Button>> levelButtons;
    // The play button, shown once an open level is chosen.
    Engine::Ref<Engine::UI::Button> nextButtons;
    Engine::Ref<Engine::UI::Image> previousScreen;
    Engine::Ref<Engine::UI::Image> nextScreen;
    Engine::Ref<Engine::UI::Image> userRewardMessageDialog;
    Engine::Ref<Engine::UI::Image> faderScreen;
    Engine::Ref<Engine::AudioSource> audio_source;
    std::shared_ptr<Engine::AudioClip> defualtClip;
    std::shared_ptr<Engine::AudioClip> backClip;
    Engine::Ref<Engine::GameObject> lastSelectedObj;
    int tempLevelNum = 0;
    int previousLevelNum = 0;

    // The key that holds the done marker while that level is open.
    static std::string LevelKey(int level);
    static bool IsOpen(int level);

    void ShowUnlockedLevels();
    void SetUnlockedLevels();
    // For the screen's buttons.
    void LevelSelection(int level);
    void WatchRewardedVideo();
    void CloseReward();
    void LoadGame();
    void BackButton();
    void OnEnbale();
    static void zCurrentMissionProgress();

    static void DeclareMessages(Engine::MessageTable& table);
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    Engine::Routine EnableNextScreen();
    Engine::Routine EnablePreviousScreen();
    Engine::Routine EnableFaderScreen();

private:
    void OnRewardDone();
    void SwitchTo(Engine::UI::Image* screen, const std::shared_ptr<Engine::AudioClip>& clip);
};

}  // namespace Game::Missions
