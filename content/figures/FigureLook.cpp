/*
 * Turns a variant number or a fixed role into a FigureLook, and a colour into a shared material.
 * Variants are first wrapped into range, and their colours are then picked from small palettes by
 * arithmetic alone, so no state or randomness is involved. The one shared state is the material
 * cache behind MaterialFor, guarded by a mutex and kept for the life of the process.
 */
#include "content/figures/FigureLook.h"

#include "engine/render/Material.h"

#include <fmt/format.h>
#include <map>
#include <mutex>
#include <tuple>

namespace Content::Figures {

namespace {

using Engine::Color;

constexpr Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f); }

// Looks pick from these by index, and Police and Hero use fixed entries, so reordering a palette
// recolours people who have no variant number.
constexpr std::array<Color, 4> kSkins = {Rgb(241, 194, 160), Rgb(198, 134, 94), Rgb(141, 85, 54), Rgb(224, 172, 105)};
constexpr std::array<Color, 4> kHair = {Rgb(40, 30, 25), Rgb(110, 70, 40), Rgb(215, 180, 100), Rgb(150, 150, 150)};

FigureLook Look(std::string name, std::array<Color, kFigureSlotCount> colours, bool longSleeves, bool cape = false) {
    FigureLook look;
    look.name = std::move(name);
    look.colours = colours;
    look.longSleeves = longSleeves;
    look.cape = cape;
    return look;
}

// The remainder keeps the sign of the variant in C++, so negatives are shifted up: with count 8,
// -1 gives -1 and then 7, while -8 gives 0. The count must be above zero.
int Wrap(int variant, int count) {
    const int v = variant % count;
    return v < 0 ? v + count : v;
}

}  // namespace

const char* FigureSlotName(FigureSlot slot) {
    switch (slot) {
        case FigureSlot::Skin: return "Skin";
        case FigureSlot::Top: return "Top";
        case FigureSlot::Bottom: return "Bottom";
        case FigureSlot::Shoes: return "Shoes";
        case FigureSlot::Hair: return "Hair";
    }
    return "";
}

FigureLook FigureLooks::Pedestrian(int variant) {
    static constexpr std::array<Color, kPedestrianVariants> tops = {
        Rgb(200, 60, 55),  Rgb(60, 120, 190), Rgb(235, 235, 225), Rgb(70, 150, 90),
        Rgb(240, 190, 60), Rgb(130, 80, 150), Rgb(90, 90, 95),    Rgb(230, 130, 160)};
    static constexpr std::array<Color, 4> bottoms = {Rgb(50, 70, 115), Rgb(175, 150, 110), Rgb(35, 35, 40), Rgb(120, 120, 125)};
    static constexpr std::array<Color, 3> shoes = {Rgb(235, 235, 235), Rgb(95, 60, 35), Rgb(25, 25, 25)};
    const int v = Wrap(variant, kPedestrianVariants);
    // Variant 3 takes skin 3, top 3, bottom (9 + 1) % 4 = 2, shoes 0 and hair (15 + 2) % 4 = 1.
    // Variants four apart share skin, bottom and hair but differ in top and shoes. Long sleeves
    // fall on variants 2 and 5.
    return Look(fmt::format("Pedestrian {}", v),
                {kSkins[static_cast<std::size_t>(v % 4)], tops[static_cast<std::size_t>(v)],
                 bottoms[static_cast<std::size_t>((v * 3 + 1) % 4)], shoes[static_cast<std::size_t>(v % 3)],
                 kHair[static_cast<std::size_t>((v * 5 + 2) % 4)]},
                v % 3 == 2);
}

FigureLook FigureLooks::Gang(int variant) {
    static constexpr std::array<Color, kGangVariants> tops = {Rgb(170, 25, 30), Rgb(95, 40, 130), Rgb(30, 110, 60)};
    const int v = Wrap(variant, kGangVariants);
    return Look(fmt::format("Gang {}", v),
                {kSkins[static_cast<std::size_t>((v + 1) % 4)], tops[static_cast<std::size_t>(v)], Rgb(30, 30, 35),
                 Rgb(230, 230, 230), kHair[0]},
                v == 1);
}

FigureLook FigureLooks::Zombie(int variant) {
    static constexpr std::array<Color, kZombieVariants> tops = {Rgb(95, 85, 70), Rgb(70, 80, 95)};
    const int v = Wrap(variant, kZombieVariants);
    return Look(fmt::format("Zombie {}", v), {Rgb(120, 150, 105), tops[static_cast<std::size_t>(v)], Rgb(60, 50, 45), Rgb(40, 35, 30), Rgb(45, 50, 40)},
                v == 1);
}

FigureLook FigureLooks::Police() {
    return Look("Police", {kSkins[0], Rgb(35, 55, 110), Rgb(25, 35, 70), Rgb(15, 15, 15), kHair[1]}, true);
}

FigureLook FigureLooks::Hero() {
    return Look("Hero", {kSkins[0], Rgb(190, 30, 40), Rgb(30, 60, 160), Rgb(190, 30, 40), kHair[0]}, true, true);
}

std::shared_ptr<Engine::Material> FigureLooks::MaterialFor(const Engine::Color& colour) {
    static std::mutex mutex;
    static std::map<std::tuple<float, float, float, float>, std::shared_ptr<Engine::Material>> cache;
    const std::lock_guard lock(mutex);
    // The key is the exact float components, alpha included, so colours that differ in the last
    // bit get separate materials. The lock is held through creation, so two threads asking for a
    // new colour end up with one material.
    auto& slot = cache[{colour.r, colour.g, colour.b, colour.a}];
    if (!slot) {
        slot = Engine::Material::Create("Standard");
        // The name rounds to three decimals and leaves out alpha, so it can't serve as a unique
        // key.
        slot->SetName(fmt::format("Figure {:.3f} {:.3f} {:.3f}", colour.r, colour.g, colour.b));
        slot->SetColor(colour);
    }
    return slot;
}

}  // namespace Content::Figures
