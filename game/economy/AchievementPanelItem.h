#pragma once
// One row of the achievement lists: name, description, picture, a progress bar with "counter / target", and a
// done or not-done marker; filled from a live achievement or from its stored record.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>

namespace Game::Items {
class Achievement;
}

namespace Game::GameAchievements {

// An achievement as the menu knows it: its authored look and, when one is stored, its progress.
struct AchievmentInfo {
    std::string id = "NoNameAchievment";
    std::string description = "NoNameAchievment";
    std::shared_ptr<Engine::Sprite> icon;
    bool isDone = false;
    int currentProgress = 0;
    int targetValue = 0;
    // A stored record was found.
    bool showFullInfo = false;
};

class AchievementPanelItem : public Engine::Behaviour {
    ENGINE_COMPONENT(AchievementPanelItem)
public:
    Engine::Ref<Engine::UI::Text> AchievName;
    Engine::Ref<Engine::UI::Text> AchievDescription;
    Engine::Ref<Engine::UI::Image> AchievIcon;
    Engine::Ref<Engine::UI::Slider> StatusSlider;
    Engine::Ref<Engine::UI::Text> StatusText;
    Engine::Ref<Engine::RectTransform> DoneContrainer;
    Engine::Ref<Engine::RectTransform> NotDoneContainer;

    void Init(const Game::Items::Achievement& achievement);
    void InitInfo(const AchievmentInfo& info);

private:
    void Fill(const std::string& name, const std::string& description, const std::shared_ptr<Engine::Sprite>& icon);
    void Progress(int counter, int target, bool done);
};

}  // namespace Game::GameAchievements
