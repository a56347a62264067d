/*
 * Passes the mode events of Manager on to the info managers that serve the current mode, which
 * then fill the panel's texts and slider. ActivaManagers holds those that had BeginProcess and are
 * still owed EndProcess. Update runs just these, each frame.
 */
#include "game/missions/GameModeInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/missions/ArenaWave.h"
#include "game/missions/Manager.h"
#include "game/missions/SurvivalTimer.h"
#include "game/missions/ZombiePosionTimer.h"

#include <string>

namespace Vorbek::GameModes::UI {

using Game::Missions::Manager;
using Game::Missions::ZombiePosionTimer;

namespace {
void Show(Engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
// The gauge position from 0 to 1: a value of 30 against an ActivateValue of 60 gives 0.5. An
// ActivateValue of zero or less counts as full, which avoids the division.
float PoisonShare() { return ZombiePosionTimer::ActivateValue > 0.0f ? ZombiePosionTimer::Value() / ZombiePosionTimer::ActivateValue : 1.0f; }
}  // namespace

void SurvivalInfoManager::BeginProcess(GameModeInfo* panel) {
    // No time of zero or more matches -1, so the first UpdateProcess writes the text.
    UIMinutes = UISeconds = -1;
    if (!panel) return;
    if (auto* t = panel->TextInfo()) {
        t->SetText("");
        Show(t, true);
    }
    if (auto* s = panel->SliderInfo()) {
        s->SetValueWithoutNotify(PoisonShare());
        Show(s, true);
    }
    if (auto* t = panel->SliderText()) {
        t->SetText(SliderTextTitle);
        Show(t, true);
    }
}

void SurvivalInfoManager::UpdateProcess(GameModeInfo* panel) {
    const int t = Game::Missions::SurvivalTimer::CurrentTimeToInt();
    // The text is rebuilt only when the shown second or minute changes. 125 splits into 2 and 5
    // and shows both parts; 45 shows the seconds alone.
    if (t % 60 != UISeconds || t / 60 != UIMinutes) {
        UISeconds = t % 60;
        UIMinutes = t / 60;
        if (panel && panel->TextInfo()) {
            panel->TextInfo()->SetText(t > 59 ? std::to_string(UIMinutes) + MinutesString + std::to_string(UISeconds) + SecondsString
                                              : std::to_string(UISeconds) + SecondsString);
        }
    }
    if (ZombiePosionTimer::Value() > 0.0f && panel && panel->SliderInfo()) {
        Engine::UI::Slider* s = panel->SliderInfo();
        if (ZombiePosionTimer::Activate()) {
            if (s->value() != 1.0f) s->SetValueWithoutNotify(1.0f);
        } else {
            s->SetValueWithoutNotify(PoisonShare());
        }
    }
}

void SurvivalInfoManager::EndProcess(GameModeInfo* panel) {
    if (!panel) return;
    Show(panel->TextInfo(), false);
    Show(panel->SliderInfo(), false);
    Show(panel->SliderText(), false);
}

void WaveInfoManager::BeginProcess(GameModeInfo* panel) {
    InfoPanel = panel;
    // Removed before it is added, so a repeated begin still leaves one subscription.
    Game::Missions::ArenaWave::OnNumberUpdate -= Engine::Bind(this, &WaveInfoManager::UpdateWave);
    Game::Missions::ArenaWave::OnNumberUpdate += Engine::Bind(this, &WaveInfoManager::UpdateWave);
    // The event tells only of later changes, so the present number is written here.
    UpdateWave(Game::Missions::ArenaWave::Number());
    if (panel) Show(panel->TextInfo(), true);
}

void WaveInfoManager::EndProcess(GameModeInfo* panel) {
    InfoPanel = panel;
    Game::Missions::ArenaWave::OnNumberUpdate -= Engine::Bind(this, &WaveInfoManager::UpdateWave);
    if (panel) Show(panel->TextInfo(), false);
}

void WaveInfoManager::UpdateWave(int number) {
    if (InfoPanel && InfoPanel->TextInfo()) InfoPanel->TextInfo()->SetText(std::to_string(number + 1) + WaveString);
}

void GameModeInfo::Awake() {
    Manager::OnChangeGameMode += Engine::Bind(this, &GameModeInfo::ChangeGameModeHandler);
    Manager::OnActivate += Engine::Bind(this, &GameModeInfo::ActivateHandler);
    Manager::OnDeactivate += Engine::Bind(this, &GameModeInfo::DeactivateHandler);
}

void GameModeInfo::OnDestroy() {
    Manager::OnChangeGameMode -= Engine::Bind(this, &GameModeInfo::ChangeGameModeHandler);
    Manager::OnActivate -= Engine::Bind(this, &GameModeInfo::ActivateHandler);
    Manager::OnDeactivate -= Engine::Bind(this, &GameModeInfo::DeactivateHandler);
}

void GameModeInfo::Update() {
    // A copy, because a mode switch from within UpdateProcess would change ActivaManagers during
    // the loop.
    const auto active = ActivaManagers;
    for (InfoManager* m : active) m->UpdateProcess(this);
}

void GameModeInfo::ActivateHandler() { ChangeGameModeHandler(Manager::CurrentMod()); }

void GameModeInfo::ChangeGameModeHandler(GameMode* mode) {
    // A mode chosen while inactive is passed over here; ActivateHandler fetches it on activation.
    if (!Manager::IsActivated()) return;
    // The old managers must end before the new ones begin: both kinds use TextInfo, and a late
    // EndProcess would hide the text just shown.
    DeactivateHandler();
    if (!mode) return;
    for (InfoManager* m : Managers) {
        if (m && m->IsProcess(mode)) {
            ActivaManagers.push_back(m);
            m->BeginProcess(this);
        }
    }
}

void GameModeInfo::DeactivateHandler() {
    const auto active = ActivaManagers;
    // Emptied before the calls, so a nested deactivation finds nothing to end a second time.
    ActivaManagers.clear();
    for (InfoManager* m : active) m->EndProcess(this);
}

}  // namespace Vorbek::GameModes::UI
