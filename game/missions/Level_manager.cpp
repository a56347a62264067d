/*
 * Draws the level buttons from saved markers and turns a tap into the chosen level. LevelKey and
 * IsOpen decide what is open. LevelSelection either records an open level in mission_no and the
 * preferences or raises the reward dialog, leaving the index in tempLevelNum so that OnRewardDone
 * can open and select that same level. LoadGame and BackButton share SwitchTo, which shows the
 * other screen and hides this one.
 */
#include "game/missions/Level_manager.h"

#include "game/ads/advertising/ADWRAPPER.h"
#include "game/foundation/AppPreferences.h"
#include "game/foundation/STATICS.h"
#include "game/missions/ST_GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Game::Missions {

using Game::GlobalComponent::AppPreferences;
using Game::GlobalComponent::STATICS;

namespace {
constexpr Engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};

// Gives null for a missing button and for an index at or past childCount, so a button with two
// children yields null for index 2.
Engine::Transform* Child(Engine::UI::Button* button, int index) {
    Engine::Transform* t = button ? button->transform() : nullptr;
    return t && index < t->childCount() ? t->GetChild(index) : nullptr;
}
Engine::UI::Text* ChildText(Engine::UI::Button* button, int index) {
    Engine::Transform* child = Child(button, index);
    return child ? child->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
}
void SetShown(Engine::Transform* t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
template <typename T>
void SetShown(const Engine::Ref<T>& ref, bool shown) {
    if (T* c = ref.Get()) c->gameObject()->SetActive(shown);
}
}  // namespace

void Level_manager::DeclareMessages(Engine::MessageTable& table) {
    table.Add("LevelSelection", &Level_manager::LevelSelection);
    table.Add("WatchRewardedVideo", &Level_manager::WatchRewardedVideo);
    table.Add("CloseReward", &Level_manager::CloseReward);
    table.Add("LoadGame", &Level_manager::LoadGame);
    table.Add("BackButton", &Level_manager::BackButton);
}

// The mode comes first, so each mode keeps its own set of open levels: mode M and level 3 give
// MLevelLocked3. The level is the zero-based index, not the number on the button.
std::string Level_manager::LevelKey(int level) {
    return fmt::format("{}{}{}", ST_GameManager::Instance().modeType, LockedKeyPart, level);
}

// Only the exact marker value counts as open; any other stored number leaves the level locked.
bool Level_manager::IsOpen(int level) { return AppPreferences::GetInt(LevelKey(level)) == STATICS::uniquePrefKey; }

void Level_manager::OnEnable() { Game::Ads::ADWRAPPER::OnRewardedAdCompleteEvent.Add(Engine::Bind(this, &Level_manager::OnRewardDone)); }

// Must name the same object and method as the Add in OnEnable, otherwise a hidden screen would go
// on receiving rewards.
void Level_manager::OnDisable() { Game::Ads::ADWRAPPER::OnRewardedAdCompleteEvent.Remove(Engine::Bind(this, &Level_manager::OnRewardDone)); }

// The marker for level 0 is written before the buttons are drawn, so the first button already
// shows as open on a fresh profile.
void Level_manager::Start() {
    // Level 0 is always open.
    AppPreferences::SetInt(LevelKey(0), STATICS::uniquePrefKey);
    audio_source = gameObject()->GetComponent<Engine::AudioSource>();
    ShowUnlockedLevels();
}

void Level_manager::ShowUnlockedLevels() {
    for (std::size_t i = 0; i < levelButtons.size(); ++i) {
        Engine::UI::Button* button = levelButtons[i].Get();
        Engine::UI::Text* number = ChildText(button, 0);
        Engine::UI::Text* state = ChildText(button, 1);
        // A button missing one of its three children is logged and skipped; the remaining ones are
        // still drawn and keep their own indexes.
        if (!number || !state || !Child(button, 2)) {
            Engine::Log::Error("Level_manager: level button {} lacks its number, state or lock", i);
            continue;
        }
        const int level = static_cast<int>(i);
        // Players see numbers from one, padded to two digits: index 0 reads 01 and index 9 reads
        // 10.
        number->SetText(fmt::format("{:02}", level + 1));
        if (IsOpen(level)) {
            state->SetText("Cleard");
            SetShown(Child(button, 2), false);
        } else {
            state->SetText("Watch Video");
            state->SetColor(kGreen);
            SetShown(Child(button, 2), true);
        }
    }
}

// Takes the zero-based index of the button. An index outside the list changes nothing.
void Level_manager::LevelSelection(int level) {
    if (level < 0 || level >= static_cast<int>(levelButtons.size())) {
        Engine::Log::Error("Level_manager: no level {} (the screen has {})", level, levelButtons.size());
        return;
    }
    if (Engine::AudioSource* source = audio_source.Get()) source->SetClip(defualtClip);
    // Stored before the open check, because for a locked level this is the only record of what the
    // reward should open.
    tempLevelNum = level;
    if (IsOpen(level)) {
        ST_GameManager::Instance().mission_no = level;
        AppPreferences::SetInt(LevelSelectedKey, level);
        SetShown(nextButtons, true);
    } else {
        // A locked choice hides the play button but leaves mission_no and the saved selection at
        // the last open level.
        SetShown(nextButtons, false);
        SetShown(userRewardMessageDialog, true);
    }
    // The earlier button shrinks back before lastSelectedObj is overwritten; after that its
    // reference would be lost. On the first selection there is none to shrink.
    if (Engine::GameObject* last = lastSelectedObj.Get()) Engine::DOScale(last->transform(), Engine::Vector3(1.0f, 1.0f, 0.0f), 1.0f);
    auto* events = Engine::EventSystems::EventSystem::current();
    lastSelectedObj = events ? events->currentSelectedGameObject() : nullptr;
    if (Engine::GameObject* selected = lastSelectedObj.Get()) Engine::DOScale(selected->transform(), Engine::Vector3(1.15f, 1.15f, 0.0f), 1.0f);
    Engine::Log::Info("{}LevelLocked{}: {}", ST_GameManager::Instance().modeType, level, AppPreferences::GetInt(LevelKey(level)));
}

void Level_manager::WatchRewardedVideo() {
    Engine::Log::Info("Rewaded Start");
    Game::Ads::ADWRAPPER::ShowAdmobRewardedAd();
}

// Finishes what LevelSelection began for a locked level: stores the marker, selects the level and
// updates that one button in place, without redrawing the list.
void Level_manager::OnRewardDone() {
    if (tempLevelNum < 0 || tempLevelNum >= static_cast<int>(levelButtons.size())) return;
    AppPreferences::SetInt(LevelKey(tempLevelNum), STATICS::uniquePrefKey);
    ST_GameManager::Instance().mission_no = tempLevelNum;
    AppPreferences::SetInt(LevelSelectedKey, tempLevelNum);
    Engine::UI::Button* button = levelButtons[static_cast<std::size_t>(tempLevelNum)].Get();
    if (Engine::UI::Text* state = ChildText(button, 1)) {
        state->SetText("Open");
        state->SetColor(kGreen);
    }
    SetShown(Child(button, 2), false);
    SetShown(nextButtons, true);
    SetShown(userRewardMessageDialog, false);
}

void Level_manager::CloseReward() { SetShown(userRewardMessageDialog, false); }

// Without a clip or an audio source the sound is skipped and the switch still happens. Without a
// target screen this one is hidden all the same.
void Level_manager::SwitchTo(Engine::UI::Image* screen, const std::shared_ptr<Engine::AudioClip>& clip) {
    if (Engine::AudioSource* source = audio_source.Get(); source && clip) {
        source->SetClip(clip);
        source->Play();
    }
    SetShown(nextButtons, false);
    if (screen) screen->gameObject()->SetActive(true);
    // Comes last: deactivating this object also runs OnDisable, which drops the reward
    // subscription.
    gameObject()->SetActive(false);
}

void Level_manager::LoadGame() { SwitchTo(nextScreen.Get(), defualtClip); }

void Level_manager::BackButton() { SwitchTo(previousScreen.Get(), backClip); }

// The next screen appears after 0.5 real seconds. The fader routine starts at that moment and
// hides the fader and this object 0.75 seconds later, about 1.25 seconds in all.
Engine::Routine Level_manager::EnableNextScreen() {
    co_await Engine::WaitRealSeconds(0.5f);
    StartRoutine(EnableFaderScreen());
    SetShown(nextScreen, true);
}

Engine::Routine Level_manager::EnablePreviousScreen() {
    co_await Engine::WaitRealSeconds(0.5f);
    SetShown(previousScreen, true);
    StartRoutine(EnableFaderScreen());
}

Engine::Routine Level_manager::EnableFaderScreen() {
    co_await Engine::WaitRealSeconds(0.75f);
    SetShown(faderScreen, false);
    gameObject()->SetActive(false);
}

// Opens at most one level per call: the first locked one from 0 up to and including mission_no,
// which then becomes the current mission. With mission_no 3 and only level 1 locked, level 1 opens
// and mission_no drops to 1. If all of them are open, nothing changes.
void Level_manager::SetUnlockedLevels() {
    ST_GameManager& settings = ST_GameManager::Instance();
    for (int level = 0; level <= settings.mission_no; ++level) {
        if (IsOpen(level)) continue;
        AppPreferences::SetInt(LevelKey(level), STATICS::uniquePrefKey);
        settings.mission_no = level;
        return;
    }
}

// Moves progress on by one mission. From mission_no 2 with levels 0 to 2 open and 3 locked, it
// becomes 3 and level 3 is opened; previousLevelNum keeps the 2.
void Level_manager::OnEnbale() {
    ST_GameManager& settings = ST_GameManager::Instance();
    previousLevelNum = settings.mission_no;
    settings.mission_no += 1;
    SetUnlockedLevels();
}

// Restores the last saved selection into the shared settings, or level 0 if none was saved.
void Level_manager::zCurrentMissionProgress() { ST_GameManager::Instance().mission_no = AppPreferences::GetInt(LevelSelectedKey, 0); }

}  // namespace Game::Missions
