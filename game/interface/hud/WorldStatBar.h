#pragma once
// A stat bar in the world over a character, facing the camera, shown only while the stat is neither full nor
// empty (characters at full health show none).
#include "game/hero/damage/CharacterStatDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"

#include <string>
#include <vector>

namespace Game::UI {

class WorldStatBar : public Game::Character::Stats::CharacterStatDisplay {
    ENGINE_COMPONENT(WorldStatBar)
public:
    // The camera faced; the main camera's when not set.
    Engine::Ref<Engine::Transform> CamTrf;
    // Scaled along x by the stat's fraction.
    Engine::Ref<Engine::Transform> SpriteFrontTrf;
    // The first 3-D text among the children when not set.
    Engine::Ref<Engine::TextMesh> TextMesh;
    float percentage = 0.0f;
    static constexpr const char* ofHundredString = "/100";
    // Switched on and off together; the direct children when empty.
    std::vector<Engine::Ref<Engine::GameObject>> Children;
    bool isSetActive = true;

    void UpdateDisplayValue() override;
    // Shows or hides the children, only when that changes.
    void SetStatBarActive(bool on);
    void OnChanged(float) override {}

    void Start() override { TakeDefaults(); }

private:
    void TakeDefaults();
    bool defaultsTaken_ = false;
};

}  // namespace Game::UI
