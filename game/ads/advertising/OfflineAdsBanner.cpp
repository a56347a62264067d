/*
 * Puts the sprite that fits the given orientation on the Image of the same object, and does
 * nothing where there is no Image.
 */
#include "game/ads/advertising/OfflineAdsBanner.h"

#include "engine/ui/Image.h"

namespace Game::Ads {

void OfflineAdsBanner::SetOrientation(Engine::ScreenOrientation orientation) {
    auto* image = GetComponent<Engine::UI::Image>();
    if (!image) return;
    if (orientation == Engine::ScreenOrientation::LandscapeLeft)
        image->SetSprite(Land);
    else if (orientation == Engine::ScreenOrientation::Portrait)
        image->SetSprite(Port);
}

}  // namespace Game::Ads
