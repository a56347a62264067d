#pragma once
// Quality levels (at least 10 slots) applied at run time: render scale, draw distance, particle budget,
// shadows, per-pixel light count, vsync. The default table has 10 levels; content may replace any of them.
#include <string>
#include <vector>

namespace Engine {

enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

struct QualityLevel {
    std::string name;
    float renderScale = 1.0f;     // back buffer size relative to the window, 0.25..2
    float drawDistance = 0.0f;    // renderers farther than this from the camera are not drawn; 0: no limit
    int particleBudget = 4000;    // live particles summed over all systems; emission beyond it is dropped
    ShadowQuality shadows = ShadowQuality::All;  // blob shadows are drawn unless Disable
    int pixelLightCount = 4;      // point lights that light a camera's view (nearest first), 0..8
    int vSyncCount = 0;           // 0 off, 1 on (ignored where the driver cannot)
};

class QualitySettings {
public:
    static int GetQualityLevel();
    // An index outside the table logs an error and changes nothing. The level applies from the next frame.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    static std::vector<std::string> names();
    static int levelCount();
    static const QualityLevel& current();
    static const QualityLevel& Level(int index);  // clamped into the table
    // Replaces a level (index within the table) or appends one (index == levelCount()).
    static void SetLevel(int index, const QualityLevel& level);

    static float renderScale() { return current().renderScale; }
    static float drawDistance() { return current().drawDistance; }
    static int particleBudget() { return current().particleBudget; }
    static ShadowQuality shadows() { return current().shadows; }
    static int pixelLightCount() { return current().pixelLightCount; }
    static int vSyncCount() { return current().vSyncCount; }

    static std::vector<QualityLevel> DefaultLevels();
};

}  // namespace Engine
