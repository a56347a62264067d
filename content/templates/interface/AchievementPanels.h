#pragma once
// The achievements on screen:
// - the pop-up of a completed achievement at the top of the HUD ("Picture" and "AchevmentNameText"), which
//   hides itself after a few seconds;
// - the HUD's "Achievements" button (key J) opening "AchievementsPanel", a pooled row per achievement of the
//   quest hub;
// - the menu's list, read from the achievements' template and the stored records;
// - the row template "AchievementRow": name, description, icon, progress bar with "counter / target" and a
//   DONE or a pending marker.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Content {

class HudCanvas;

// Shown, it goes again after its seconds (real time: the reward summary pauses the game).
class PopUpTimer : public Engine::Behaviour {
    ENGINE_COMPONENT(PopUpTimer)
public:
    float Seconds = 3.0f;
    void OnEnable() override;

private:
    Engine::Routine HideLater();
};

class AchievementPanels {
public:
    static constexpr const char* RowTemplate = "AchievementRow";
    static void RegisterRow();
    // The pop-up, hidden, under the HUD's message anchor; returns its object.
    static Engine::GameObject* BuildPopUp(HudCanvas& hud);
    // The button under the stats and the in-game panel; returns the panel's object.
    static Engine::GameObject* BuildHudPanel(HudCanvas& hud);
    // The menu's list panel under parent (a menu panel): title, the rows and nothing else; returns its holder.
    static Engine::GameObject* BuildMenuList(Engine::Transform* parent);
};

}  // namespace Content
