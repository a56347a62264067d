#pragma once
// The main menu's screens that live in files of their own: each builder adds its panel to the menu's canvas,
// switched by the menu's panel switcher, and its opening button to the main panel.
namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine

namespace Game::UI {
class MenuPanelManager;
}

namespace Content::MainMenuScreens {

// What the screens hang on: the menu's canvas, its switcher, the main panel and the menu's root object.
struct Frame {
    Engine::Transform* canvas = nullptr;
    Game::UI::MenuPanelManager* switcher = nullptr;
    Engine::Animator* main = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* camera = nullptr;
};

// Where the customisation's content goes: the hero's preview set and the three screens of the canvas.
struct Customization {
    Engine::Transform* preview = nullptr;
    Engine::Transform* looks = nullptr;
    Engine::Transform* capes = nullptr;
    Engine::Transform* difficulty = nullptr;
    Engine::Transform* canvas = nullptr;
};

// Four quality buttons, view distance and traffic sliders, sound and music toggles with their sliders.
void BuildSettings(const Frame& frame);
// The credits roll with the music used (the menu's background music and the radio template's tracks).
void BuildCredits(const Frame& frame);
// The privacy notice over the whole menu, the first visit after the first-run benchmark until confirmed.
void BuildPrivacyNotice(const Frame& frame);
// The follow-us buttons with their bonus caption, at the main panel's top right.
void BuildFollowUs(const Frame& frame);
// The customisation canvas behind the black cover: the preview set, the customisation and cape screens with their
// step buttons, and Customize on the main panel. The menu's driver (UIMainMenu) must be on the root.
Customization BuildCustomization(const Frame& frame);
// The difficulty screen on the customisation canvas: Easy and Hard, Back to the capes and Start.
void BuildDifficultyScreen(const Frame& frame, const Customization& customization);
// Without a detected performance the menu hides and sends the player to the benchmark scene.
void BuildBenchmarkGuard(const Frame& frame);
// The hero's look screen: faces, headgear, hair and costumes bought with money or videos, and equipped.
void BuildHeroLooks(const Frame& frame);
// The cape screen: five capes on the hero's back, a locked one unlocked by a video.
void BuildCapes(const Frame& frame);
// The weapon screen: a crate of weapon models with their stats, locked ones unlocked by videos or enough coins.
void BuildWeapons(const Frame& frame);

}  // namespace Content::MainMenuScreens
