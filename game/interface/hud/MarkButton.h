#pragma once
// What the map's tap ray hits on a clickable mark's icon: it forwards the tap to the mark.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Game::UI {
class MarkForMiniMap;
}

namespace Game::MiniMap {

class MarkButton : public Engine::Behaviour {
    ENGINE_COMPONENT(MarkButton)
public:
    Engine::Ref<Game::UI::MarkForMiniMap> mark;

    void Init(Game::UI::MarkForMiniMap* forMark) { mark = forMark; }
    void OnMarkClick();
};

}  // namespace Game::MiniMap
