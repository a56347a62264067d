#pragma once
// 2D vector helpers and cyclic access for the ear clipping.
#include "engine/math/Vector2.h"

#include <cstddef>
#include <vector>

namespace Game::Tools {

class UtilEC {
public:
    static float Dot(const Engine::Vector2& a, const Engine::Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Cross(const Engine::Vector2& a, const Engine::Vector2& b) { return a.x * b.y - a.y * b.x; }

    // The element at a cyclic position: -1 is the last, count the first.
    template <typename T>
    static const T& GetItem(const std::vector<T>& items, int index) {
        const int count = static_cast<int>(items.size());
        int i = index % count;
        if (i < 0) i += count;
        return items[static_cast<std::size_t>(i)];
    }
};

}  // namespace Game::Tools
