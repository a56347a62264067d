#pragma once
// The story's panels on the HUD, each under the panels' place, inactive until the game's menu manager opens
// it through its "Open" animator:
// - "DialogPanel": a dark band along the bottom with the speaker ("ActorText") over the line ("DialogText");
//   a tap anywhere on the screen continues the dialog;
// - "CutscenePanel": the full-screen image that cutscene fades tint, with two cinema bars;
// - "MetroPanel": the metro map, a dark full-screen panel with the title, one button per station ("Icon")
//   placed as the station lies in the city, and a "Leave" button.
#include "engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class RectTransform;
class Sprite;
namespace UI {
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Content {

struct DialogPanelObjects {
    Engine::GameObject* panel = nullptr;
    Engine::UI::Text* actor = nullptr;
    Engine::UI::Text* line = nullptr;
    Engine::GameObject* tapArea = nullptr;  // its button continues the dialog
};

struct CutscenePanelObjects {
    Engine::Animator* animator = nullptr;
    Engine::UI::Image* screen = nullptr;
};

struct MetroPanelObjects {
    Engine::Animator* animator = nullptr;
    Engine::GameObject* leave = nullptr;  // its button leaves the metro where it was entered
};

class StoryPanels {
public:
    static constexpr float MapWidth = 900.0f;  // of the square city on the metro map, reference pixels
    static constexpr float CityExtent = 1000.0f;

    static DialogPanelObjects BuildDialogPanel(Engine::RectTransform* parent);
    static CutscenePanelObjects BuildCutscenePanel(Engine::RectTransform* parent);
    static MetroPanelObjects BuildMetroPanel(Engine::RectTransform* parent);
    // A station's icon button on the metro map, at the station's place in the city.
    static Engine::UI::Image* AddStationIcon(const MetroPanelObjects& map, const std::string& name, const Engine::Vector3& at);
    // The round station icon the map shows.
    static const std::shared_ptr<Engine::Sprite>& MetroSprite();
};

}  // namespace Content
