#pragma once
// What a humanoid figure wears: one colour per material slot, plus the few cut choices the simple art has.
// The looks of the city's people (pedestrians, police, gang members) and of the hero are fixed palettes, so
// the same variant number always gives the same person.
#include "engine/math/Color.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Material;
}

namespace Content::Figures {

enum class FigureSlot { Skin = 0, Top = 1, Bottom = 2, Shoes = 3, Hair = 4 };
inline constexpr int kFigureSlotCount = 5;

const char* FigureSlotName(FigureSlot slot);

struct FigureLook {
    std::string name;
    std::array<Engine::Color, kFigureSlotCount> colours{};
    bool longSleeves = false;  // forearms in the top's colour instead of bare
    bool cape = false;         // a cape attachment bone on the upper back

    const Engine::Color& colour(FigureSlot slot) const { return colours[static_cast<std::size_t>(slot)]; }
};

class FigureLooks {
public:
    static constexpr int kPedestrianVariants = 8;
    static constexpr int kGangVariants = 3;
    static constexpr int kZombieVariants = 2;

    // Variant numbers wrap (any int is a valid variant, so a random pick needs no care).
    static FigureLook Pedestrian(int variant);
    static FigureLook Gang(int variant);
    // The arena's zombies: grey-green skin, rags.
    static FigureLook Zombie(int variant);
    static FigureLook Police();
    static FigureLook Hero();

    // The shared flat-shaded material of one colour, made once per process: figures dressed alike share
    // their materials and draw as instances.
    static std::shared_ptr<Engine::Material> MaterialFor(const Engine::Color& colour);
};

}  // namespace Content::Figures
