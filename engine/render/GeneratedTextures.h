#pragma once
// Textures made in code for everything an artist would have drawn, and a registry of named textures that
// content fills; a missing name gives the magenta texture and an error in the log.
#include "engine/math/Color.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class Texture2D;

namespace GeneratedTextures {

std::shared_ptr<Texture2D> Checker(int size, int cells, const Color& a, const Color& b);
// White with a round alpha falloff: 1 at the centre, 0 at the rim; hardness 0..1 moves where it starts.
std::shared_ptr<Texture2D> SoftCircle(int size, float hardness = 0.0f);
// White ring between innerRadius and 1 (shares of the half size) with anti-aliased edges, clear elsewhere:
// the ground marker projectors show.
std::shared_ptr<Texture2D> Ring(int size, float innerRadius);
// Vertical gradient from bottom to top.
std::shared_ptr<Texture2D> Gradient(int width, int height, const Color& bottom, const Color& top);
// Value noise in grey, deterministic for a seed.
std::shared_ptr<Texture2D> Noise(int size, int seed, float scale = 8.0f);
// Horizontal stripes (roads, tracers).
std::shared_ptr<Texture2D> Stripes(int size, int count, const Color& a, const Color& b);
// A window grid for building fronts.
std::shared_ptr<Texture2D> Windows(int size, int columns, int rows, const Color& wall, const Color& glass);

void Register(std::string name, std::shared_ptr<Texture2D> texture);
// The registered texture or the magenta one (with an error naming what was asked for).
std::shared_ptr<Texture2D> Get(std::string_view name);
bool Has(std::string_view name);

}  // namespace GeneratedTextures
}  // namespace Engine
