#pragma once
// "CityTemplate": the earlier city template's left-overs on a block of their own: the template manager with its
// player, a star pursuit with police cars, star images and an escape zone, a police radio call with chatter, the
// tap-to-route guide line and map pin, a growing sign, the coins and frame-rate texts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <vector>

namespace Game::Tools {
class MPoliceController;
class MPooler;
}  // namespace Game::Tools

namespace Content {

inline constexpr const char* kCityTemplateScene = "CityTemplate";

// The block, then its navmesh, built before it wakes.
std::vector<Engine::SceneLoadStep> MakeCityTemplateSteps();

// The template's start wiring, as its designer set it: one wanted star shown and the pooled vehicles placed.
class CityTemplateStart : public Engine::Behaviour {
    ENGINE_COMPONENT(CityTemplateStart)
public:
    Engine::Ref<Game::Tools::MPoliceController> pursuit;
    std::vector<Engine::Ref<Game::Tools::MPooler>> poolers;

    void Start() override;
};

}  // namespace Content
