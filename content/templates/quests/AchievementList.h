#pragma once
// The game's achievements, each on a child object of the quest hub: kills, deaths, level, purchases, a sunk
// tank, taxi driving, two stolen car kinds, two ways to die and the three collectible sets. The menu's list
// reads the same achievements from the template "QuestHubAchievements".
namespace Engine {
class GameObject;
}

namespace Content::Quests {

class AchievementList {
public:
    static constexpr const char* TemplateName = "QuestHubAchievements";
    // The achievements under parent, in the order the lists show them.
    static void Add(Engine::GameObject& parent);
    static void RegisterTemplate();
};

}  // namespace Content::Quests
