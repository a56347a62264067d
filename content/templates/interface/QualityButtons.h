#pragma once
// The four quality buttons, Low to Ultra, in a row: the lit one is the level in force, a click applies its
// level at once. The pause panel and the menu's settings lay them out each at its own size.
#include "engine/math/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Content::QualityButtons {

void Row(Engine::RectTransform* parent, Engine::Vector2 buttonSize, float gap, float y, int fontSize);

}  // namespace Content::QualityButtons
