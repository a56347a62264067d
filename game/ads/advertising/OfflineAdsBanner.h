#pragma once
// A house-ad banner that comes with the game: its picture follows the screen's orientation.
#include "engine/core/Behaviour.h"
#include "engine/core/Screen.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Game::Ads {

class OfflineAdsBanner : public Engine::Behaviour {
    ENGINE_COMPONENT(OfflineAdsBanner)
public:
    std::shared_ptr<Engine::Sprite> Land;
    std::shared_ptr<Engine::Sprite> Port;

    // Landscape-left shows Land, portrait Port; other orientations keep the picture.
    void SetOrientation(Engine::ScreenOrientation orientation);
};

}  // namespace Game::Ads
