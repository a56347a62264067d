#pragma once
// gametools view --scene S [--seconds N]: the scene in a window, as a designer looks at it: the debug panels
// shown with the "Gizmos" panel open, so every component's gizmos are drawn over the scene each frame. A scene
// without a camera gets one looking down on its objects.
#include <string>

namespace GameTools {

int RunView(const std::string& scene, double seconds);

}  // namespace GameTools
