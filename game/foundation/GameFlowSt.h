#pragma once
// The first-run counters of the gameplay scene (plain integers, 0 when missing). The setters do not save.
#include "game/foundation/AppPreferences.h"

namespace Game::GlobalComponent {

class GameFlowSt {
public:
    static constexpr const char* ICutsceneKey = "KX_ICutscene";
    static constexpr const char* TutorialKey = "KX_TUTORIAL";

    static int getICutscene() { return AppPreferences::GetInt(ICutsceneKey); }
    static void setICutscene(int index) { AppPreferences::SetInt(ICutsceneKey, index); }
    static void incICutscene() { setICutscene(getICutscene() + 1); }
    static int getTutorial() { return AppPreferences::GetInt(TutorialKey); }
    static void setTutorial(int index) { AppPreferences::SetInt(TutorialKey, index); }
    static void incTutorial() { setTutorial(getTutorial() + 1); }
};

}  // namespace Game::GlobalComponent
