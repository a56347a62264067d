/*
 * Aligns pairs of objects once, at start.
 */
#include "game/tools/debug/test2Dto3DPos.h"

#include <algorithm>

namespace Game::Tools {

void test2Dto3DPos::Start() {
    const std::size_t pairs = std::min(objs2d.size(), objs3d.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        Engine::RectTransform* rect = objs2d[i].Get();
        Engine::Transform* target = objs3d[i].Get();
        // A pair with an empty side is skipped without shifting the others.
        if (!rect || !target) continue;
        const Engine::Rect r = rect->rect();
        // The centre is found in the rectangle's local space: x -50 and width 100 give 0.
        target->SetPosition(rect->transform()->TransformPoint(r.x() + r.width() / 2.0f, r.y() + r.height() / 2.0f, 0.0f));
    }
}

}  // namespace Game::Tools
