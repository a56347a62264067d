#pragma once
// An icon and a line of text that a vehicle item shows in the shop.
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace Game::Character::Stats {

class AdditionalFeature {
public:
    std::shared_ptr<Engine::Sprite> sprite;
    std::string description;

    AdditionalFeature() = default;
    AdditionalFeature(std::shared_ptr<Engine::Sprite> icon, std::string text)
        : sprite(std::move(icon)), description(std::move(text)) {}

    const std::shared_ptr<Engine::Sprite>& GetSprite() const { return sprite; }
    const std::string& GetDescription() const { return description; }
};

}  // namespace Game::Character::Stats
