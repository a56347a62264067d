#pragma once
// One line of a daily bonus's contents: an icon and a text.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Game::Shop {

class BonusInfoPrimitive : public Engine::Behaviour {
    ENGINE_COMPONENT(BonusInfoPrimitive)
public:
    Engine::Ref<Engine::UI::Image> IconImage;
    Engine::Ref<Engine::UI::Text> InfoText;
};

}  // namespace Game::Shop
