#pragma once
// On the root of a humanoid figure (and of its ragdoll): which renderers wear which material slot, so a
// pooled copy can be dressed in another look without rebuilding it.
#include "content/figures/FigureLook.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Content::Figures {

class FigureOutfit final : public Engine::Component {
    ENGINE_COMPONENT(FigureOutfit)
public:
    // Renderers of each slot; forearms wear the top's colour or skin, as the look's sleeves say.
    std::array<std::vector<Engine::Ref<Engine::Renderer>>, kFigureSlotCount> slots;
    std::vector<Engine::Ref<Engine::Renderer>> forearms;

    void Apply(const FigureLook& look);
    const std::string& lookName() const { return lookName_; }

private:
    std::string lookName_;
};

}  // namespace Content::Figures
