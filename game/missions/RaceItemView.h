#pragma once
// One row of the race's result table: the place and the racer's name.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Game::Missions {

class RaceItemView : public Engine::Behaviour {
    ENGINE_COMPONENT(RaceItemView)
public:
    Engine::Ref<Engine::UI::Text> position;
    Engine::Ref<Engine::UI::Text> racerName;

    void SetPosition(int place);
    void SetRacerName(const std::string& name);
};

}  // namespace Game::Missions
