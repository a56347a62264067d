/*
 * Dresses an already built figure by giving its listed renderers the shared materials of a look.
 */
#include "content/figures/FigureOutfit.h"

#include "engine/render/Renderer.h"

namespace Content::Figures {

// Only materials and the name change: look.cape is not read here, so redressing neither adds nor
// removes the cape bone.
void FigureOutfit::Apply(const FigureLook& look) {
    for (int s = 0; s < kFigureSlotCount; ++s) {
        auto material = FigureLooks::MaterialFor(look.colour(static_cast<FigureSlot>(s)));
        for (const auto& r : slots[static_cast<std::size_t>(s)])
            if (Engine::Renderer* renderer = r.Get()) renderer->SetSharedMaterial(material);
    }
    auto sleeve = FigureLooks::MaterialFor(look.colour(look.longSleeves ? FigureSlot::Top : FigureSlot::Skin));
    for (const auto& r : forearms)
        if (Engine::Renderer* renderer = r.Get()) renderer->SetSharedMaterial(sleeve);
    lookName_ = look.name;
}

}  // namespace Content::Figures
