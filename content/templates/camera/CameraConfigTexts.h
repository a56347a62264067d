#pragma once
// The camera configuration texts "Config/ThirdPersonConfigBIG", "Config/DeadConfig", "Config/EmptyConfig",
// "Config/CollisionConfig", "Config/CarConfig" and "Config/FlyConfig" as authored for this game: each store's
// built-in sets with the values tuned here (the hero's look-at point above his feet, a slight downward view,
// distances per movement state and per kind of vehicle),
// written by the store's Serialize into content/resources/Config/.
namespace Game::Character::Config {
class Config;
}

namespace Content {

class CameraConfigTexts {
public:
    // Applies this game's values to a store holding its built-in sets (stores without tuning stay as built).
    static void Tune(Game::Character::Config::Config& store);
};

}  // namespace Content
