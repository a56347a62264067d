#pragma once
// The quest marker templates and the direction arrow's model:
// - "QwestStart": a gold ring on the ground under a floating gem, a 1.5 m trigger the hero walks into to start
//   the quest (the hub scales it by the quest's radius + 1);
// - "QwestPoint": a blue ring with a beam, the 1.5 m trigger of a place to walk to;
// - "QwestVehiclePoint": a wide green ring, the sphere trigger of a place to drive to (its task sets the radius).
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Content::Quests {

class QuestMarkers {
public:
    static constexpr std::string_view kQwestStart = "QwestStart";
    static constexpr std::string_view kQwestPoint = "QwestPoint";
    static constexpr std::string_view kQwestVehiclePoint = "QwestVehiclePoint";
    static constexpr float TriggerRadius = 1.5f;

    static void RegisterTemplates();
    // The floating arrow by the hero, pointing at the marked quest's target, under parent.
    static Engine::GameObject* BuildDirectionArrow(Engine::GameObject* parent);
};

}  // namespace Content::Quests
