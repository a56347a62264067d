#pragma once
// The full map at a keyboard: while its panel is open the arrow keys scroll it through "Horizontal_Map" and
// "Vertical_Map", as a finger dragging the map would (the map moves its view against the axis). The wheel
// zooms through the pinch area's "MapZoom". The arrows are taken from the key map meanwhile, so they move only
// the map, not the hero.
#include "engine/core/Behaviour.h"

namespace Content {

class FullMapKeys : public Engine::Behaviour {
    ENGINE_COMPONENT(FullMapKeys)
public:
    // Axis value of a held arrow; the map scrolls by this share of its size times its scroll speed a frame.
    float KeyScroll = 0.01f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Content
